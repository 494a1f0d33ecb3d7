#pragma once
// A fat paintbrush, as the boot progress sweeps it and the studio mark stands it in its pot:
// bristles with a dab of paint at the tip, a metal band, a long handle with a round knob.
// `TurnedPen` is how it is drawn: a layout in its own coordinates, turned and moved as a whole
// onto the caller's graphics (quadratic curves stay exact under such a map).

#include "app/assets/clips/ClipPen.h"
#include "platform/native/Graphics.h"

#include <cstdint>

namespace app::brushpen {

class TurnedPen {
public:
    // Maps (lx, ly) to (x, y) + scale * (lx, ly) turned clockwise by `degrees`.
    TurnedPen(native::Graphics& g, double x, double y, double degrees, double scale = 1);

    clippen::Vec at(double lx, double ly) const;
    void moveTo(double lx, double ly) const;
    void lineTo(double lx, double ly) const;
    void curveTo(double cx, double cy, double lx, double ly) const;

private:
    native::Graphics& _g;
    double _x;
    double _y;
    double _c;
    double _s;
};

struct BrushLook {
    uint32_t handle = clippen::TIBBET_BLUE;
    uint32_t paint = clippen::MOSSA_DEEP_PINK;
    double edge = 5;
};

// The brush's tip at (tipX, tipY), its handle pointing up turned clockwise by `degrees`; at
// scale 1 it is LENGTH long and about 120 wide at its bristles.
void paintbrush(native::Graphics& g, double tipX, double tipY, double degrees, double scale,
                const BrushLook& look = {});

constexpr double LENGTH = 352;

} // namespace app::brushpen
