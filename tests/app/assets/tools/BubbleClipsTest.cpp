/*
 * Tests five bubble clips by the pixels they paint: a see-through bubble centred on the origin at
 * frame 1, a few specks on the last frame, and looks that differ from each other. Each test builds
 * new clips from a table and reads frame 1 without moving to it, so a new clip must already show
 * that frame. Only the pop test moves the timeline, after it has measured the whole bubble.
 */
#include "app/assets/clips/tools/Bubble01FC.h"
#include "app/assets/clips/tools/Bubble02FC.h"
#include "app/assets/clips/tools/Bubble03FC.h"
#include "app/assets/clips/tools/Bubble04FC.h"
#include "app/assets/clips/tools/Bubble05FC.h"
#include "tests/app/assets/tools/ClipPixels.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

struct Bubble {
    const char* name;
    int frames;
    double size;
    std::function<std::shared_ptr<clips::MovieClip>()> make;
};

// The clip type supplies its own FRAMES and SIZE, so the tests check the drawing against the
// numbers its class declares.
template <class Clip> Bubble bubble(const char* name) {
    return {name, Clip::FRAMES, Clip::SIZE, [] { return std::make_shared<Clip>(); }};
}

const std::vector<Bubble>& bubbles() {
    static const std::vector<Bubble> all = {
        bubble<app::Bubble01FC>("Bubble01FC"), bubble<app::Bubble02FC>("Bubble02FC"),
        bubble<app::Bubble03FC>("Bubble03FC"), bubble<app::Bubble04FC>("Bubble04FC"),
        bubble<app::Bubble05FC>("Bubble05FC"),
    };
    return all;
}

} // namespace

// The blower stops a new bubble on frame 1 and scales it about its origin.
TEST(BubbleClips, FrameOneIsAWholeSeeThroughBubbleAroundTheOrigin) {
    for (const Bubble& b : bubbles()) {
        SCOPED_TRACE(b.name);
        const auto clip = b.make();
        EXPECT_EQ(clip->totalFrames(), b.frames);
        EXPECT_GE(b.frames, 6);
        EXPECT_LE(b.frames, 9);
        const native::Rectangle bounds = app::testkit::paintedBounds(*clip);
        EXPECT_NEAR(std::max(bounds.width, bounds.height), b.size, 12);
        EXPECT_TRUE(bounds.contains(0, 0));
        // The centre may be off by a tenth of the size, for example 8 units for a bubble of 80. A
        // larger offset would make the bubble shift as it is scaled.
        EXPECT_NEAR(bounds.x + bounds.width / 2, 0, 0.1 * b.size);
        EXPECT_NEAR(bounds.y + bounds.height / 2, 0, 0.1 * b.size);
        const auto bitmap = app::testkit::render(*clip, 160);
        // Pixel (80, 80) of a 160 pixel bitmap is the origin. Its alpha must be above 0, so the
        // middle is filled, and below 128, so the drawing shows through.
        const uint32_t middle = app::testkit::alphaOf(bitmap->getPixel32(80, 80));
        EXPECT_GT(middle, 0u);
        EXPECT_LT(middle, 128u);
    }
}

// The blower removes the bubble once the pop reaches its last frame; until then the last
// frame is what shows, so it still draws a little.
TEST(BubbleClips, ThePopEndsInAFewTinySpecks) {
    for (const Bubble& b : bubbles()) {
        SCOPED_TRACE(b.name);
        const auto clip = b.make();
        // Taken before the clip moves to its last frame, because the specks are judged against it:
        // 1000 pixels of bubble would allow fewer than 50.
        const double whole = app::testkit::coverage(*app::testkit::render(*clip, 160));
        const native::Rectangle wholeBounds = app::testkit::paintedBounds(*clip);
        clip->gotoAndStop(clip->totalFrames());
        const double specks = app::testkit::coverage(*app::testkit::render(*clip, 160));
        const native::Rectangle speckBounds = app::testkit::paintedBounds(*clip);
        EXPECT_GT(specks, 2);
        EXPECT_LT(specks, whole * 0.05);
        EXPECT_LT(speckBounds.width * speckBounds.height,
                  wholeBounds.width * wholeBounds.height * 0.7);
    }
}

TEST(BubbleClips, TheFiveBubblesLookDifferent) {
    std::vector<std::shared_ptr<native::BitmapData>> looks;
    for (const Bubble& b : bubbles()) {
        looks.push_back(app::testkit::render(*b.make(), 160));
    }
    for (std::size_t i = 0; i < looks.size(); ++i) {
        for (std::size_t j = i + 1; j < looks.size(); ++j) {
            // This compares alpha alone, so two bubbles of the same shape and opacity but other
            // colours would count as alike.
            EXPECT_GT(app::testkit::differentPixels(*looks[i], *looks[j]), 100)
                << bubbles()[i].name << " and " << bubbles()[j].name;
        }
    }
}
