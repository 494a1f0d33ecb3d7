/*
 * Draws a paintbrush in a layout of its own, with the tip by the origin and the handle towards
 * negative y, sending each point through a pen that scales, turns and shifts it. The parts go down
 * back to front, so later ones hide the joins of earlier ones.
 */
#include "app/assets/clips/ui/BrushPen.h"

#include <cmath>
#include <numbers>

namespace app::brushpen {

namespace {

constexpr uint32_t BRISTLE = 0xF2D29B;
constexpr uint32_t FERRULE = 0xC8D0DA;
constexpr uint32_t FERRULE_GROOVE = 0x8D99A6;

} // namespace

// The scale is folded into the cosine and sine once, so mapping a point needs no trigonometry. The
// graphics are held by reference and must outlive the pen.
TurnedPen::TurnedPen(native::Graphics& g, double x, double y, double degrees, double scale)
    : _g(g), _x(x), _y(y), _c(scale * std::cos(degrees * std::numbers::pi / 180)),
      _s(scale * std::sin(degrees * std::numbers::pi / 180)) {}

// As y grows downwards, positive degrees turn clockwise: at 90 degrees and scale 1, (0, -300)
// lands 300 to the right of the origin point.
clippen::Vec TurnedPen::at(double lx, double ly) const {
    return {_x + lx * _c - ly * _s, _y + lx * _s + ly * _c};
}

void TurnedPen::moveTo(double lx, double ly) const {
    const clippen::Vec p = at(lx, ly);
    _g.moveTo(p.x, p.y);
}

void TurnedPen::lineTo(double lx, double ly) const {
    const clippen::Vec p = at(lx, ly);
    _g.lineTo(p.x, p.y);
}

void TurnedPen::curveTo(double cx, double cy, double lx, double ly) const {
    const clippen::Vec control = at(cx, cy);
    const clippen::Vec p = at(lx, ly);
    _g.curveTo(control.x, control.y, p.x, p.y);
}

void paintbrush(native::Graphics& g, double tipX, double tipY, double degrees, double scale,
                const BrushLook& look) {
    const TurnedPen p(g, tipX, tipY, degrees, scale);
    // Line widths bypass the pen, so `scale` does not change them; a caller who scales the brush
    // picks the edge to suit.
    g.lineStyle(look.edge, clippen::EDGE);
    // Handle, with a round knob at its end.
    g.beginFill(look.handle);
    p.moveTo(-36, -140);
    p.lineTo(-25, -300);
    p.curveTo(0, -LENGTH, 25, -300);
    p.lineTo(36, -140);
    p.lineTo(-36, -140);
    g.endFill();
    // Fat bristles, then the paint they carry at their tip.
    g.beginFill(BRISTLE);
    p.moveTo(0, 8);
    p.curveTo(-60, -26, -50, -100);
    p.lineTo(50, -100);
    p.curveTo(60, -26, 0, 8);
    g.endFill();
    g.beginFill(look.paint);
    p.moveTo(0, 8);
    p.curveTo(-46, -14, -42, -46);
    p.curveTo(0, -62, 42, -46);
    p.curveTo(46, -14, 0, 8);
    g.endFill();
    // The metal band that holds the bristles.
    g.beginFill(FERRULE);
    // Must follow handle and bristles: reaching from -150 to -94, it covers the handle's end at
    // -140 and the bristles' top at -100.
    p.moveTo(-54, -94);
    p.lineTo(-48, -150);
    p.lineTo(48, -150);
    p.lineTo(54, -94);
    p.lineTo(-54, -94);
    g.endFill();
    g.lineStyle(look.edge, FERRULE_GROOVE);
    for (const double y : {-113.0, -131.0}) {
        p.moveTo(-46, y);
        p.lineTo(46, y);
    }
    // A shine along the handle.
    g.lineStyle(look.edge * 1.8, clippen::WHITE, 0.55);
    p.moveTo(-16, -164);
    p.lineTo(-11, -300);
    // Clears the style so that later drawing does not inherit the shine's line.
    g.lineStyle();
}

} // namespace app::brushpen
