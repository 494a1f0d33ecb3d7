// A nine-slice panel cut from an atlas page and drawn at two sizes on the GPU layer, compared
// with a golden frame (tests/platform/gpu/GoldenImage.h).

#include "tests/platform/gpu/GoldenImage.h"
#include "tests/platform/gpu/SceneFixture.h"

#include "platform/controls/NineSliceImage.h"
#include "platform/gpu/Atlas.h"

#include <gtest/gtest.h>

namespace controls {
namespace {

// The panel is 12 × 12 with a border of 4 on every side. Each corner is a checkerboard of
// 2 × 2 cells (red, green, blue, orange with white), so any stretch of a corner shows as
// bigger cells. The edges have a black outer line and grey inside, and do not change along
// the edge, so stretching them keeps them sharp; the centre is plain yellow. Magenta fills the
// page right next to the panel: a slice that reads past its rectangle shows it.
constexpr int PANEL = 12;
constexpr int BORDER = 4;
constexpr uint32_t CORNER_COLOURS[4] = {0xFFFF0000, 0xFF00A000, 0xFF0000FF, 0xFFFF8000};

std::shared_ptr<native::BitmapData> panelPage() {
    auto page = native::BitmapData::create(16, 12, false, 0xFFFF00FF);
    page->fillRect({0, 0, PANEL, PANEL}, 0xFF808080);
    page->fillRect({0, 0, PANEL, 1}, 0xFF000000);
    page->fillRect({0, PANEL - 1, PANEL, 1}, 0xFF000000);
    page->fillRect({0, 0, 1, PANEL}, 0xFF000000);
    page->fillRect({PANEL - 1, 0, 1, PANEL}, 0xFF000000);
    page->fillRect({BORDER, BORDER, PANEL - 2 * BORDER, PANEL - 2 * BORDER}, 0xFFFFF0A0);
    const int corners[4][2] = {
        {0, 0}, {PANEL - BORDER, 0}, {0, PANEL - BORDER}, {PANEL - BORDER, PANEL - BORDER}};
    for (int c = 0; c < 4; ++c) {
        for (int cell = 0; cell < 4; ++cell) {
            const int cx = cell % 2, cy = cell / 2;
            const uint32_t colour = (cx + cy) % 2 == 0 ? CORNER_COLOURS[c] : 0xFFFFFFFF;
            page->fillRect({corners[c][0] + 2 * cx, corners[c][1] + 2 * cy, 2, 2}, colour);
        }
    }
    return page;
}

// Whether the `BORDER` × `BORDER` block of `frame` at (x, y) is the page's block at (px, py).
::testing::AssertionResult sameCorner(const native::BitmapData& frame, int x, int y,
                                      const native::BitmapData& page, int px, int py) {
    for (int dy = 0; dy < BORDER; ++dy) {
        for (int dx = 0; dx < BORDER; ++dx) {
            const uint32_t got = frame.getPixel32(x + dx, y + dy);
            const uint32_t want = page.getPixel32(px + dx, py + dy);
            if (got != want) {
                return ::testing::AssertionFailure()
                       << "pixel (" << x + dx << ", " << y + dy << ") is " << std::hex << got
                       << ", the corner has " << want;
            }
        }
    }
    return ::testing::AssertionSuccess();
}

struct Placement {
    double x, y, width, height;
};

TEST(NineSliceScene, StretchesEdgesAndCentreButKeepsTheCornersAtTwoSizes) {
    gpu::testkit::Scene scene(96, 64);
    ASSERT_TRUE(scene.window.isReady()) << scene.window.error();
    scene.skyframe->stage().setColor(0xFFFFFF);
    const auto pageBitmap = panelPage();
    const gpu::TextureResult made = scene.skyframe->device().createTexture(*pageBitmap);
    ASSERT_TRUE(made.isOk()) << made.error().message();
    const gpu::TexturePtr page = made.value();
    const gpu::Atlas atlas(page,
                           {{"panel", {0, 0, PANEL, PANEL}}, {"magenta", {PANEL, 0, 4, PANEL}}});
    const auto panel = atlas.getTexture("panel");
    ASSERT_TRUE(panel.has_value());

    const Placement placements[] = {{4, 4, 20, 16}, {32, 8, 60, 52}};
    for (const Placement& p : placements) {
        auto image = std::make_shared<NineSliceImage>(
            *panel, gpu::Rectangle{BORDER, BORDER, PANEL - 2 * BORDER, PANEL - 2 * BORDER});
        image->setSize(p.width, p.height);
        image->setPosition(p.x, p.y);
        scene.skyframe->stage().addChild(image);
    }

    const auto frame = scene.frame();
    for (const Placement& p : placements) {
        SCOPED_TRACE(p.width);
        const int left = int(p.x), top = int(p.y);
        const int right = int(p.x + p.width) - BORDER, bottom = int(p.y + p.height) - BORDER;
        EXPECT_TRUE(sameCorner(*frame, left, top, *pageBitmap, 0, 0));
        EXPECT_TRUE(sameCorner(*frame, right, top, *pageBitmap, PANEL - BORDER, 0));
        EXPECT_TRUE(sameCorner(*frame, left, bottom, *pageBitmap, 0, PANEL - BORDER));
        EXPECT_TRUE(sameCorner(*frame, right, bottom, *pageBitmap, PANEL - BORDER, PANEL - BORDER));
    }
    EXPECT_TRUE(gpu::testkit::matchesGolden(*frame, "nine_slice"));
}

} // namespace
} // namespace controls
