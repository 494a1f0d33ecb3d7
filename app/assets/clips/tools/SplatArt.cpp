/*
 * Builds splats and flying drops out of simple filled shapes placed by angle and distance from the
 * origin. addSplat lays a lumpy body, then tongues ending in round beads, then loose dots;
 * addFlings places each drop purely from t, so nothing is remembered between frames. Both use the
 * caller's one ink throughout, which lets a caller repeat the call with an outline ink underneath.
 */
#include "app/assets/clips/tools/SplatArt.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace app::splatart {

namespace {

using clippen::Vec;

Vec along(double angleDegrees, double distance) {
    const double a = angleDegrees * std::numbers::pi / 180;
    return {distance * std::cos(a), distance * std::sin(a)};
}

// The tongue's outline, pointing along its angle: wide where it leaves the body, pinched in a
// neck before its bead.
void addTongue(native::Graphics& g, const Tongue& tongue) {
    const Vec ahead = along(tongue.angleDegrees, 1);
    // Ahead turned by a quarter circle, so the tongue can be laid out as forward and across
    // distances whatever its angle.
    const Vec side{-ahead.y, ahead.x};
    auto at = [&](double forward, double across) {
        return Vec{ahead.x * forward + side.x * across, ahead.y * forward + side.y * across};
    };
    const double neck = tongue.width * tongue.neck;
    // The outline stops short of the full length because the bead covers its end.
    const double reach = tongue.length * 0.78;
    const Vec p0 = at(0, tongue.width);
    const Vec c1 = at(reach * 0.45, tongue.width * 0.75);
    const Vec p1 = at(reach, neck);
    const Vec c2 = at(reach + neck * 1.6, 0);
    const Vec p2 = at(reach, -neck);
    const Vec c3 = at(reach * 0.45, -tongue.width * 0.75);
    const Vec p3 = at(0, -tongue.width);
    const Vec c4 = at(-tongue.width * 1.3, 0);
    g.moveTo(p0.x, p0.y);
    g.curveTo(c1.x, c1.y, p1.x, p1.y);
    g.curveTo(c2.x, c2.y, p2.x, p2.y);
    g.curveTo(c3.x, c3.y, p3.x, p3.y);
    g.curveTo(c4.x, c4.y, p0.x, p0.y);
}

// The floor takes over for necks below 0.56, so a thin neck still ends in a visible bead. Width 3
// with neck 0.7 gives 3 * 0.875 = 2.625.
double beadRadius(const Tongue& tongue) {
    return tongue.width * std::max(0.7, tongue.neck * 1.25);
}

} // namespace

void addSplat(native::Graphics& g, const SplatShape& shape, const toolart::Ink& ink) {
    toolart::fill(g, ink, [&] {
        clippen::blob(g, 0, 0, shape.radius, shape.lobes, shape.wobble, shape.turnDegrees);
    });
    for (const Tongue& tongue : shape.tongues) {
        toolart::fill(g, ink, [&] { addTongue(g, tongue); });
        // Pulled back by its own radius so that the bead's far edge lies exactly at the tongue's
        // length: 15.5 - 2.625 puts its middle at 12.875.
        const Vec bead = along(tongue.angleDegrees, tongue.length - beadRadius(tongue));
        toolart::fill(g, ink, [&] { g.drawCircle(bead.x, bead.y, beadRadius(tongue)); });
    }
    for (const Dot& dot : shape.dots) {
        const Vec at = along(dot.angleDegrees, dot.distance);
        toolart::fill(g, ink, [&] { g.drawCircle(at.x, at.y, dot.radius); });
    }
}

void addFlings(native::Graphics& g, std::span<const Fling> drops, double t,
               const toolart::Ink& ink) {
    for (const Fling& drop : drops) {
        // Clamped so that a drop still waiting out its delay gives 0 and is skipped, while a
        // landed one stays at 1 and is drawn on later frames too.
        const double flight = std::clamp((t - drop.delay) / FLIGHT, 0.0, 1.0);
        if (flight <= 0) {
            continue;
        }
        if (flight >= 1) {
            // Landed: a little flat splat, a touch wider than the drop was.
            const Vec at = along(drop.angleDegrees, drop.distance);
            toolart::fill(g, ink, [&] {
                clippen::blob(g, at.x, at.y, drop.radius * 1.3, 7, 0.12, drop.angleDegrees);
            });
            continue;
        }
        // Drops rise out of the splat near its rim.
        const double start = drop.distance * 0.45;
        // Only the part beyond the start is eased: a drop with distance 46 appears at 20.7 and
        // covers the other 25.3.
        const double flown = toolart::easeOut(flight);
        const Vec at = along(drop.angleDegrees, start + (drop.distance - start) * flown);
        const double radius = drop.radius * (0.55 + 0.45 * flight);
        // Fast and drawn out when it leaves, round as it comes down.
        const double stretch = 1 - flown;
        toolart::fill(g, ink, [&] {
            toolart::flyingDrop(g, at.x, at.y, radius, drop.angleDegrees, stretch);
        });
    }
}

} // namespace app::splatart
