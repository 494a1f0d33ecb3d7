#include "app/assets/clips/ui/CharacterFaces.h"

#include "app/assets/clips/ClipPen.h"

#include <limits>

namespace app::facepen {

namespace {

using namespace app::clippen;

constexpr uint32_t PUPIL = 0x1A1A1A;
constexpr uint32_t TIBBET_NOSE = 0x1F4E6B;
constexpr double NO_LINE = std::numeric_limits<double>::quiet_NaN();

// The faces are laid out on a head 200 units high centred on the origin; `Face` maps that
// layout onto the caller's place and size.
struct Face {
    native::Graphics& g;
    double cx;
    double cy;
    double s;
    double edge;

    double x(double v) const { return cx + v * s; }
    double y(double v) const { return cy + v * s; }

    void fillEllipse(uint32_t rgb, double ex, double ey, double rx, double ry, bool edged,
                     double degrees = 0) const {
        g.lineStyle(edged ? edge : NO_LINE, EDGE);
        g.beginFill(rgb);
        ellipse(g, x(ex), y(ey), rx * s, ry * s, degrees);
        g.endFill();
        g.lineStyle();
    }

    void eyes(double spread, double ey, double rx, double ry) const {
        for (const double side : {-1.0, 1.0}) {
            fillEllipse(WHITE, side * spread, ey, rx, ry, true);
            fillEllipse(PUPIL, side * spread - side * rx * 0.15, ey + ry * 0.25, rx * 0.5, rx * 0.5,
                        false);
            fillEllipse(WHITE, side * spread - side * rx * 0.3, ey + ry * 0.05, rx * 0.18,
                        rx * 0.18, false);
        }
    }

    // A wide open smile: the curve dips by `depth` at its middle.
    void smile(double sy, double width, double depth) const {
        g.lineStyle(edge * 1.2, EDGE);
        g.moveTo(x(-width / 2), y(sy));
        g.curveTo(x(0), y(sy + depth * 1.5), x(width / 2), y(sy));
        g.lineStyle();
    }
};

} // namespace

void mossaFace(native::Graphics& g, double cx, double cy, double size, double edge) {
    const Face f{g, cx, cy, size / 200, edge};
    for (const double side : {-1.0, 1.0}) {
        f.fillEllipse(MOSSA_PINK, side * 62, -80, 28, 28, true);
        f.fillEllipse(MOSSA_DEEP_PINK, side * 62, -80, 13, 13, false);
    }
    f.fillEllipse(MOSSA_PINK, 0, 0, 100, 100, true);
    f.eyes(36, -22, 24, 30);
    for (const double side : {-1.0, 1.0}) {
        f.fillEllipse(MOSSA_DEEP_PINK, side * 62, 26, 15, 9, false);
    }
    f.smile(34, 54, 30);
}

void tibbetFace(native::Graphics& g, double cx, double cy, double size, double edge) {
    // The head is 210 units high in the layout, so `size` scales it as a whole.
    const Face f{g, cx, cy, size / 210, edge};
    constexpr double CURL_TURN_DEGREES = 28.6;
    for (const double side : {-1.0, 0.0, 1.0}) {
        f.fillEllipse(TIBBET_DEEP_BLUE, side * 26, -112 + (side == 0 ? -8 : 4), 16, 30, true,
                      side * CURL_TURN_DEGREES);
    }
    f.fillEllipse(TIBBET_BLUE, 0, 0, 88, 105, true);
    f.eyes(34, -30, 26, 32);
    f.fillEllipse(TIBBET_NOSE, 0, 10, 12, 8, false);
    f.smile(36, 58, 28);
}

} // namespace app::facepen
