/*
 * Checks that the progress clip's frame number works as a percentage. headX gives the head's
 * expected place for a frame, and the painting test samples columns on both sides of it for the
 * rainbow's green. The last test measures the whole drawing at both ends of the progress, so that
 * it stays within the design stage.
 */
#include "app/assets/clips/ui/ProgressBrushFC.h"

#include "app/assets/clips/ClipPen.h"
#include "tests/app/assets/ui/UiClipTestKit.h"

#include <gtest/gtest.h>

using app::ProgressBrushFC;

namespace {

// The whole 1920 x 1280 design stage at half size, the clip's origin in its middle.
constexpr app::testkit::View STAGE{960, 640, 0.5, 480, 320};

// Whether the column at stage x shows the rainbow's green band anywhere.
bool hasPaintAt(const native::BitmapData& bitmap, double x) {
    // Stage x = 0 reads column 480 and x = -100 reads column 430. All rows are scanned, so the
    // height of the band in that column does not matter.
    const int px = int(STAGE.originX + x * STAGE.scale);
    for (int y = 0; y < bitmap.height(); ++y) {
        const uint32_t p = bitmap.getPixel32(px, y);
        // Looks for solid green rather than any paint, because the bounds test expects paint near
        // the right end already on frame 1, where the rainbow has yet to arrive.
        if ((p >> 24) == 0xFF && app::testkit::isNear(p, app::clippen::GREEN)) {
            return true;
        }
    }
    return false;
}

} // namespace

TEST(ProgressBrushFC, HasAFramePerCentWithTheHeadMovingFromLeftToRight) {
    ProgressBrushFC clip;
    ASSERT_EQ(clip.totalFrames(), 100);
    EXPECT_NEAR(ProgressBrushFC::headX(1), -ProgressBrushFC::HALF_LENGTH, 12);
    EXPECT_DOUBLE_EQ(ProgressBrushFC::headX(100), ProgressBrushFC::HALF_LENGTH);
    EXPECT_DOUBLE_EQ(ProgressBrushFC::headX(50), 0);
}

TEST(ProgressBrushFC, PaintsTheWayDoneAndLeavesTheWayStillToGo) {
    ProgressBrushFC clip;
    for (const int frame : {1, 10, 25, 50, 75, 99, 100}) {
        SCOPED_TRACE(frame);
        clip.gotoAndStop(frame);
        const auto bitmap = app::testkit::render(clip, STAGE);
        const double head = ProgressBrushFC::headX(frame);
        // On frame 50 the head is at 0, so sampled columns left of -70 must show green, those
        // right of 70 must not, and those between are not judged.
        for (double x = -ProgressBrushFC::HALF_LENGTH + 40; x < ProgressBrushFC::HALF_LENGTH - 20;
             x += 60) {
            // Leave the brush's own width around the head out of it.
            if (x < head - 70) {
                EXPECT_TRUE(hasPaintAt(*bitmap, x)) << "done at " << x;
            } else if (x > head + 70) {
                EXPECT_FALSE(hasPaintAt(*bitmap, x)) << "still to go at " << x;
            }
        }
    }
}

TEST(ProgressBrushFC, IsDrawnAroundItsOriginWithinTheStage) {
    ProgressBrushFC clip;
    for (const int frame : {1, 100}) {
        SCOPED_TRACE(frame);
        clip.gotoAndStop(frame);
        const native::Rectangle painted =
            app::testkit::paintedBounds(*app::testkit::render(clip, STAGE), STAGE);
        EXPECT_LT(painted.x, -ProgressBrushFC::HALF_LENGTH + 10);
        EXPECT_GT(painted.x, -ProgressBrushFC::HALF_LENGTH - 80);
        // Holds for frame 1 too: the drawing spans the full length before the head has moved along
        // it.
        EXPECT_GT(painted.right(), ProgressBrushFC::HALF_LENGTH - 10);
        EXPECT_LT(painted.right(), 900);
        EXPECT_LT(painted.y, 0);
        EXPECT_GT(painted.bottom(), 0);
        EXPECT_GT(painted.y, -600);
        EXPECT_LT(painted.bottom(), 600);
    }
}
