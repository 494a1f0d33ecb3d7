/*
 * Renders the splash logos at half size and checks that they stay inside the limits the class
 * declares, sit roughly about the origin and clear the credits below.
 */
#include "app/assets/clips/ui/SplashLogosFC.h"

#include "tests/app/assets/ui/UiClipTestKit.h"

#include <gtest/gtest.h>

using app::SplashLogosFC;

TEST(SplashLogosFC, IsCentredOnItsOriginAndEndsAboveTheCredits) {
    SplashLogosFC logos;
    const app::testkit::View view{800, 600, 0.5, 400, 300};
    const native::Rectangle painted =
        app::testkit::paintedBounds(*app::testkit::render(logos, view), view);
    EXPECT_GE(painted.x, -SplashLogosFC::HALF_WIDTH);
    EXPECT_LE(painted.right(), SplashLogosFC::HALF_WIDTH);
    EXPECT_GE(painted.y, SplashLogosFC::TOP);
    EXPECT_LE(painted.bottom(), SplashLogosFC::BOTTOM);
    // The credits begin 300 below the origin.
    EXPECT_LT(SplashLogosFC::BOTTOM, 280);
    // Halving the sum gives the middle itself, which may be up to 80 units off centre.
    EXPECT_LT(std::abs(painted.x + painted.right()) / 2, 80);
    EXPECT_LT(painted.y, 0);
    EXPECT_GT(painted.bottom(), 0);
    EXPECT_GT(painted.width, 800);
}
