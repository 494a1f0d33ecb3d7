/*
 * Works out how a viewport in device pixels maps to stage units, then answers layout questions
 * about both areas. init mends the viewport, derives one scale for both axes and stores the device
 * and stage areas. The member getters only read those stored areas, so init has to run before
 * their answers reflect a viewport. The area and position calculations themselves take any
 * rectangle and keep no state.
 */
#include "app/model/ResolutionModel.h"

#include "framework/basis/Log.h"
#include "framework/basis/NumUtil.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

namespace app {

namespace {

// Scaling a side by target / side should give the target back exactly, but the division and
// the product each round; without this slack a 3:2 screen could come out 1921 units wide.
constexpr double ROUNDING_SLACK = 1e-6;

// A product of 1920.0000000002 gives 1920, while 1920.3 still rounds up to 1921.
double ceilWithSlack(double value) {
    return std::ceil(value - ROUNDING_SLACK);
}
// The slack is added here, so 2.9999999999 counts as 3 rather than dropping to 2.
double floorWithSlack(double value) {
    return std::floor(value + ROUNDING_SLACK);
}

// Nearest whole number, halves toward positive infinity.
double snap(double value) {
    // This way -2.5 becomes -2, where std::round would give -3.
    return std::floor(value + 0.5);
}

bool isValidScaleMode(std::string_view mode) {
    return mode == ResolutionModel::SCALE_NONE || mode == ResolutionModel::SCALE_NO_BORDER ||
           mode == ResolutionModel::SCALE_SHOW_ALL;
}

// The finite checks matter for the sides too, since an infinite width would pass the test against
// 0.
bool isUsableViewport(const native::Rectangle& r) {
    return std::isfinite(r.x) && std::isfinite(r.y) && std::isfinite(r.width) &&
           std::isfinite(r.height) && r.width > 0 && r.height > 0;
}

std::string describe(const native::Rectangle& r) {
    using framework::NumUtil;
    return "(" + NumUtil::toString(r.x) + ", " + NumUtil::toString(r.y) + ", " +
           NumUtil::toString(r.width) + "x" + NumUtil::toString(r.height) + ")";
}

// A side that is not positive (or not a number) counts as one pixel, so nothing divides by 0.
double mendSide(double side) {
    return std::isfinite(side) && side > 0 ? side : 1.0;
}
double mendOffset(double offset) {
    return std::isfinite(offset) ? offset : 0.0;
}

// Replaces only the numbers that are unusable and logs the change instead of throwing: a viewport
// of 0x768 becomes 1x768 at the same offset.
native::Rectangle mended(const native::Rectangle& viewport) {
    if (isUsableViewport(viewport)) {
        return viewport;
    }
    native::Rectangle result{mendOffset(viewport.x), mendOffset(viewport.y),
                             mendSide(viewport.width), mendSide(viewport.height)};
    framework::log().critical("Viewport " + describe(viewport) + " has no usable area. Using " +
                              describe(result) + " in its place.");
    return result;
}

} // namespace

// One name serves both axes, and a name that belongs to one axis gives 0 on the other: "right"
// yields 1 across and 0 down, "center" yields 0.5 on both.
Alignment::Alignment(std::string_view name)
    : _horizontal(horizontalFraction(name)), _vertical(verticalFraction(name)) {}

double Alignment::horizontalFraction(std::string_view name) {
    if (name == "center") {
        return 0.5;
    }
    // Any other name, "left" included, falls back to 0, the left edge.
    return name == "right" ? 1.0 : 0.0;
}

double Alignment::verticalFraction(std::string_view name) {
    if (name == "center") {
        return 0.5;
    }
    return name == "bottom" ? 1.0 : 0.0;
}

void ResolutionModel::init(const native::Rectangle& viewport, int targetWidth, int targetHeight,
                           std::string_view scaleMode) {
    // The mode is checked before anything is stored, so a throw leaves the previous areas as they
    // were.
    if (!isValidScaleMode(scaleMode)) {
        throw std::invalid_argument("ScaleMode supplied (" + std::string(scaleMode) +
                                    ") is invalid.");
    }
    _deviceArea = mended(viewport);
    const auto& d = _deviceArea;
    // Stage units per device pixel on each axis. The sides come from the mended area, so neither
    // divisor is 0.
    const double sx = static_cast<double>(targetWidth) / d.width;
    const double sy = static_cast<double>(targetHeight) / d.height;
    double s = 1.0;
    // For a 1920x1280 target on a 1024x768 viewport the ratios are 1.875 and about 1.667.
    // SCALE_NO_BORDER takes the smaller, giving a stage of 1707x1280 that stays within the
    // target's width; SCALE_SHOW_ALL takes the larger, giving 1920x1440 with room for the whole
    // target. SCALE_NONE keeps 1.
    if (scaleMode == SCALE_NO_BORDER) {
        s = std::min(sx, sy);
    } else if (scaleMode == SCALE_SHOW_ALL) {
        s = std::max(sx, sy);
    }
    // Stage zero lies at the viewport's corner, and the offset is added on both sides. With x 10,
    // width 100 and scale 2 the area runs from -20 and is 240 wide, so its middle, 100, is also
    // the middle of the viewport's own 200 units.
    _stageArea = {floorWithSlack(-s * d.x), floorWithSlack(-s * d.y),
                  ceilWithSlack(s * d.width + 2 * s * d.x),
                  ceilWithSlack(s * d.height + 2 * s * d.y)};
}

// Uses only the size of the area; its x and y are not read. The result is placed relative to zero:
// with no border, a width of 200 and a horizontal fraction of 0.5, x is -100.
native::Rectangle ResolutionModel::getAdjustedArea(const native::Rectangle& area, Alignment h,
                                                   Alignment v, int border, bool snapping) {
    const double b = border;
    const double width = area.width + 2 * b;
    const double height = area.height + 2 * b;
    native::Rectangle result{-b - width * h.horizontal(), -b - height * v.vertical(), width,
                             height};
    if (snapping) {
        result = {snap(result.x), snap(result.y), snap(result.width), snap(result.height)};
    }
    return result;
}

native::Rectangle ResolutionModel::getAdjustedStageArea(Alignment h, Alignment v, int border,
                                                        bool snapping) const {
    return getAdjustedArea(_stageArea, h, v, border, snapping);
}

native::Rectangle ResolutionModel::getAdjustedDeviceArea(Alignment h, Alignment v, int border,
                                                         bool snapping) const {
    return getAdjustedArea(_deviceArea, h, v, border, snapping);
}

native::Point ResolutionModel::getPosition(const native::Rectangle& area, std::string_view h,
                                           std::string_view v, bool snapping) {
    // Unlike getAdjustedArea, this starts from the area's own origin: x -20 and width 240 with
    // "center" give 100.
    native::Point p{area.x + area.width * Alignment::horizontalFraction(h),
                    area.y + area.height * Alignment::verticalFraction(v)};
    if (snapping) {
        p = {snap(p.x), snap(p.y)};
    }
    return p;
}

native::Point ResolutionModel::getActualPosition(std::string_view h, std::string_view v,
                                                 bool snapping) const {
    return getPosition(_stageArea, h, v, snapping);
}

} // namespace app
