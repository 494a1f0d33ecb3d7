/*
 * Checks the slice arithmetic on plain rectangles, then draws real slices with SDL's software
 * renderer and reads the pixels back from memory. For the drawing tests a generated frame becomes
 * a texture, a nine-slice image on a stage shows it, and a painter puts the stage on the canvas,
 * where chosen pixels are compared. The canvas must get its render device before anything is
 * painted, and the device has to go before the renderer it was built on.
 */
#include "platform/controls/NineSliceImage.h"
#include "platform/gpu/Painter.h"
#include "platform/gpu/RenderDevice.h"
#include "platform/gpu/Stage.h"

#include <gtest/gtest.h>

#include <SDL.h>

#include <cstring>
#include <span>
#include <vector>

namespace controls {
namespace {

using Rect = gpu::Rectangle;

TEST(NineSliceImage, CutsABorderOfAFractionOfTheSize) {
    // The fraction applies to each axis by itself: 0.25 × 400 = 100 and 0.25 × 200 = 50 on both
    // sides, which leaves 200 × 100 in the middle.
    EXPECT_EQ(NineSliceImage::borderGrid(400, 200, 0.25), (Rect{100, 50, 200, 100}));
    EXPECT_EQ(NineSliceImage::borderGrid(400, 200, 0.1), (Rect{40, 20, 320, 160}));
}

TEST(NineSliceImage, KeepsTheCornersAndStretchesTheRest) {
    // The 400 × 200 texture with its grid at (100, 50), 200 × 100, drawn at 1000 × 500.
    const NineSliceImage::Slices s =
        NineSliceImage::slices(400, 200, {100, 50, 200, 100}, 1000, 500);
    // Row by row from the top left, so a slice's index is row × 3 + column.
    const Rect sources[9] = {{0, 0, 100, 50},   {100, 0, 200, 50},   {300, 0, 100, 50},
                             {0, 50, 100, 100}, {100, 50, 200, 100}, {300, 50, 100, 100},
                             {0, 150, 100, 50}, {100, 150, 200, 50}, {300, 150, 100, 50}};
    // Corners keep their source size; the middle column takes 1000 - 100 - 100 = 800 and the
    // middle row 500 - 50 - 50 = 400.
    const Rect targets[9] = {{0, 0, 100, 50},   {100, 0, 800, 50},   {900, 0, 100, 50},
                             {0, 50, 100, 400}, {100, 50, 800, 400}, {900, 50, 100, 400},
                             {0, 450, 100, 50}, {100, 450, 800, 50}, {900, 450, 100, 50}};
    for (size_t i = 0; i < 9; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(s[i].source, sources[i]);
        EXPECT_EQ(s[i].target, targets[i]);
    }
}

TEST(NineSliceImage, ShrinksTheCornersInProportionWhenSmallerThanThem) {
    // 150 wide holds corners of 100 + 100 only at three quarters; the centre column vanishes.
    const NineSliceImage::Slices s =
        NineSliceImage::slices(400, 200, {100, 50, 200, 100}, 150, 200);
    // Each axis shrinks on its own: 150 / 200 × 100 = 75 across, while a height of 200 has room
    // for 50 + 50 and keeps them.
    EXPECT_EQ(s[0].target, (Rect{0, 0, 75, 50}));
    // The vanished column keeps its place with a width of 0, so the indices of the other slices
    // don't shift.
    EXPECT_EQ(s[1].target, (Rect{75, 0, 0, 50}));
    EXPECT_EQ(s[2].target, (Rect{75, 0, 75, 50}));
    EXPECT_EQ(s[8].target, (Rect{75, 150, 75, 50}));
}

// A software renderer drawing into a plain surface: no window, no display.
struct Canvas {
    // If either SDL call fails the renderer ends up null, which the tests check before they use
    // the canvas.
    Canvas(int width, int height)
        : surface(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888)),
          renderer(surface != nullptr ? SDL_CreateSoftwareRenderer(surface) : nullptr) {}
    ~Canvas() {
        // Members are destroyed only after this body has run, so without the reset the device
        // would outlive its renderer. The surface goes last because the renderer draws into it.
        device.reset();
        if (renderer != nullptr) {
            SDL_DestroyRenderer(renderer);
        }
        if (surface != nullptr) {
            SDL_FreeSurface(surface);
        }
    }
    uint32_t at(int x, int y) const {
        // The pitch is the length of a row in bytes and may include padding, so it can't be
        // replaced by width × 4.
        const auto* row = static_cast<const uint8_t*>(surface->pixels) + y * surface->pitch;
        uint32_t argb = 0;
        std::memcpy(&argb, row + x * 4, 4);
        // Drops the alpha byte, so probes are written as plain RGB: 0xFFFF0000 reads as 0xFF0000.
        return argb & 0xFFFFFF;
    }

