/*
 * Checks how the model turns a device viewport into a stage area in design units, and how anchors
 * and borders are then placed on that stage. Nearly all cases use a 1920 x 1280 design. The stage
 * keeps the viewport's aspect by growing or shrinking one side of the design, and later queries
 * read the areas stored by init, so init must come first.
 */
#include "app/model/ResolutionModel.h"

#include "tests/framework/LogCapture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>
#include <string_view>

namespace app {
namespace {

using native::Point;
using native::Rectangle;

ResolutionModel modelFor(double width, double height, std::string_view mode = "showAll") {
    ResolutionModel model;
    model.init({0, 0, width, height}, 1920, 1280, mode);
    return model;
}

TEST(ResolutionModel, GrowsTheDesignStageToTheDevicesAspect) {
    const struct {
        Rectangle viewport;
        std::string_view mode;
        Rectangle stage;
    } cases[] = {
        {{0, 0, 2048, 1536}, "showAll", {0, 0, 1920, 1440}},
        {{0, 0, 1024, 768}, "showAll", {0, 0, 1920, 1440}},
        {{0, 0, 1136, 640}, "showAll", {0, 0, 2272, 1280}},
        {{0, 0, 960, 640}, "showAll", {0, 0, 1920, 1280}},
        {{0, 0, 1920, 1080}, "showAll", {0, 0, 2276, 1280}},
        {{0, 0, 2560, 1600}, "showAll", {0, 0, 2048, 1280}},
        {{0, 0, 2048, 1536}, "noBorder", {0, 0, 1707, 1280}},
        {{0, 0, 1500, 1000}, "showAll", {0, 0, 1920, 1280}},
        {{0, 0, 1500, 1000}, "noBorder", {0, 0, 1920, 1280}},
        {{0, 0, 1152, 768}, "noBorder", {0, 0, 1920, 1280}},
        {{0, 0, 1024, 768}, "none", {0, 0, 1024, 768}},
        // An offset viewport widens the stage by its offset on both sides.
        {{100, 0, 960, 640}, "showAll", {-200, 0, 2320, 1280}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.mode) + " " + std::to_string(c.viewport.width) + "x" +
                     std::to_string(c.viewport.height));
        ResolutionModel model;
        model.init(c.viewport, 1920, 1280, c.mode);
        EXPECT_EQ(model.stageArea(), c.stage);
        EXPECT_EQ(model.deviceArea(), c.viewport);
    }
}

// A refused mode must leave no trace: the areas from the first init still hold, so the new
// viewport may not be stored ahead of the throw.
TEST(ResolutionModel, RefusesAnUnknownScaleModeAndKeepsItsAreas) {
    auto model = modelFor(1024, 768);
    try {
        model.init({0, 0, 100, 100}, 1920, 1280, "exactFit");
        FAIL() << "no throw";
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "ScaleMode supplied (exactFit) is invalid.");
    }
    EXPECT_EQ(model.stageArea(), (Rectangle{0, 0, 1920, 1440}));
    EXPECT_EQ(model.deviceArea(), (Rectangle{0, 0, 1024, 768}));
}

// The border is added on both sides first, then the fraction is taken of the grown size: for
// right, x = -(1920 + 4) - 2 = -1926. For center it is -962 - 2 = -964. The result is the stage as
// seen from an object placed at that anchor.
TEST(ResolutionModel, GivesTheStageGrownByTheBorderInTheAnchorsCoordinates) {
    const auto model = modelFor(2048, 1536); // stage 1920 x 1440
    const struct {
        Alignment h;
        Alignment v;
        int border;
        Rectangle expected;
    } cases[] = {
        {"left", "top", 2, {-2, -2, 1924, 1444}},
        {"center", "center", 2, {-964, -724, 1924, 1444}},
        {"right", "top", 2, {-1926, -2, 1924, 1444}},
        {"center", "bottom", 2, {-964, -1446, 1924, 1444}},
        {"center", "center", 0, {-960, -720, 1920, 1440}},
        {"right", "bottom", 0, {-1920, -1440, 1920, 1440}},
        // Names that are none of the five count as 0, like "left" and "top"; so do the names
        // of the other axis.
        {"middle", "Center", 2, {-2, -2, 1924, 1444}},
        {"bottom", "right", 2, {-2, -2, 1924, 1444}},
        // A number is the fraction itself.
        {0.25, 1.0, 0, {-480, -1440, 1920, 1440}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.h.horizontal()) + "," + std::to_string(c.v.vertical()) +
                     " border " + std::to_string(c.border));
        EXPECT_EQ(model.getAdjustedStageArea(c.h, c.v, c.border), c.expected);
    }
    // Without arguments it centres on both axes with a border of 2.
    EXPECT_EQ(model.getAdjustedStageArea(), (Rectangle{-964, -724, 1924, 1444}));
}

