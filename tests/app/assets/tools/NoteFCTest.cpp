#include "app/assets/clips/tools/NoteFC.h"
#include "tests/app/assets/tools/ClipPixels.h"

#include <gtest/gtest.h>

#include <array>

using app::NoteFC;

namespace {

constexpr std::array<const char*, 3> PARTS = {"note", "wave", "shadow"};

} // namespace

TEST(NoteFC, HasItsSoundingTimelineAndThreeMatchedChildren) {
    NoteFC item;
    EXPECT_EQ(item.totalFrames(), NoteFC::FRAMES);
    EXPECT_GE(NoteFC::FRAMES, 12);
    for (const char* name : PARTS) {
        SCOPED_TRACE(name);
        const auto part = item.getClipByName(name);
        ASSERT_NE(part, nullptr);
        EXPECT_EQ(part->totalFrames(), NoteFC::NOTE_SHAPES);
    }
}

// Shape n of the shadow is the outline of shape n of the note, so the note never shows
// without its edge, and the note is one colour for the trumpet's tint.
TEST(NoteFC, EachNoteShapeIsOneColourAndSitsInsideItsOutline) {
    NoteFC item;
    const auto note = item.getClipByName("note");
    const auto shadow = item.getClipByName("shadow");
    std::vector<std::shared_ptr<native::BitmapData>> shapes;
    for (int frame = 1; frame <= NoteFC::NOTE_SHAPES; ++frame) {
        SCOPED_TRACE(frame);
        note->gotoAndStop(frame);
        shadow->gotoAndStop(frame);
        const native::Rectangle bounds = app::testkit::paintedBounds(*note);
        EXPECT_NEAR(bounds.height, NoteFC::HEIGHT, 15);
        EXPECT_NEAR(bounds.x + bounds.width / 2, 0, 8);
        EXPECT_NEAR(bounds.y + bounds.height / 2, 0, 8);
        const auto notePixels = app::testkit::render(*note, 160);
        const auto outline = app::testkit::render(*shadow, 160);
        EXPECT_EQ(app::testkit::pixelsNotOfColour(*notePixels, NoteFC::NOTE_COLOUR), 0);
        int uncovered = 0;
        for (int y = 0; y < 160; ++y) {
            for (int x = 0; x < 160; ++x) {
                const bool isNote = app::testkit::alphaOf(notePixels->getPixel32(x, y)) >= 128;
                uncovered +=
                    isNote && app::testkit::alphaOf(outline->getPixel32(x, y)) < 128 ? 1 : 0;
            }
        }
        EXPECT_EQ(uncovered, 0);
        shapes.push_back(notePixels);
    }
    for (std::size_t i = 0; i < shapes.size(); ++i) {
        for (std::size_t j = i + 1; j < shapes.size(); ++j) {
            EXPECT_GT(app::testkit::differentPixels(*shapes[i], *shapes[j]), 200)
                << i + 1 << " and " << j + 1;
        }
    }
}

// The trumpet shows one shape in all three children and tints the note, then plays the clip's
// own timeline with every shake.
TEST(NoteFC, ItsTimelineMovesTheNoteButKeepsTheChildrensFramesAndTint) {
    NoteFC item;
    for (const char* name : PARTS) {
        item.getClipByName(name)->gotoAndStop(3);
    }
    item.getClipByName("note")->setColorTransform(native::ColorTransform::tint(0x66CC00));
    const auto rest = app::testkit::render(item);
    int moving = 0;
    for (int frame = 1; frame <= item.totalFrames(); ++frame) {
        item.gotoAndStop(frame);
        moving =
            std::max(moving, app::testkit::differentPixels(*rest, *app::testkit::render(item)));
    }
    item.gotoAndPlay(1);
    for (int frame = 0; frame < 2 * item.totalFrames(); ++frame) {
        item.step();
    }
    for (const char* name : PARTS) {
        EXPECT_EQ(item.getClipByName(name)->currentFrame(), 3) << name;
    }
    EXPECT_EQ(item.getClipByName("note")->colorTransform().color(), 0x66CC00u);
    EXPECT_GT(moving, 300);
    // The pose the note keeps after a shake is the one it had before.
    item.gotoAndStop(item.totalFrames());
    EXPECT_EQ(app::testkit::differentPixels(*rest, *app::testkit::render(item)), 0);
}
