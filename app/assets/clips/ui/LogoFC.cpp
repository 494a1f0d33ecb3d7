/*
 * Paints a single static frame from back to front: a yellow splash, loose flecks of paint around
 * it, then the two heads over both. Coordinates count from the top-left corner, not from the
 * centre, and the whole drawing has to stay inside WIDTH by HEIGHT.
 */
#include "app/assets/clips/ui/LogoFC.h"

#include "app/assets/clips/ClipPen.h"
#include "app/assets/clips/characters/CharacterPen.h"

#include <array>

namespace app {

namespace {

constexpr double EDGE_WIDTH = 3;

// The edge line adds half its width to the radius. The fleck at (250, 94) ends at 250 + 8 + 1.5 =
// 259.5, just inside WIDTH, and the one at (170, 103) at 109.5, just inside HEIGHT.
struct Drop {
    double x;
    double y;
    double radius;
    uint32_t colour;
};
// Flecks thrown off the splash, reaching to the mark's corners.
constexpr std::array<Drop, 6> DROPS = {{
    {14, 22, 7, clippen::YELLOW},
    {247, 16, 6, clippen::ORANGE},
    {250, 94, 8, clippen::YELLOW},
    {12, 92, 5, clippen::GREEN},
    {96, 8, 5, clippen::ORANGE},
    {170, 103, 5, clippen::GREEN},
}};

void drawLogo(clips::MovieClip& clip, int) {
    auto& g = clip.graphics();
    g.lineStyle(EDGE_WIDTH, clippen::EDGE);
    g.beginFill(clippen::YELLOW);
    clippen::blob(g, 131, 55, 51, 9, 0.28, 12);
    g.endFill();
    for (const Drop& drop : DROPS) {
        g.beginFill(drop.colour);
        g.drawCircle(drop.x, drop.y, drop.radius);
        g.endFill();
    }
    // Ends the splash's line; the pen gets the edge width itself.
    g.lineStyle();
    CharacterPen pen(g, CharacterInk::Colour, EDGE_WIDTH);
    pen.drawHead(Character::Mossa, 64, 62, 84);
    pen.drawHead(Character::Tibbet, 198, 63, 82);
}

} // namespace

LogoFC::LogoFC() : clips::MovieClip(1, drawLogo) {}

} // namespace app