// Snapping moves a half towards positive infinity, not away from zero: -500.5 becomes -500 and
// -5.5 becomes -5. Other fractions go to the nearest whole number, so 0.3 * 1001 = 300.3 gives
// -300. Only the position changes here; the size is whole already.
TEST(ResolutionModel, RoundsAdjustedAreasHalvesUpwardOnlyWhenSnapping) {
    const Rectangle area{0, 0, 1001, 11};
    EXPECT_EQ(ResolutionModel::getAdjustedArea(area, "center", "center", 0, false),
              (Rectangle{-500.5, -5.5, 1001, 11}));
    EXPECT_EQ(ResolutionModel::getAdjustedArea(area, "center", "center", 0, true),
              (Rectangle{-500, -5, 1001, 11}));
    EXPECT_EQ(ResolutionModel::getAdjustedArea(area, 0.3, 0.5, 0, true),
              (Rectangle{-300, -5, 1001, 11}));
}

// The anchor is the fraction times the stage size, so center and bottom give 960 and 1440. An
// unknown name such as middle counts as 0 here as well.
TEST(ResolutionModel, PlacesAnchorsOnTheStageInStageUnits) {
    const auto model = modelFor(2048, 1536); // stage 1920 x 1440
    const struct {
        std::string_view h;
        std::string_view v;
        Point expected;
    } cases[] = {
        {"center", "center", {960, 720}},  {"right", "top", {1920, 0}},
        {"center", "bottom", {960, 1440}}, {"left", "bottom", {0, 1440}},
        {"left", "top", {0, 0}},           {"middle", "bottom", {0, 1440}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.h) + "," + std::string(c.v));
        EXPECT_EQ(model.getActualPosition(c.h, c.v), c.expected);
    }
    // Odd sizes put the centre on a half: 1138.5 and 640.5 snap up to 1139 and 641 by default, and
    // stay as they are when snapping is off.
    const Rectangle wide{0, 0, 2277, 1281};
    EXPECT_EQ(ResolutionModel::getPosition(wide), (Point{1139, 641}));
    EXPECT_EQ(ResolutionModel::getPosition(wide, "center", "center", false),
              (Point{1138.5, 640.5}));
}

// Each side is mended by itself: 1024 x 0 becomes 1024 x 1, and the good side is kept. A NaN
// offset becomes 0.
TEST(ResolutionModel, TakesAViewportWithoutAreaAsOnePixelAndSaysSo) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const struct {
        Rectangle viewport;
        Rectangle device;
    } cases[] = {
        {{0, 0, 0, 0}, {0, 0, 1, 1}},
        {{0, 0, 1024, 0}, {0, 0, 1024, 1}},
        {{0, 0, -5, 768}, {0, 0, 1, 768}},
        {{nan, 0, nan, 640}, {0, 0, 1, 640}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.viewport.width) + "x" + std::to_string(c.viewport.height));
        // Set up before init so that it catches the message, and anew for each case so that the
        // count of one belongs to that case alone.
        framework::testkit::LogCapture logs;
        ResolutionModel model;
        model.init(c.viewport, 1920, 1280, "showAll");

        EXPECT_EQ(logs.count("CRITICAL"), 1);
        EXPECT_EQ(logs.lines().size(), 1u);
        EXPECT_EQ(model.deviceArea(), c.device);
        const auto stage = model.stageArea();
        EXPECT_TRUE(std::isfinite(stage.width) && std::isfinite(stage.height));
        // showAll never gives less than the design size, even at extreme aspects: 1024 x 1 has a
        // scale of 1 / 1280, so the stage is 1,310,720 wide but still finite.
        EXPECT_GE(stage.width, 1920);
        EXPECT_GE(stage.height, 1280);
        const auto centre = model.getActualPosition();
        EXPECT_TRUE(std::isfinite(centre.x) && std::isfinite(centre.y));
    }
}

TEST(ResolutionModel, LogsNothingForAUsableViewport) {
    // Must exist before the model is set up, or a message from init would be missed and the test
    // would prove nothing.
    framework::testkit::LogCapture logs;
    modelFor(1920, 1080);
    EXPECT_TRUE(logs.lines().empty());
}

} // namespace
} // namespace app
