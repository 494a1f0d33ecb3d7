/*
 * Checks how the native overlay reaches the window: first the conversion of premultiplied pixels
 * to straight ones on its own, then a whole frame. In the second test a half-transparent square
 * goes from the stage through the overlay renderer and the presenter, driven by one step of the
 * main loop, and is read back from the window's renderer.
 */
#include "platform/runtime/OverlayPresenter.h"

#include "platform/native/OverlayRenderer.h"
#include "platform/native/Sprite.h"
#include "platform/native/Stage.h"
#include "platform/runtime/Application.h"
#include "platform/runtime/MainLoop.h"
#include "platform/runtime/SdlWindow.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <array>

namespace {

TEST(UnpremultiplyRow, RestoresStraightColours) {
    struct Case {
        uint32_t premultiplied;
        uint32_t straight;
    };
    // Each channel becomes channel × 255 / alpha, rounded: 0x20 at alpha 0x40 gives 32 × 255 / 64
    // = 127.5, so 0x80. Alpha 0 has no colour to restore and must give 0, not a division by zero.
    constexpr std::array<Case, 4> cases{{
        {0x00000000, 0x00000000},
        {0xFF336699, 0xFF336699},
        {0x80800000, 0x80FF0000},   // half-covered pure red
        {0x40202020, 0x40808080},
    }};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.premultiplied);
        uint32_t out = 0;
        runtime::unpremultiplyRow(&out, &c.premultiplied, 1);
        EXPECT_EQ(out, c.straight);
    }
}

// Reads one pixel of the window's render target as 0xAARRGGBB.
uint32_t readPixel(SDL_Renderer* renderer, int x, int y) {
    // Stays 0 if the read fails, which none of the colours expected below would match.
    uint32_t pixel = 0;
    const SDL_Rect r{x, y, 1, 1};
    SDL_RenderReadPixels(renderer, &r, SDL_PIXELFORMAT_ARGB8888, &pixel, 4);
    return pixel;
}

int channel(uint32_t argb, int shift) { return int((argb >> shift) & 0xFF); }

// The headless window uses SDL's software renderer, which refuses the premultiplied blend mode:
// the presenter must un-premultiply on upload, or half-transparent paint comes out too dark.
TEST(OverlayPresenter, ShowsHalfTransparentPaintOverWhiteOnTheSoftwareRenderer) {
    // Has to come before the window, since SDL reads this hint when it creates a renderer.
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
    runtime::SdlWindow window("test", 32, 32);
    native::Stage stage(32, 32);
    auto square = std::make_shared<native::Sprite>();
    square->graphics().beginFill(0xFF0000, 0.5);
    square->graphics().drawRect(0, 0, 16, 32);
    stage.addChild(square);
    native::OverlayRenderer renderer(stage, window.pixelWidth(), window.pixelHeight());
    runtime::OverlayPresenter presenter(window.renderer(), window.pixelWidth(), window.pixelHeight());
    runtime::Application application;
    runtime::MainLoop loop(window, application, stage, renderer, presenter,
                           [&](double) { stage.enterFrame(); });

    ASSERT_TRUE(loop.frame(16.0));

    const uint32_t painted = readPixel(window.renderer(), 4, 4);
    // Half red over white keeps red at 255 and leaves green and blue at 255 × 0.5, about 127.
    // Premultiplied red of 128 blended as if it were straight would give only about 64 + 127 =
    // 191.
    EXPECT_NEAR(channel(painted, 16), 255, 3);
    EXPECT_NEAR(channel(painted, 8), 127, 2);
    EXPECT_NEAR(channel(painted, 0), 127, 2);
    // x = 24 lies outside the 16-pixel-wide square; the mask drops alpha, so only the colour is
    // compared.
    EXPECT_EQ(readPixel(window.renderer(), 24, 4) & 0xFFFFFFu, 0xFFFFFFu);
}

} // namespace
