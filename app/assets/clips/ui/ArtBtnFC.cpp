#include "app/assets/clips/ui/ArtBtnFC.h"

#include "app/assets/clips/ClipPen.h"

#include <memory>

namespace app {

namespace {

constexpr double HALF_W = ArtBtnFC::BOX_WIDTH / 2;
constexpr double HALF_H = ArtBtnFC::BOX_HEIGHT / 2;
constexpr double OUTER_W = HALF_W + ArtBtnFC::FRAME;
constexpr double OUTER_H = HALF_H + ArtBtnFC::FRAME;
constexpr double OUTER_RADIUS = 34;
// The frame's inner edge overlaps the picture a little, hiding its cut edges.
constexpr double LIP = 6;
constexpr double INNER_RADIUS = 12;

void outerShape(native::Graphics& g, double grow, double dy) {
    clippen::roundRect(g, -OUTER_W - grow, -OUTER_H - grow + dy, 2 * (OUTER_W + grow),
                       2 * (OUTER_H + grow), OUTER_RADIUS + grow);
}

// Layers of faint black, each a little smaller, make a shadow that softens at its rim.
void drawShadow(clips::MovieClip& clip, int) {
    auto& g = clip.graphics();
    constexpr double DROP = 14;
    for (const double grow : {8.0, 5.0, 2.0, -1.0}) {
        g.beginFill(0x000000, 0.07);
        outerShape(g, grow, DROP);
        g.endFill();
    }
}

// The card's dark edge peeks out round the frame, which covers its inner half.
void drawCard(clips::MovieClip& clip, int) {
    auto& g = clip.graphics();
    g.lineStyle(6, clippen::EDGE);
    g.beginFill(clippen::WHITE);
    outerShape(g, 0, 0);
    g.endFill();
    g.lineStyle();
}

void drawBox(clips::MovieClip& clip, int) {
    auto& g = clip.graphics();
    g.beginFill(clippen::WHITE);
    g.drawRect(-HALF_W, -HALF_H, ArtBtnFC::BOX_WIDTH, ArtBtnFC::BOX_HEIGHT);
    g.endFill();
}

// One colour: the frame is a ring (the inner shape cuts the hole), with a row of round holes
// along it through which the white card shows, and a fainter inner rim.
void drawBorder(clips::MovieClip& clip, int) {
    auto& g = clip.graphics();
    const uint32_t c = ArtBtnFC::BORDER_COLOUR;
    const double innerW = HALF_W - LIP;
    const double innerH = HALF_H - LIP;
    g.beginFill(c);
    outerShape(g, 0, 0);
    clippen::roundRect(g, -innerW, -innerH, 2 * innerW, 2 * innerH, INNER_RADIUS);
    const double mid = (ArtBtnFC::FRAME + LIP) / 2;
    constexpr int ACROSS = 9;
    constexpr int DOWN = 7;
    for (int i = 0; i < ACROSS; ++i) {
        const double x = -HALF_W + ArtBtnFC::BOX_WIDTH * (i + 0.5) / ACROSS;
        g.drawCircle(x, -HALF_H - ArtBtnFC::FRAME + mid, 5);
        g.drawCircle(x, HALF_H + ArtBtnFC::FRAME - mid, 5);
    }
    for (int i = 0; i < DOWN; ++i) {
        const double y = -HALF_H + ArtBtnFC::BOX_HEIGHT * (i + 0.5) / DOWN;
        g.drawCircle(-HALF_W - ArtBtnFC::FRAME + mid, y, 5);
        g.drawCircle(HALF_W + ArtBtnFC::FRAME - mid, y, 5);
    }
    g.endFill();
    g.lineStyle(4, c, 0.45);
    clippen::roundRect(g, -innerW + 6, -innerH + 6, 2 * innerW - 12, 2 * innerH - 12,
                       INNER_RADIUS - 4);
    g.lineStyle();
}

} // namespace

ArtBtnFC::ArtBtnFC() : clips::MovieClip(1) {
    const std::array<clips::MovieClip::FrameDrawer, 4> drawers = {drawShadow, drawCard, drawBox,
                                                                  drawBorder};
    for (std::size_t i = 0; i < CHILD_NAMES.size(); ++i) {
        auto child = std::make_shared<clips::MovieClip>(1, drawers[i]);
        child->setName(CHILD_NAMES[i]);
        addChild(std::move(child));
    }
}

} // namespace app
