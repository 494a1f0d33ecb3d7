#pragma once
// The screen geometry. The asset step of the boot calls `init` once, before any view exists,
// with the GPU viewport in pixels, the design size 1920 x 1280 and "showAll"; the stage area it
// computes (the whole screen in stage units, at least the design size and larger in one
// dimension where the device's aspect differs) becomes the GPU stage's size.
//
// Mediators then place their views: a view's position is `getActualPosition` for its anchor,
// and its local area `getAdjustedStageArea` with the same anchor, so the view's origin is the
// anchor and its area covers the whole stage plus a small margin. The model is a context
// singleton; it dispatches nothing.

#include "platform/native/Geometry.h"

#include <string>
#include <string_view>

namespace app {

// Where along one axis an anchor lies: a name, or a fraction of the length (0 at the left or
// top, 1 at the right or bottom). Horizontal names are "left", "center" and "right"; vertical
// ones "top", "center" and "bottom"; any other name counts as 0.
class Alignment {
public:
    Alignment(std::string_view name);
    Alignment(const char* name) : Alignment(std::string_view(name)) {}
    Alignment(const std::string& name) : Alignment(std::string_view(name)) {}
    Alignment(double fraction) : _horizontal(fraction), _vertical(fraction) {}
    Alignment(int fraction) : Alignment(static_cast<double>(fraction)) {}

    double horizontal() const { return _horizontal; }
    double vertical() const { return _vertical; }

    static double horizontalFraction(std::string_view name);
    static double verticalFraction(std::string_view name);

private:
    double _horizontal = 0;
    double _vertical = 0;
};

class ResolutionModel {
public:
    static constexpr std::string_view SCALE_NONE = "none";
    static constexpr std::string_view SCALE_NO_BORDER = "noBorder";
    static constexpr std::string_view SCALE_SHOW_ALL = "showAll";
    static constexpr int DEFAULT_BORDER = 2;

    // Computes both areas. A scale mode other than the three above is a programmer's error:
    // it throws std::invalid_argument and changes nothing. A viewport without area (a
    // minimised window) or with a value that is not finite is logged at critical and mended:
    // each side that is not positive counts as 1 pixel, each offset that is not finite as 0.
    void init(const native::Rectangle& viewport, int targetWidth, int targetHeight,
              std::string_view scaleMode = SCALE_NO_BORDER);

    // The viewport given to init, in device pixels.
    native::Rectangle deviceArea() const { return _deviceArea; }
    // The whole screen in stage units, whole numbers.
    native::Rectangle stageArea() const { return _stageArea; }

    // The area grown by `border` on every side, in the coordinates of the anchor that `h` and
    // `v` give: its left edge at -border - (width + 2 border) * h, its top edge likewise. With
    // snapping every value is rounded to the nearest whole number, halves upward.
    static native::Rectangle getAdjustedArea(const native::Rectangle& area, Alignment h,
                                             Alignment v, int border = DEFAULT_BORDER,
                                             bool snapping = true);
    native::Rectangle getAdjustedStageArea(Alignment h = "center", Alignment v = "center",
                                           int border = DEFAULT_BORDER, bool snapping = true) const;
    native::Rectangle getAdjustedDeviceArea(Alignment h = "center", Alignment v = "center",
                                            int border = DEFAULT_BORDER,
                                            bool snapping = true) const;

    // The anchor point of an area: its left plus width * h, its top plus height * v, rounded
    // halves upward with snapping. Names only.
    static native::Point getPosition(const native::Rectangle& area, std::string_view h = "center",
                                     std::string_view v = "center", bool snapping = true);
    native::Point getActualPosition(std::string_view h = "center", std::string_view v = "center",
                                    bool snapping = true) const;

private:
    native::Rectangle _deviceArea;
    native::Rectangle _stageArea;
};

} // namespace app
