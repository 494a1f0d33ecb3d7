#include "app/assets/clips/ui/SpinnerFC.h"

#include "tests/app/assets/ui/UiClipTestKit.h"

#include <gtest/gtest.h>

using app::SpinnerFC;

namespace {

constexpr app::testkit::View VIEW{200, 200, 1, 100, 100};

} // namespace

TEST(SpinnerFC, IsAWheelAboutItsOrigin) {
    SpinnerFC wheel;
    EXPECT_EQ(wheel.totalFrames(), 1);
    const native::Rectangle painted =
        app::testkit::paintedBounds(*app::testkit::render(wheel, VIEW), VIEW);
    EXPECT_LE(std::max(painted.width, painted.height), SpinnerFC::DIAMETER + 2);
    EXPECT_GT(std::max(painted.width, painted.height), SpinnerFC::DIAMETER * 0.85);
    // Centred: each side reaches about as far as the other.
    EXPECT_LT(std::abs(painted.x + painted.right()), 16);
    EXPECT_LT(std::abs(painted.y + painted.bottom()), 16);
}

// Turned by its spinner, the wheel must look different, or it would seem to stand still.
TEST(SpinnerFC, LooksDifferentAtEveryTurnItIsGiven) {
    auto wheel = std::make_shared<SpinnerFC>();
    const auto still = app::testkit::render(*wheel, VIEW);
    auto turner = std::make_shared<native::Sprite>();
    turner->addChild(wheel);
    for (const double degrees : {6.0, 30.0, 33.0, 36.0, 72.0, 90.0, 120.0, 180.0}) {
        SCOPED_TRACE(degrees);
        wheel->setRotation(degrees);
        const auto turned = app::testkit::render(*turner, VIEW);
        EXPECT_GT(app::testkit::countDiffering(*still, *turned), 300);
    }
}
