// Opaque fills copied from a tile: exactly the area, in exactly the colour, under any clip.

#include "HeadlessWindow.h"

#include "platform/gpu/SolidFill.h"

#include <gtest/gtest.h>

namespace gpu {
namespace {

constexpr uint32_t WHITE = 0xFFFFFFFF;

void clearWhite(SDL_Renderer* renderer) {
    SDL_RenderSetClipRect(renderer, nullptr);
    SDL_SetRenderDrawColor(renderer, 255, 255, 255, 255);
    SDL_RenderClear(renderer);
}

// An area wider and taller than a tile, at an odd place, under a clip that cuts it; then again
// in another colour: the area alone takes the colour, the clip is left as it was.
TEST(SolidFill, FillsExactlyItsAreaWhateverTheClipAndKeepsTheClip) {
    testkit::HeadlessWindow window(640, 360);
    ASSERT_TRUE(window.isReady()) << window.error();
    SDL_Renderer* renderer = window.renderer();
    SolidFill fill(renderer);
    const IntRect area{37, 21, 530, 301};
    for (const uint32_t rgb : {0x123456u, 0xFF8000u}) {
        SCOPED_TRACE(testing::Message() << std::hex << rgb);
        clearWhite(renderer);
        const SDL_Rect clip{100, 50, 40, 40};
        SDL_RenderSetClipRect(renderer, &clip);
        ASSERT_TRUE(fill.fill(area, rgb));

        SDL_Rect kept{};
        SDL_RenderGetClipRect(renderer, &kept);
        EXPECT_TRUE(SDL_RenderIsClipEnabled(renderer));
        EXPECT_EQ(kept.x, clip.x);
        EXPECT_EQ(kept.w, clip.w);
        const auto frame = window.readFrame();
        int wrong = 0;
        for (int y = 0; y < window.height(); ++y) {
            for (int x = 0; x < window.width(); ++x) {
                const bool isInside =
                    x >= area.x && x < area.right() && y >= area.y && y < area.bottom();
                wrong += frame->getPixel32(x, y) != (isInside ? (0xFF000000 | rgb) : WHITE);
            }
        }
        EXPECT_EQ(wrong, 0);
    }
}

} // namespace
} // namespace gpu
