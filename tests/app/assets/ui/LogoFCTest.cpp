#include "app/assets/clips/ui/LogoFC.h"

#include "app/assets/clips/ClipPen.h"
#include "tests/app/assets/ui/UiClipTestKit.h"

#include <gtest/gtest.h>

using app::LogoFC;

TEST(LogoFC, LiesRightOfAndBelowItsOriginWithinItsSize) {
    LogoFC logo;
    EXPECT_EQ(logo.totalFrames(), 1);
    // Room on every side, to see anything that strays past the corner.
    const app::testkit::View view{400, 260, 1, 60, 60};
    const native::Rectangle painted =
        app::testkit::paintedBounds(*app::testkit::render(logo, view), view);
    EXPECT_GE(painted.x, 0);
    EXPECT_GE(painted.y, 0);
    EXPECT_LE(painted.right(), LogoFC::WIDTH);
    EXPECT_LE(painted.bottom(), LogoFC::HEIGHT);
    // It fills its corner rather than floating in it.
    EXPECT_LT(painted.x, 15);
    EXPECT_LT(painted.y, 15);
    EXPECT_GT(painted.width, LogoFC::WIDTH * 0.9);
    EXPECT_GT(painted.height, LogoFC::HEIGHT * 0.85);
}

TEST(LogoFC, ShowsBothCharactersColoursAtTheSizeOfASavedPicture) {
    LogoFC logo;
    // A saved picture carries the logo at scale 1; the small previews at a quarter.
    for (const double scale : {1.0, 0.25}) {
        SCOPED_TRACE(scale);
        const app::testkit::View view{int(LogoFC::WIDTH * scale) + 2,
                                      int(LogoFC::HEIGHT * scale) + 2, scale, 1, 1};
        const auto bitmap = app::testkit::render(logo, view);
        EXPECT_GT(app::testkit::countNear(*bitmap, app::clippen::MOSSA_PINK),
                  40 * scale * scale * 40);
        EXPECT_GT(app::testkit::countNear(*bitmap, app::clippen::TIBBET_BLUE),
                  40 * scale * scale * 40);
    }
}
