/*
 * Tests two splat clips whose frames are alternative shapes and which carry a child called
 * "splash" with its own timeline. Two helpers hold the rules they share: the child survives a
 * change of the parent's frame, and the shapes are centred and differ. The other tests concern
 * SplatFC alone and check the colour of each frame and of the splash. Shapes and colours are read
 * from rendered pixels, with the splash hidden when the splat itself is measured.
 */
#include "app/assets/clips/tools/MudSplatFC.h"
#include "app/assets/clips/tools/SplatFC.h"
#include "tests/app/assets/tools/ClipPixels.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>

using app::MudSplatFC;
using app::SplatFC;

namespace {

// The user picks a frame of the splat at random, stops there, and then tweens the splash
// from the frame it shows: the splash must be one child that no frame of its parent resets.
void expectOneSplashKeptOnEveryFrame(clips::MovieClip& splat, int splashFrames) {
    const auto splash = splat.getClipByName("splash");
    ASSERT_NE(splash, nullptr);
    EXPECT_EQ(splash->totalFrames(), splashFrames);
    // Parks the splash away from its last frame, and from its first if it has more than three, so
    // a parent frame that restarts or finishes it is noticed.
    splash->gotoAndStop(splashFrames - 2);
    for (int frame = 1; frame <= splat.totalFrames(); ++frame) {
        splat.gotoAndStop(frame);
        // Asks for the child again on each frame, so one replaced by a new clip of the same name
        // fails even if it looks the same.
        EXPECT_EQ(splat.getClipByName("splash"), splash) << "frame " << frame;
        EXPECT_EQ(splash->currentFrame(), splashFrames - 2) << "frame " << frame;
    }
}

// The splat's frames are alternatives, and the user turns it about its origin.
void expectCentredAlternativeShapes(clips::MovieClip& splat, double size) {
    // Hidden so that its drops don't widen the bounds or add to the shapes. It stays hidden when
    // the helper returns.
    splat.getClipByName("splash")->setVisible(false);
    std::vector<std::shared_ptr<native::BitmapData>> shapes;
    for (int frame = 1; frame <= splat.totalFrames(); ++frame) {
        SCOPED_TRACE(frame);
        splat.gotoAndStop(frame);
        const native::Rectangle bounds = app::testkit::paintedBounds(splat);
        // The tolerances grow with the size: for 100 units the longer side may be 20 off and the
        // centre 8 off on each axis.
        EXPECT_NEAR(std::max(bounds.width, bounds.height), size, size * 0.2);
        EXPECT_NEAR(bounds.x + bounds.width / 2, 0, size * 0.08);
        EXPECT_NEAR(bounds.y + bounds.height / 2, 0, size * 0.08);
        shapes.push_back(app::testkit::render(splat, 160));
    }
    for (std::size_t i = 0; i < shapes.size(); ++i) {
        for (std::size_t j = i + 1; j < shapes.size(); ++j) {
            EXPECT_GT(app::testkit::differentPixels(*shapes[i], *shapes[j]), 150)
                << i + 1 << " and " << j + 1;
        }
    }
}

} // namespace

TEST(MudSplatFC, KeepsOneSplashAcrossItsAlternativeShapes) {
    MudSplatFC splat;
    EXPECT_EQ(splat.totalFrames(), MudSplatFC::FRAMES);
    EXPECT_GE(MudSplatFC::FRAMES, 3);
    expectOneSplashKeptOnEveryFrame(splat, MudSplatFC::SPLASH_FRAMES);
    // The mud shapes are expected to measure about nine tenths of SIZE, where SplatFC below is
    // held to its full SIZE.
    expectCentredAlternativeShapes(splat, MudSplatFC::SIZE * 0.9);
}

TEST(SplatFC, KeepsOneSplashAcrossItsAlternativeShapes) {
    SplatFC splat;
    // Seven frames match the seven tints that the next test looks up by frame number.
    EXPECT_EQ(splat.totalFrames(), 7);
    expectOneSplashKeptOnEveryFrame(splat, SplatFC::SPLASH_FRAMES);
    expectCentredAlternativeShapes(splat, SplatFC::SIZE);
}

// The hopper tints the splash with the n-th of its colours when the splat shows frame n.
TEST(SplatFC, FrameNIsPaintedInTheNthSplashTint) {
    constexpr std::array<uint32_t, 7> HOPPER_TINTS = {0xF25798, 0x45BEE4, 0x65B930, 0xFFEB3F,
                                                      0xE62976, 0xFF9902, 0xCC6699};
    // The list is written out here on purpose, so a change to the clip's own tints has to be made
    // in both places.
    EXPECT_EQ(SplatFC::SPLASH_TINTS, HOPPER_TINTS);
    SplatFC splat;
    splat.getClipByName("splash")->setVisible(false);
    for (int frame = 1; frame <= splat.totalFrames(); ++frame) {
        splat.gotoAndStop(frame);
        // The commonest fully opaque colour is taken, so blended edges and smaller details in
        // other colours don't matter. Frame 1 goes with index 0.
        EXPECT_EQ(app::testkit::dominantColour(*app::testkit::render(splat, 160)),
                  HOPPER_TINTS[std::size_t(frame - 1)])
            << "frame " << frame;
    }
}

TEST(SplatFC, SplashIsOneColourAndEndsWithEveryDropLanded) {
    SplatFC splat;
    const auto splash = splat.getClipByName("splash");
    double landed = 0;
    for (int frame = 2; frame <= splash->totalFrames(); ++frame) {
        SCOPED_TRACE(frame);
        splash->gotoAndStop(frame);
        const auto bitmap = app::testkit::render(*splash, 200);
        EXPECT_EQ(app::testkit::pixelsNotOfColour(*bitmap, SplatFC::SPLASH_COLOUR), 0);
        // Overwritten on each pass, so after the loop it holds the coverage of the last frame,
        // where the splash also stays for the bounds below.
        landed = app::testkit::coverage(*bitmap);
    }
    // An empty picture would pass the colour check with 0 wrong pixels, so this makes sure that
    // something is drawn at the end.
    EXPECT_GT(landed, 100);
    const native::Rectangle bounds = app::testkit::paintedBounds(*splash);
    EXPECT_LT(std::max(bounds.width, bounds.height), SplatFC::SIZE * 1.3);
}
