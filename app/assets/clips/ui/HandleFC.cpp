#include "app/assets/clips/ui/HandleFC.h"

#include "app/assets/clips/ClipPen.h"

namespace app {

namespace {

constexpr uint32_t TAB_EDGE = 0xB3B3B3;
constexpr uint32_t GRIP = 0xC7C7C7;
constexpr double EDGE_WIDTH = 5;
// Where the tab's flanks leave the edge and where its rounded corners begin.
constexpr double SHOULDER = 96;
constexpr double CORNER = 30;

// The tab's outline from its top flank round to its bottom one; the side along the edge is
// left open, since the edge's line covers it.
void outline(native::Graphics& g) {
    const double w = HandleFC::WIDTH;
    const double h = HandleFC::HALF_HEIGHT;
    const double o = -HandleFC::INSET;
    g.moveTo(o, -h);
    // A soft flare out of the edge, then a big round corner.
    g.curveTo(-4, -SHOULDER, -18, -SHOULDER);
    g.curveTo(-w, -SHOULDER, -w, -CORNER);
    g.lineTo(-w, CORNER);
    g.curveTo(-w, SHOULDER, -18, SHOULDER);
    g.curveTo(-4, SHOULDER, o, h);
}

void drawTab(native::Graphics& g) {
    g.beginFill(clippen::WHITE);
    outline(g);
    g.lineTo(-HandleFC::INSET, -HandleFC::HALF_HEIGHT);
    g.endFill();
    g.lineStyle(EDGE_WIDTH, TAB_EDGE);
    outline(g);
}

void drawGrip(native::Graphics& g) {
    g.lineStyle(7, GRIP);
    for (const double x : {-67.0, -52.0, -37.0}) {
        g.moveTo(x, -26);
        g.lineTo(x, 26);
    }
    g.lineStyle();
}

void drawHandle(clips::MovieClip& clip, int) {
    auto& g = clip.graphics();
    drawTab(g);
    drawGrip(g);
}

} // namespace

HandleFC::HandleFC() : clips::MovieClip(1, drawHandle) {}

} // namespace app
