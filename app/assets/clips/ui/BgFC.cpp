/*
 * Draws the corner button's paint blob in the colour of the current frame, then lays a see-through
 * white shine over its upper left.
 */
#include "app/assets/clips/ui/BgFC.h"

#include "app/assets/clips/ui/CornerButtonLook.h"

namespace app {

namespace {

constexpr double EDGE_WIDTH = 5;

void drawBlob(clips::MovieClip& clip, int frame) {
    auto& g = clip.graphics();
    g.lineStyle(EDGE_WIDTH, clippen::EDGE);
    g.beginFill(cornerlook::themeColour(frame));
    // The line straddles the path, so half its width comes off the radius: 85 - 2.5 = 82.5.
    clippen::blob(g, 0, 0, BgFC::DIAMETER / 2 - EDGE_WIDTH / 2, 9, 0.07, 10);
    g.endFill();
    g.lineStyle();
    g.beginFill(clippen::WHITE, 0.4);
    clippen::ellipse(g, -34, -44, 22, 11, -35);
    g.endFill();
}

} // namespace

BgFC::BgFC() : clips::MovieClip(TOTAL_FRAMES, drawBlob) {}

} // namespace app
