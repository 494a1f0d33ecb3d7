// Where the painter puts quads on the target's pixels.

#include "SceneFixture.h"

#include "platform/gpu/Image.h"
#include "platform/gpu/Quad.h"
#include "platform/gpu/RenderDevice.h"
#include "platform/gpu/Sprite.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace gpu {
namespace {

constexpr uint32_t BACKGROUND = 0xFFFFFFFF;
// The local spans of a nine-slice's columns and rows: two borders and a stretched middle.
constexpr double SPANS[3] = {5, 17, 5};
constexpr uint32_t COLOURS[3] = {0xFF0000, 0x0000FF, 0x008000};

// The pixel edge a GPU fills up to for a span ending at `v`: pixels whose centres lie inside.
int pixelEdge(double v) {
    return int(std::ceil(v - 0.5));
}

// Three columns by three rows of abutting cells, as a nine-slice lays them out, in a sprite at
// (x, y) scaled by `scale`: plain coloured quads, or images of one white texture tinted.
std::shared_ptr<Sprite> grid(const TexturePtr& white, double x, double y, double scale) {
    auto sprite = std::make_shared<Sprite>();
    double top = 0;
    for (int row = 0; row < 3; ++row) {
        double left = 0;
        for (int col = 0; col < 3; ++col) {
            const uint32_t rgb = COLOURS[(row + col) % 3];
            std::shared_ptr<DisplayObject> cell;
            if (white != nullptr) {
                auto image = std::make_shared<Image>(white);
                image->setColor(rgb);
                image->setScaleX(SPANS[col] / white->width());
                image->setScaleY(SPANS[row] / white->height());
                cell = image;
            } else {
                cell = std::make_shared<Quad>(SPANS[col], SPANS[row], rgb);
            }
            cell->setPosition(left, top);
            sprite->addChild(cell);
            left += SPANS[col];
        }
        top += SPANS[row];
    }
    sprite->setPosition(x, y);
    sprite->setScale(scale);
    return sprite;
}

struct Placement {
    double x, y, scale;
};

// Abutting quads at fractional places and scales share their rounded edges: every pixel of the
// grid's rounded rectangle is filled, and none around it, whether the quads are coloured or
// textured, mirrored or not.
TEST(Painter, LeavesNoSeamBetweenAbuttingQuadsAtFractionalPlaces) {
    const Placement placements[] = {
        {10.3, 4.7, 0.6}, {3.5, 2.5, 0.75}, {20.45, 9.9, 1.3}, {40.3, 30.3, -0.6}};
    for (const bool isTextured : {false, true}) {
        for (const Placement& p : placements) {
            SCOPED_TRACE(testing::Message() << (isTextured ? "textured" : "coloured") << " at "
                                            << p.x << ", " << p.y << " scale " << p.scale);
            testkit::Scene scene(64, 48);
            ASSERT_TRUE(scene.window.isReady()) << scene.window.error();
            scene.skyframe->stage().setColor(BACKGROUND & 0xFFFFFF);
            RenderDevice& device = scene.skyframe->device();
            const TexturePtr white =
                isTextured ? device.createSolidTexture(4, 4, 0xFFFFFFFF).valueOr(nullptr) : nullptr;
            scene.skyframe->stage().addChild(grid(white, p.x, p.y, p.scale));
            const auto frame = scene.frame();

            const double size = (SPANS[0] + SPANS[1] + SPANS[2]) * p.scale;
            const int l = pixelEdge(std::min(p.x, p.x + size));
            const int r = pixelEdge(std::max(p.x, p.x + size));
            const int t = pixelEdge(std::min(p.y, p.y + size));
            const int b = pixelEdge(std::max(p.y, p.y + size));
            int holes = 0, spills = 0;
            for (int y = t - 1; y <= b; ++y) {
                for (int x = l - 1; x <= r; ++x) {
                    const bool isInside = x >= l && x < r && y >= t && y < b;
                    const bool isBackground = frame->getPixel32(x, y) == BACKGROUND;
                    holes += isInside && isBackground;
                    spills += !isInside && !isBackground;
                }
            }
            EXPECT_EQ(holes, 0) << "pixels left to the background inside " << l << ".." << r
                                << " x " << t << ".." << b;
            EXPECT_EQ(spills, 0) << "pixels filled outside " << l << ".." << r << " x " << t << ".."
                                 << b;
        }
    }
}

// A turned quad keeps its exact corners: the frame is the one SDL draws from them.
TEST(Painter, DrawsATurnedQuadFromItsExactCorners) {
    testkit::Scene scene(48, 48);
    ASSERT_TRUE(scene.window.isReady()) << scene.window.error();
    scene.skyframe->stage().setColor(BACKGROUND & 0xFFFFFF);
    auto turned = std::make_shared<Quad>(20.4, 10.6, 0x0000FF);
    turned->setPosition(12.3, 8.7);
    turned->setRotation(30);
    scene.skyframe->stage().addChild(turned);
    const auto painted = scene.frame();

    SDL_Renderer* renderer = scene.window.renderer();
    const Matrix m = turned->transformationMatrix();
    const SDL_Color blue{0, 0, 255, 255};
    SDL_Vertex vertices[4];
    const Point corners[4] = {{0, 0}, {20.4, 0}, {20.4, 10.6}, {0, 10.6}};
    for (int i = 0; i < 4; ++i) {
        const Point p = m.transform(corners[i]);
        vertices[i] = {{float(p.x), float(p.y)}, blue, {0, 0}};
    }
    const int indices[6] = {0, 1, 2, 0, 2, 3};
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer, 255, 255, 255, 255);
    SDL_RenderClear(renderer);
    ASSERT_EQ(SDL_RenderGeometry(renderer, nullptr, vertices, 4, indices, 6), 0) << SDL_GetError();
    const auto exact = scene.window.readFrame();

    int filled = 0, differing = 0;
    for (int y = 0; y < 48; ++y) {
        for (int x = 0; x < 48; ++x) {
            filled += painted->getPixel32(x, y) != BACKGROUND;
            differing += painted->getPixel32(x, y) != exact->getPixel32(x, y);
        }
    }
    EXPECT_GT(filled, 100);
    EXPECT_EQ(differing, 0);
}

} // namespace
} // namespace gpu
