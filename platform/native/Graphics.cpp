/*
 * Appends drawing commands to a list and works out, as each path segment or shape arrives, which
 * local rectangle it changes. Such a call takes its damage from the line style, fill state and pen
 * of that moment, then moves the pen, unites the damage into the bounds and reports it. Styles and
 * fills sit in side tables that commands refer to by index, so entries must keep their places
 * until a clear. The pen kept here has to move exactly as the replay's does, or the damage would
 * not match what is painted.
 */
#include "platform/native/Graphics.h"

#include "platform/native/GraphicsCommands.h"

namespace native {

using graphics::Command;
using graphics::FillRec;
using graphics::grown;
using graphics::LineStyleRec;
using graphics::Op;
using graphics::pointBounds;

Graphics::Graphics(std::function<void(const Rectangle&)> onChanged)
    : _onChanged(std::move(onChanged)), _impl(std::make_shared<Impl>()) {}

namespace {

void notify(const std::function<void(const Rectangle&)>& onChanged, const Rectangle& r) {
    if (onChanged && !r.isEmpty()) {
        onChanged(r);
    }
}

} // namespace

void Graphics::clear() {
    // Read before the reset, since the area to repaint is what the old commands covered.
    const Rectangle old = _impl->bounds;
    // Moved out first because assigning a fresh Impl would free the rasteriser's memory and the
    // cached gradient.
    std::unique_ptr<graphics::PaintScratch> scratch = std::move(_impl->scratch);
    *_impl = Impl{};
    _impl->scratch = std::move(scratch);
    notify(_onChanged, old);
}

void Graphics::lineStyle(double thickness, uint32_t rgb, double alpha, CapsStyle caps,
                         JointStyle joints) {
    // A NaN or infinite thickness is stored unchanged, as hasLine takes either to mean no line. A
    // negative one becomes 0, a hairline of width 1.
    LineStyleRec rec{std::isfinite(thickness) ? std::max(thickness, 0.0) : thickness,
                     rgb & 0xFFFFFF,
                     std::clamp(alpha, 0.0, 1.0),
                     caps,
                     joints,
                     nullptr};
    Impl& d = *_impl;
    // A gradient on the current style makes this comparison fail while lines are on, so a plain
    // lineStyle after lineGradientStyle is recorded and turns the gradient off.
    if (d.line >= 0 && d.lineStyles[std::size_t(d.line)].isSameAs(rec)) {
        return;
    }
    if (d.line < 0 && !rec.hasLine()) {
        return;
    }
    d.lineStyles.push_back(std::move(rec));
    d.line = int(d.lineStyles.size() - 1);
    d.commands.push_back({Op::LineStyle, uint32_t(d.line), {}});
}

void Graphics::lineGradientStyle(const RadialGradient& gradient) {
    Impl& d = *_impl;
    // Copies thickness, caps and joints from the current style. Without one, the default NaN
    // thickness stays and the gradient draws no line.
    LineStyleRec rec = d.line >= 0 ? d.lineStyles[std::size_t(d.line)] : LineStyleRec{};
    rec.gradient = std::make_shared<const RadialGradient>(gradient);
    d.lineStyles.push_back(std::move(rec));
    d.line = int(d.lineStyles.size() - 1);
    d.commands.push_back({Op::LineStyle, uint32_t(d.line), {}});
}

void Graphics::beginFill(uint32_t rgb, double alpha) {
    Impl& d = *_impl;
    d.fills.push_back({rgb & 0xFFFFFF, std::clamp(alpha, 0.0, 1.0)});
    d.commands.push_back({Op::BeginFill, uint32_t(d.fills.size() - 1), {}});
    d.isFilling = true;
    // The filled area starts at the pen, and segmentDamage measures the closing edge back to this
    // point.
    d.subpathStart = d.pen;
}

void Graphics::endFill() {
    Impl& d = *_impl;
    if (!d.isFilling) {
        return;
    }
    d.commands.push_back({Op::EndFill, 0, {}});
    d.isFilling = false;
}

void Graphics::moveTo(double x, double y) {
    Impl& d = *_impl;
    d.commands.push_back({Op::MoveTo, 0, {x, y, 0, 0}});
    d.pen = d.subpathStart = {x, y};
}

void Graphics::lineTo(double x, double y) {
    Impl& d = *_impl;
    d.commands.push_back({Op::LineTo, 0, {x, y, 0, 0}});
    // Must come before the pen moves, as the segment starts at the old pen. With no fill and a
    // round line of thickness 4, (0,0) to (10,0) gives x -2, y -2, width 14, height 4.
    const Rectangle damage = d.segmentDamage({d.pen, {x, y}});
    d.pen = {x, y};
    d.bounds = d.bounds.unite(damage);
    notify(_onChanged, damage);
}

void Graphics::curveTo(double controlX, double controlY, double anchorX, double anchorY) {
    Impl& d = *_impl;
    d.commands.push_back({Op::CurveTo, 0, {controlX, controlY, anchorX, anchorY}});
    // The curve stays inside the triangle of its points.
    const Rectangle damage = d.segmentDamage({d.pen, {controlX, controlY}, {anchorX, anchorY}});
    d.pen = {anchorX, anchorY};
    d.bounds = d.bounds.unite(damage);
    notify(_onChanged, damage);
}

void Graphics::drawRect(double x, double y, double width, double height) {
    Impl& d = *_impl;
    d.commands.push_back({Op::Rect, 0, {x, y, width, height}});
    // Going through the corner points copes with negative sizes: x 10 with width -4 spans 6 to 10.
    const Rectangle r = pointBounds({{x, y}, {x + width, y + height}});
    Rectangle damage = d.isFilling ? r : Rectangle{};
    if (const LineStyleRec* l = d.currentLine()) {
        damage = damage.unite(grown(r, l->reach()));
    }
    d.pen = d.subpathStart = {x, y};
    d.bounds = d.bounds.unite(damage);
    notify(_onChanged, damage);
}

void Graphics::drawCircle(double x, double y, double radius) {
    Impl& d = *_impl;
    radius = std::abs(radius);
    d.commands.push_back({Op::Circle, 0, {x, y, radius, 0}});
    const Rectangle r{x - radius, y - radius, 2 * radius, 2 * radius};
    Rectangle damage = d.isFilling ? r : Rectangle{};
    if (const LineStyleRec* l = d.currentLine()) {
        damage = damage.unite(grown(r, l->reach()));
    }
    // The pen ends at the rightmost point, where the replayed arc starts: centre (10,10) and
    // radius 5 leave it at (15,10).
    d.pen = d.subpathStart = {x + radius, y};
    d.bounds = d.bounds.unite(damage);
    notify(_onChanged, damage);
}

bool Graphics::isEmpty() const {
    return _impl->bounds.isEmpty();
}

Rectangle Graphics::bounds() const {
    return _impl->bounds;
}

} // namespace native
