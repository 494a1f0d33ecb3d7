/*
 * Tests the splash clip's structure, how its arms grow and what it paints. The first two tests
 * read frame counts and vector bounds, while the third renders the clip into a bitmap and inspects
 * pixels. PART_NAMES and PART_FRAMES are read as parallel arrays, so their order must match.
 */
#include "app/assets/clips/Splash01FC.h"

#include "platform/native/BitmapData.h"

#include <gtest/gtest.h>

using app::Splash01FC;

TEST(Splash01FC, HasFourNamedArmsWithTheirFrameCounts) {
    Splash01FC splash;
    EXPECT_EQ(splash.numChildren(), 4);
    for (std::size_t i = 0; i < Splash01FC::PART_NAMES.size(); ++i) {
        SCOPED_TRACE(Splash01FC::PART_NAMES[i]);
        const auto part = splash.getClipByName(Splash01FC::PART_NAMES[i]);
        ASSERT_NE(part, nullptr);
        EXPECT_EQ(part->totalFrames(), Splash01FC::PART_FRAMES[i]);
    }
    EXPECT_EQ(splash.getClipByName("e0")->totalFrames(), 12);
}

TEST(Splash01FC, EachArmDrawsEveryFrameAndSpreadsAsItPlays) {
    Splash01FC splash;
    for (const char* name : Splash01FC::PART_NAMES) {
        SCOPED_TRACE(name);
        const auto part = splash.getClipByName(name);
        double previousRight = 0;
        for (int frame = 1; frame <= part->totalFrames(); ++frame) {
            part->gotoAndStop(frame);
            const auto bounds = part->graphics().bounds();
            EXPECT_FALSE(bounds.isEmpty()) << "frame " << frame;
            // Equal values pass, so an arm may hold its reach between frames but not draw back.
            // Starting from 0 also requires the first frame to reach the arm's origin or beyond.
            EXPECT_GE(bounds.right(), previousRight) << "frame " << frame;
            previousRight = bounds.right();
        }
        part->gotoAndStop(1);
        const double firstRight = part->graphics().bounds().right();
        part->gotoAndStop(part->totalFrames());
        // The last frame must reach more than half as far again: a first right edge of 20 needs a
        // last one above 30.
        EXPECT_GT(part->graphics().bounds().right(), firstRight * 1.5);
    }
}

TEST(Splash01FC, IsDrawnInOneOpaqueColourAroundItsCentre) {
    Splash01FC splash;
    for (const char* name : Splash01FC::PART_NAMES) {
        splash.getClipByName(name)->gotoAndStop(Splash01FC::PART_FRAMES[0]);
    }
    auto bitmap = native::BitmapData::create(120, 120, true, 0);
    // Moves the clip's origin to the middle of the bitmap, so clip coordinates from -60 up to 60
    // are visible.
    const auto centre = native::Matrix::translation(60, 60);
    bitmap->draw(splash, &centre);
    EXPECT_EQ(bitmap->getPixel32(60, 60), 0xFFFFFFFFu);
    int opaque = 0;
    for (int y = 0; y < 120; ++y) {
        for (int x = 0; x < 120; ++x) {
            const uint32_t pixel = bitmap->getPixel32(x, y);
            // Only fully opaque pixels are counted and compared; partly covered ones at the
            // paint's rim have a lower alpha and are passed over.
            if (pixel >> 24 == 0xFF) {
                ++opaque;
                EXPECT_EQ(pixel, 0xFFFFFFFFu) << x << "," << y;
            }
        }
    }
    // Paint covers a good part of the middle, and none reaches the bitmap's edge.
    EXPECT_GT(opaque, 600);
    // Each step reads one pixel from each of the four borders. Their OR is 0 only when all four
    // are fully transparent.
    for (int i = 0; i < 120; ++i) {
        EXPECT_EQ(bitmap->getPixel32(i, 0) | bitmap->getPixel32(i, 119) | bitmap->getPixel32(0, i) |
                      bitmap->getPixel32(119, i),
                  0u);
    }
}
