/*
 * Checks how a nine-slice image works out its centre rectangle from a border given as a fraction
 * of the texture, and that the rectangle stays as it is when the texture is replaced. The textures
 * come from a software renderer on a small surface.
 */
#include "app/view/components/EasyNineSliceImage.h"

#include "platform/gpu/RenderDevice.h"

#include <gtest/gtest.h>

#include <SDL.h>

#include <memory>

namespace components {
namespace {

using Rect = gpu::Rectangle;

// A software renderer over a plain surface, for making textures: no window, no display.
struct Device {
    // If the surface or the renderer cannot be made, `device` stays null, and each test asserts on
    // it before use.
    Device()
        : surface(SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_ARGB8888)),
          renderer(surface != nullptr ? SDL_CreateSoftwareRenderer(surface) : nullptr) {
        if (renderer != nullptr) {
            device = std::make_unique<gpu::RenderDevice>(renderer);
        }
    }
    // The order is fixed by what depends on what: the device uses the renderer, and the renderer
    // draws on the surface.
    ~Device() {
        device.reset();
        if (renderer != nullptr) {
            SDL_DestroyRenderer(renderer);
        }
        if (surface != nullptr) {
            SDL_FreeSurface(surface);
        }
    }
    SDL_Surface* surface;
    SDL_Renderer* renderer;
    std::unique_ptr<gpu::RenderDevice> device;
};

TEST(EasyNineSliceImage, CutsABorderOfAFractionOfItsTexture) {
    Device d;
    ASSERT_NE(d.device, nullptr) << SDL_GetError();
    const gpu::TexturePtr texture =
        d.device->createSolidTexture(400, 200, 0xFFFFFFFF).valueOr(nullptr);
    ASSERT_NE(texture, nullptr);
    struct Case {
        double border;
        Rect grid;
    };
    // The fraction applies to each side's own length: 0.25 of 400 x 200 gives borders of 100 and
    // 50, leaving 200 x 100. It is held between 0 and 0.5, so 0.6 acts as 0.5 and -1 as 0.
    constexpr Case CASES[] = {{0.25, {100, 50, 200, 100}},
                              {0.6, {200, 100, 0, 0}}, // more than half: no centre, never negative
                              {-1, {0, 0, 400, 200}}};
    for (const Case& c : CASES) {
        SCOPED_TRACE(c.border);
        EXPECT_EQ(EasyNineSliceImage(texture, c.border).grid(), c.grid);
    }
    // Without a border argument the fraction is 0.1: 40 of 400 and 20 of 200.
    EXPECT_EQ(EasyNineSliceImage(texture).grid(), (Rect{40, 20, 320, 160}));
}

TEST(EasyNineSliceImage, KeepsItsGridForANewTexture) {
    Device d;
    ASSERT_NE(d.device, nullptr) << SDL_GetError();
    EasyNineSliceImage image(d.device->createSolidTexture(400, 200, 0xFFFFFFFF).valueOr(nullptr),
                             0.25);
    const gpu::SubTexture other(
        d.device->createSolidTexture(100, 100, 0xFF000000).valueOr(nullptr));
    image.setTexture(other);
    EXPECT_EQ(image.texture(), other);
    // These are still the numbers of the 400 x 200 texture; worked out anew for 100 x 100 they
    // would be {25, 25, 50, 50}.
    EXPECT_EQ(image.grid(), (Rect{100, 50, 200, 100}));
}

} // namespace
} // namespace components
