/*
 * Holds the two motivation clips to one shared set of rules by running each test over a table of
 * cases. A case builds a fresh clip, so no test depends on the frame another one left behind. Most
 * tests stop the clip on a frame and read its bounds in its own coordinates, where y grows
 * downwards and 0 is the edge it rises over. The colour test draws the clip into a bitmap and
 * counts pixels instead.
 */
#include "app/assets/clips/characters/MossaMotivationAnimationFC.h"
#include "app/assets/clips/characters/TibbetMotivationAnimationFC.h"

#include "app/assets/clips/ClipPen.h"
#include "platform/native/BitmapData.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <functional>
#include <memory>

using app::MossaMotivationAnimationFC;
using app::TibbetMotivationAnimationFC;

namespace {

// Both clips have one contract; each case knows its clip, its size facts and its colour.
struct Case {
    const char* name;
    std::function<std::shared_ptr<clips::MovieClip>()> make;
    int totalFrames;
    int voiceFrame;
    double width;
    double height;
    uint32_t colour;
    // The other character's colour, which must be nearly absent from this clip's picture.
    uint32_t otherColour;
};

const std::array<Case, 2>& cases() {
    static const std::array<Case, 2> table = {{
        {"Mossa", [] { return std::make_shared<MossaMotivationAnimationFC>(); },
         MossaMotivationAnimationFC::TOTAL_FRAMES, MossaMotivationAnimationFC::VOICE_FRAME,
         MossaMotivationAnimationFC::WIDTH, MossaMotivationAnimationFC::HEIGHT,
         app::clippen::MOSSA_PINK, app::clippen::TIBBET_BLUE},
        {"Tibbet", [] { return std::make_shared<TibbetMotivationAnimationFC>(); },
         TibbetMotivationAnimationFC::TOTAL_FRAMES, TibbetMotivationAnimationFC::VOICE_FRAME,
         TibbetMotivationAnimationFC::WIDTH, TibbetMotivationAnimationFC::HEIGHT,
         app::clippen::TIBBET_BLUE, app::clippen::MOSSA_PINK},
    }};
    return table;
}

// Counts the fully opaque pixels whose red, green and blue each lie within 12 of `rgb`. Blended
// edge pixels with a lower alpha are left out, so the result is a little under the area drawn.
int countNear(const native::BitmapData& bitmap, uint32_t rgb) {
    int count = 0;
    for (int y = 0; y < bitmap.height(); ++y) {
        for (int x = 0; x < bitmap.width(); ++x) {
            const uint32_t pixel = bitmap.getPixel32(x, y);
            bool near = pixel >> 24 == 0xFF;
            for (const int shift : {16, 8, 0}) {
                near = near &&
                       std::abs(int((pixel >> shift) & 0xFF) - int((rgb >> shift) & 0xFF)) <= 12;
            }
            count += near ? 1 : 0;
        }
    }
    return count;
}

} // namespace

TEST(MotivationAnimationFC, LastsThreeToFourSecondsAndSpeaksWhileUp) {
    for (const Case& c : cases()) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.make()->totalFrames(), c.totalFrames);
        // At 24 frames a second 72 frames last 3 s and 96 last 4 s, and 36 frames make the 1.5 s
        // below.
        EXPECT_GE(c.totalFrames, 72);
        EXPECT_LE(c.totalFrames, 96);
        // The user plays the voice 1.5 s in.
        EXPECT_EQ(c.voiceFrame, 36);
    }
}

TEST(MotivationAnimationFC, IsBelowTheEdgeOnItsFirstAndLastFrames) {
    for (const Case& c : cases()) {
        SCOPED_TRACE(c.name);
        const auto clip = c.make();
        for (const int frame : {1, c.totalFrames}) {
            clip->gotoAndStop(frame);
            const native::Rectangle r = clip->getBounds(clip.get());
            EXPECT_FALSE(r.isEmpty()) << "frame " << frame;
            // A top side below 0 means the whole figure is under the edge. The check for an empty
            // rectangle goes with it, because a clip that draws nothing has no useful position.
            EXPECT_GT(r.y, 0) << "frame " << frame;
        }
    }
}

TEST(MotivationAnimationFC, RisesIntoTheBottomLeftCornerAndKeepsToIt) {
    for (const Case& c : cases()) {
        SCOPED_TRACE(c.name);
        const auto clip = c.make();
        for (int frame = 1; frame <= c.totalFrames; ++frame) {
            clip->gotoAndStop(frame);
            const native::Rectangle r = clip->getBounds(clip.get());
            EXPECT_GE(r.x, 0) << "frame " << frame;
            EXPECT_LE(r.right(), c.width) << "frame " << frame;
            EXPECT_GE(r.y, -c.height) << "frame " << frame;
        }
        // Up and cheering when the voice plays: standing on the edge, most of it above it.
        clip->gotoAndStop(c.voiceFrame);
        const native::Rectangle r = clip->getBounds(clip.get());
        EXPECT_LT(r.y, -300);
        EXPECT_LT(r.bottom(), 10);
    }
}

TEST(MotivationAnimationFC, ShowsItsCharacterInItsOwnColour) {
    for (const Case& c : cases()) {
        SCOPED_TRACE(c.name);
        const auto clip = c.make();
        clip->gotoAndStop(c.voiceFrame);
        // A fifth of the clip's size, the origin at the bitmap's bottom-left corner.
        auto bitmap = native::BitmapData::create(90, 100, true, 0);
        // Maps clip point (x, y) to (0.2x, 100 + 0.2y), so y = -500 lands on the top row and the
        // bitmap shows 450 by 500 units of the clip.
        const native::Matrix place{0.2, 0, 0, 0.2, 0, 100};
        bitmap->draw(*clip, &place);
        const int own = countNear(*bitmap, c.colour);
        EXPECT_GT(own, 600);
        // This is integer division: with 601 own pixels the limit is 60, so at most 59 may be near
        // the other colour.
        EXPECT_LT(countNear(*bitmap, c.otherColour), own / 10);
    }
}
