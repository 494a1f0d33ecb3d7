/*
 * Builds a cog outline from polar coordinates, fills it white with a shaded line, and lays a flat
 * hub over its middle. Both frames share the geometry; the frame number only picks the shade.
 * Radii are derived inwards from the outer radius, so changing that or the line width resizes the
 * teeth with it.
 */
#include "app/assets/clips/ui/SettingsFC.h"

#include "app/assets/clips/ui/CornerButtonLook.h"

#include <cmath>
#include <numbers>

namespace app {

namespace {

// The line straddles the outline, so half of it lies outside: 56 - 3.5 puts the tips at 52.5, and
// the roots at 37.5.
constexpr double TIP = SettingsFC::RADIUS - cornerlook::ICON_EDGE / 2;
constexpr double ROOT = TIP - 15;
constexpr double HUB = 16;
// Each tooth's share of its sector at its root and at its tip.
constexpr double ROOT_SHARE = 0.56;
constexpr double TIP_SHARE = 0.34;

// The cog's outline, tooth by tooth, clockwise from the top tooth.
void cogOutline(native::Graphics& g) {
    const double sector = 2 * std::numbers::pi / SettingsFC::TEETH;
    auto at = [](double angle, double radius) {
        return clippen::Vec{radius * std::cos(angle), radius * std::sin(angle)};
    };
    for (int i = 0; i < SettingsFC::TEETH; ++i) {
        // A quarter turn back puts tooth 0 at the top, since angle 0 points right and y grows
        // downwards.
        const double middle = sector * i - std::numbers::pi / 2;
        const double rootHalf = sector * ROOT_SHARE / 2;
        const double tipHalf = sector * TIP_SHARE / 2;
        const clippen::Vec corners[4] = {at(middle - rootHalf, ROOT), at(middle - tipHalf, TIP),
                                         at(middle + tipHalf, TIP), at(middle + rootHalf, ROOT)};
        if (i == 0) {
            g.moveTo(corners[0].x, corners[0].y);
        } else {
            // The previous tooth's curve already ended at this corner, so the line has no length
            // and the outline stays one unbroken path.
            g.lineTo(corners[0].x, corners[0].y);
        }
        for (int k = 1; k < 4; ++k) {
            g.lineTo(corners[k].x, corners[k].y);
        }
        // The rim between two teeth follows the root circle.
        const clippen::Vec next = at(middle + sector - rootHalf, ROOT);
        const double between = middle + sector / 2;
        // The control point sits where the tangents at both roots meet, which keeps the curve
        // close to the circle. With 8 teeth the gap is 45 * 0.44 = 19.8 degrees, so the pull is
        // 37.5 / cos(9.9) = 38.07, and the curve's midpoint comes back to about 37.5. The last
        // curve ends on the first corner and closes the cog.
        const double pull = ROOT / std::cos(sector * (1 - ROOT_SHARE) / 2);
        const clippen::Vec control = at(between, pull);
        g.curveTo(control.x, control.y, next.x, next.y);
    }
}

void drawCog(clips::MovieClip& clip, int frame) {
    auto& g = clip.graphics();
    g.lineStyle(cornerlook::ICON_EDGE, cornerlook::deepColour(frame));
    g.beginFill(clippen::WHITE);
    cogOutline(g);
    g.endFill();
    // Without this the hub would get an outline too and grow past HUB.
    g.lineStyle();
    g.beginFill(cornerlook::deepColour(frame));
    g.drawCircle(0, 0, HUB);
    g.endFill();
}

} // namespace

SettingsFC::SettingsFC() : clips::MovieClip(TOTAL_FRAMES, drawCog) {}

} // namespace app
