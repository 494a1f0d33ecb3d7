#include "app/assets/clips/characters/IntroAnimationFC.h"

#include "app/assets/clips/ClipPen.h"
#include "platform/native/BitmapData.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <string>

using app::IntroAnimationFC;

namespace {

double middleX(const native::Rectangle& r) {
    return r.x + r.width / 2;
}

// The intro and Mossa at one frame, as the intro's user steps them side by side.
void showFrame(IntroAnimationFC& intro, clips::MovieClip& mossa, int frame) {
    intro.gotoAndStop(frame);
    mossa.gotoAndStop(frame);
}

bool isNear(uint32_t argb, uint32_t rgb) {
    for (const int shift : {16, 8, 0}) {
        const int a = int((argb >> shift) & 0xFF);
        const int b = int((rgb >> shift) & 0xFF);
        if (std::abs(a - b) > 12) {
            return false;
        }
    }
    return true;
}

} // namespace

TEST(IntroAnimationFC, RunsOnForTheSpokenLineAfterItsVoiceFrame) {
    IntroAnimationFC intro;
    EXPECT_EQ(intro.totalFrames(), IntroAnimationFC::TOTAL_FRAMES);
    EXPECT_EQ(IntroAnimationFC::VOICE_FRAME, 107);
    // The line takes two to three seconds at 24 fps; the last frame ends the intro.
    EXPECT_GE(IntroAnimationFC::TOTAL_FRAMES - IntroAnimationFC::VOICE_FRAME, 60);
    EXPECT_LE(IntroAnimationFC::TOTAL_FRAMES, 200);
    // The splats land with their sound, 0.6 s in.
    EXPECT_NEAR(IntroAnimationFC::SPLATS_FRAME, 0.6 * 24, 1);
}

TEST(IntroAnimationFC, HasAMossaClipThatLastsAsLongAsTheIntro) {
    IntroAnimationFC intro;
    const auto mossa = intro.getClipByName(IntroAnimationFC::MOSSA_NAME);
    ASSERT_NE(mossa, nullptr);
    EXPECT_EQ(std::string(IntroAnimationFC::MOSSA_NAME), "mossa");
    EXPECT_EQ(mossa->totalFrames(), IntroAnimationFC::MOSSA_FRAMES);
    EXPECT_EQ(mossa->totalFrames(), intro.totalFrames());
}

TEST(IntroAnimationFC, MossaHopsInFromBeyondTheRightEdgeAndStaysOnScreen) {
    // The user puts `mossa` on the right edge of the visible area: half the stage's width
    // from the centre, on the design stage and on a wide one.
    for (const double edge : {960.0, 1138.0}) {
        SCOPED_TRACE(edge);
        IntroAnimationFC intro;
        const auto mossa = intro.getClipByName(IntroAnimationFC::MOSSA_NAME);
        mossa->setX(edge);
        const double startLeft = mossa->getBounds(&intro).x;
        EXPECT_GE(startLeft, edge);
        EXPECT_LT(startLeft, edge + 100);

        double previousMiddle = middleX(mossa->getBounds(&intro));
        for (int frame = 1; frame <= IntroAnimationFC::MOSSA_ARRIVAL_FRAME; frame += 8) {
            showFrame(intro, *mossa, frame);
            const double middle = middleX(mossa->getBounds(&intro));
            EXPECT_LE(middle, previousMiddle + 1) << "frame " << frame;
            previousMiddle = middle;
        }
        for (int frame = IntroAnimationFC::MOSSA_ARRIVAL_FRAME;
             frame <= IntroAnimationFC::TOTAL_FRAMES; ++frame) {
            showFrame(intro, *mossa, frame);
            const native::Rectangle r = mossa->getBounds(&intro);
            EXPECT_NEAR(middleX(r), edge + IntroAnimationFC::MOSSA_REST_X, 60) << "frame " << frame;
            EXPECT_GT(r.x, -edge) << "frame " << frame;
            EXPECT_LT(r.right(), edge) << "frame " << frame;
            EXPECT_LT(r.bottom(), 640) << "frame " << frame;
        }
    }
    EXPECT_LE(IntroAnimationFC::MOSSA_REST_X, -700);
    EXPECT_GE(IntroAnimationFC::MOSSA_REST_X, -800);
}

TEST(IntroAnimationFC, ItsOwnPictureStaysAroundTheCentreOfTheDesignStage) {
    IntroAnimationFC intro;
    for (int frame = IntroAnimationFC::SPLATS_FRAME; frame <= IntroAnimationFC::TOTAL_FRAMES;
         ++frame) {
        intro.gotoAndStop(frame);
        const native::Rectangle r = intro.graphics().bounds();
        EXPECT_GE(r.x, -960) << "frame " << frame;
        EXPECT_LE(r.right(), 960) << "frame " << frame;
        EXPECT_GE(r.y, -640) << "frame " << frame;
        EXPECT_LE(r.bottom(), 640) << "frame " << frame;
    }
    // Once the whole picture stands, it is balanced about the centre.
    for (const int frame : {IntroAnimationFC::VOICE_FRAME, IntroAnimationFC::TOTAL_FRAMES}) {
        intro.gotoAndStop(frame);
        EXPECT_NEAR(middleX(intro.graphics().bounds()), 0, 60) << "frame " << frame;
    }
}

TEST(IntroAnimationFC, SplatsPinkBlueAndYellowPaintOnceTheDropsLand) {
    const auto countColours = [](int frame) {
        IntroAnimationFC intro;
        intro.getClipByName(IntroAnimationFC::MOSSA_NAME)->setVisible(false);
        intro.gotoAndStop(frame);
        // A tenth of the design stage, its centre in the middle.
        auto bitmap = native::BitmapData::create(192, 128, true, 0);
        const native::Matrix place{0.1, 0, 0, 0.1, 96, 64};
        bitmap->draw(intro, &place);
        std::array<int, 3> counts{};
        constexpr std::array<uint32_t, 3> PAINTS = {
            app::clippen::MOSSA_DEEP_PINK, app::clippen::TIBBET_BLUE, app::clippen::YELLOW};
        for (int y = 0; y < 64; ++y) {
            for (int x = 0; x < 192; ++x) {
                for (std::size_t i = 0; i < PAINTS.size(); ++i) {
                    counts[i] += isNear(bitmap->getPixel32(x, y), PAINTS[i]) ? 1 : 0;
                }
            }
        }
        return counts;
    };
    const auto before = countColours(IntroAnimationFC::SPLATS_FRAME - 8);
    const auto after = countColours(IntroAnimationFC::SPLATS_FRAME + 8);
    for (std::size_t i = 0; i < before.size(); ++i) {
        SCOPED_TRACE(i);
        // Splats some 30 units across at this scale, in the upper half.
        EXPECT_GT(after[i], 300);
        EXPECT_LT(before[i], after[i] / 4);
    }
}