    // Declared before the renderer because members are initialised in this order and the renderer
    // is created from the surface.
    SDL_Surface* surface;
    SDL_Renderer* renderer;
    std::unique_ptr<gpu::RenderDevice> device;
};

// A 12 × 12 frame: 4-texel red corners, green edges, a blue centre.
std::vector<uint32_t> frameTexels() {
    constexpr uint32_t RED = 0xFFFF0000, GREEN = 0xFF00FF00, BLUE = 0xFF0000FF;
    std::vector<uint32_t> texels(12 * 12);
    for (int y = 0; y < 12; ++y) {
        for (int x = 0; x < 12; ++x) {
            // Counts the axes on which the texel lies in a border: (0, 0) gives 2, a corner; (5,
            // 0) gives 1, an edge; (5, 5) gives 0, the centre.
            const int edges = (x < 4 || x >= 8) + (y < 4 || y >= 8);
            texels[size_t(y * 12 + x)] = edges == 2 ? RED : edges == 1 ? GREEN : BLUE;
        }
    }
    return texels;
}

struct Probe {
    int x, y;
    uint32_t rgb;
};

// Draws the frame's nine slices at 24 × 20 over a white stage and checks the probes.
void expectSlices(const gpu::SubTexture& texture, Canvas& canvas, std::span<const Probe> probes) {
    auto stage = std::make_shared<gpu::Stage>(24, 20);
    // The grid is in texels of the whole 12 × 12 frame, for a trimmed texture too.
    auto image = std::make_shared<NineSliceImage>(texture, Rect{4, 4, 4, 4});
    image->setSize(24, 20);
    stage->addChild(image);
    gpu::Painter painter(*canvas.device);
    // Stage, painted area and canvas are all 24 × 20, so a probe's coordinates are both stage
    // units and pixels.
    painter.paintStage(*stage, {0, 0, 24, 20});
    for (const Probe& p : probes) {
        SCOPED_TRACE(testing::Message() << "(" << p.x << ", " << p.y << ")");
        EXPECT_EQ(canvas.at(p.x, p.y), p.rgb);
    }
}

TEST(NineSliceImage, DrawsItsSlicesOnTheGpuLayer) {
    Canvas canvas(24, 20);
    ASSERT_NE(canvas.renderer, nullptr) << SDL_GetError();
    canvas.device = std::make_unique<gpu::RenderDevice>(canvas.renderer);
    // A failed creation becomes null here and ends the test at the assertion below.
    const gpu::TexturePtr texture =
        canvas.device->createTexture(frameTexels(), 12, 12).valueOr(nullptr);
    ASSERT_NE(texture, nullptr);
    // Corners stay 4 × 4; the edges stretch to 16 and 12; the centre fills the rest.
    const Probe probes[] = {{0, 0, 0xFF0000},   {3, 3, 0xFF0000},   {20, 16, 0xFF0000},
                            {23, 19, 0xFF0000}, {4, 0, 0x00FF00},   {19, 3, 0x00FF00},
                            {0, 4, 0x00FF00},   {23, 15, 0x00FF00}, {4, 4, 0x0000FF},
                            {19, 15, 0x0000FF}, {12, 10, 0x0000FF}};
    expectSlices(gpu::SubTexture(texture), canvas, probes);
}

TEST(NineSliceImage, DrawsATrimmedAtlasFrameWhereItsPixelsWere) {
    Canvas canvas(24, 20);
    ASSERT_NE(canvas.renderer, nullptr) << SDL_GetError();
    canvas.device = std::make_unique<gpu::RenderDevice>(canvas.renderer);
    // The packer kept only the inner 8 × 8 of the 12 × 12 frame, at offset (2, 2).
    const std::vector<uint32_t> frame = frameTexels();
    std::vector<uint32_t> kept;
    for (int y = 2; y < 10; ++y) {
        // Takes texels 2 to 9 of the row, as the end of the range is exclusive.
        kept.insert(kept.end(), frame.begin() + y * 12 + 2, frame.begin() + y * 12 + 10);
    }
    const gpu::TexturePtr page = canvas.device->createTexture(kept, 8, 8).valueOr(nullptr);
    ASSERT_NE(page, nullptr);
    // White is the stage showing through where texels were trimmed. The last corner begins at (20,
    // 16) and keeps only its first two texels each way, so (21, 17) is red and (22, 18) white.
    const Probe probes[] = {{0, 0, 0xFFFFFF},   {1, 5, 0xFFFFFF},   {2, 2, 0xFF0000},
                            {3, 3, 0xFF0000},   {4, 2, 0x00FF00},   {2, 8, 0x00FF00},
                            {12, 10, 0x0000FF}, {21, 17, 0xFF0000}, {22, 18, 0xFFFFFF}};
    expectSlices(gpu::SubTexture(page, {0, 0, 8, 8}, 2, 2, 12, 12), canvas, probes);
}

} // namespace
} // namespace controls
