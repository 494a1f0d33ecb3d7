#pragma once
// The command list behind Graphics, shared by its two halves: Graphics.cpp appends commands and
// keeps bounds and damage; GraphicsReplay.cpp replays them into Cairo, to paint or to hit-test.
// Internal to the native display list.

#include "platform/native/Graphics.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <memory>
#include <vector>

namespace native::graphics {

constexpr double MITER_LIMIT = 3;

struct LineStyleRec {
    double thickness = std::numeric_limits<double>::quiet_NaN();
    uint32_t rgb = 0;
    double alpha = 1;
    CapsStyle caps = CapsStyle::Round;
    JointStyle joints = JointStyle::Round;
    std::shared_ptr<const RadialGradient> gradient;   // null: a solid colour

    bool hasLine() const { return std::isfinite(thickness); }
    // A thickness of 0 is a hairline.
    double width() const { return thickness > 0 ? thickness : 1; }
    // How far the painted line reaches beyond its path.
    double reach() const {
        double r = width() / 2;
        if (joints == JointStyle::Miter) {
            r *= MITER_LIMIT;
        }
        if (caps == CapsStyle::Square) {
            r = std::max(r, width() / 2 * M_SQRT2);
        }
        return r;
    }
    bool isSameAs(const LineStyleRec& o) const {
        const bool bothNone = !hasLine() && !o.hasLine();
        return bothNone || (thickness == o.thickness && rgb == o.rgb && alpha == o.alpha &&
                            caps == o.caps && joints == o.joints && !gradient && !o.gradient);
    }
};

struct FillRec {
    uint32_t rgb = 0;
    double alpha = 1;
};

enum class Op : uint8_t { LineStyle, BeginFill, EndFill, MoveTo, LineTo, CurveTo, Rect, Circle };

struct Command {
    Op op;
    uint32_t index = 0;   // the line style or fill of LineStyle and BeginFill
    double v[4] = {0, 0, 0, 0};
};

inline Rectangle pointBounds(std::initializer_list<Point> points) {
    double l = points.begin()->x, t = points.begin()->y, r = l, b = t;
    for (const Point& p : points) {
        l = std::min(l, p.x);
        t = std::min(t, p.y);
        r = std::max(r, p.x);
        b = std::max(b, p.y);
    }
    return {l, t, r - l, b - t};
}

inline Rectangle grown(const Rectangle& r, double by) {
    return {r.x - by, r.y - by, r.width + 2 * by, r.height + 2 * by};
}

// What happens to each finished path: painting or hit testing.
class PathSink {
public:
    virtual ~PathSink() = default;
    virtual void fill(cairo_t* cr, const FillRec& fill) = 0;
    virtual void stroke(cairo_t* cr, const LineStyleRec& line) = 0;
    virtual bool isDone() const { return false; }
};

} // namespace native::graphics

namespace native {

struct Graphics::Impl {
    using Command = graphics::Command;
    using LineStyleRec = graphics::LineStyleRec;
    using FillRec = graphics::FillRec;
    using PathSink = graphics::PathSink;

    std::vector<Command> commands;
    std::vector<LineStyleRec> lineStyles;
    std::vector<FillRec> fills;
    Rectangle bounds;

    // The state of appending.
    int line = -1;
    bool isFilling = false;
    Point pen;
    Point subpathStart;

    const LineStyleRec* currentLine() const {
        return line >= 0 && lineStyles[std::size_t(line)].hasLine() ? &lineStyles[std::size_t(line)] : nullptr;
    }

    // The damage of a path segment through `points`, which starts at the pen.
    Rectangle segmentDamage(std::initializer_list<Point> points) const {
        Rectangle r;
        if (const LineStyleRec* l = currentLine()) {
            r = graphics::grown(graphics::pointBounds(points), l->reach());
        }
        if (isFilling) {
            // The fill's closing edge moves too: the area between the subpath's start, the
            // old pen and the new points. (One hull: a level or upright segment alone has no
            // area, yet the fill it closes has.)
            const Rectangle f = graphics::pointBounds(points);
            const Rectangle edge = graphics::pointBounds({subpathStart, pen, {f.x, f.y}, {f.right(), f.bottom()}});
            r = r.unite(edge);
        }
        return r;
    }

    // The replay: a group is the run of commands between fill changes; its fill is painted
    // first, then its lines in order, each run of one line style as one path.
    struct ReplayState {
        int line = -1;
        Point pen;
    };
    static void addPath(cairo_t* cr, const Command& c, Point& at, bool isLine);
    void replayGroup(cairo_t* cr, std::size_t begin, std::size_t end, int fill, ReplayState& state,
                     PathSink& sink) const;
    void replay(cairo_t* cr, PathSink& sink) const;
};

} // namespace native
