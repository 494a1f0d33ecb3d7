/*
 * Loads a small generated atlas as the group "UI" and checks the images, movies and callbacks that
 * TextureAssets gives out. Many checks draw the image and read a pixel back, so they cover the
 * texture's contents and not just its handle. The recurring theme is that an image made once stays
 * usable while its page is emptied by an unload or a lost renderer and then filled again.
 */
#include "framework/assets/TextureAssets.h"

#include "platform/gpu/Painter.h"
#include "tests/framework/assets/AssetTree.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace assets {
namespace {

using testkit::AssetTree;

// Draws the image at the origin on black and reads back the pixel at (x, y).
uint32_t drawnPixel(AssetTree& tree, const gpu::DisplayObject& object, int x, int y) {
    // Clearing to opaque black makes "nothing drawn" readable as 0xFF000000.
    SDL_SetRenderDrawColor(tree.window.renderer(), 0, 0, 0, 255);
    SDL_RenderClear(tree.window.renderer());
    gpu::Painter painter(*tree.device);
    painter.paint(object, gpu::Matrix{}, 1.0);
    // Painting must be flushed before the frame is read, or queued drawing could be missing from
    // it.
    painter.flush();
    return tree.window.readFrame()->getPixel32(x, y);
}

// load() only starts the work; the textures are there once the ticks have run.
void loadUi(AssetTree& tree) {
    tree.loader().load({"UI"});
    tree.tickUntilIdle();
}

class TextureAssetsTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSETS_REQUIRE_RENDERER(tree);
        // A page of 16 by 8 texels in solid red. `walk_selected0001` begins like the `walk`
        // frames, so it would slip into that movie if frames were chosen by prefix alone.
        tree.writeAtlas("gfx/atlas/default", 16, 8,
                        {{"btn", 0, 0, 8, 4},
                         {"walk0001", 8, 0, 2, 2},
                         {"walk0002", 10, 0, 2, 2},
                         {"walk0003", 12, 0, 2, 2},
                         {"walk_selected0001", 14, 0, 2, 2}},
                        0xFFFF0000);
        tree.map().map("UI").withFile(tree.path("gfx/atlas/default"));
    }

    AssetTree tree;
};

TEST_F(TextureAssetsTest, AViewBuiltOnceDrawsAgainAfterItsGroupIsUnloadedAndLoadedAgain) {
    loadUi(tree);
    TextureAssets& textures = tree.service->textures();
    const auto image = textures.image("btn");
    EXPECT_EQ(drawnPixel(tree, *image, 1, 1), 0xFFFF0000u);

    tree.loader().unload("UI");
    // The image still holds its texture, but the page behind it is empty, so drawing it leaves the
    // black background.
    EXPECT_TRUE(image->texture().page()->isReleased());
    EXPECT_EQ(drawnPixel(tree, *image, 1, 1), 0xFF000000u);
    EXPECT_FALSE(textures.hasTexture("btn"));

    loadUi(tree);
    // Equal to the texture the image got before the unload: the reload fills the existing page,
    // which is why the old image draws again without being rebuilt.
    EXPECT_EQ(textures.getTexture("btn"), image->texture());
    EXPECT_EQ(drawnPixel(tree, *image, 1, 1), 0xFFFF0000u);
    EXPECT_EQ(tree.logs.count("CRITICAL"), 0);
}

TEST_F(TextureAssetsTest, AMissingTextureGivesAMagentaPlaceholderAndOneCriticalLine) {
    loadUi(tree);
    const auto image = tree.service->textures().image("no_such_texture");
    EXPECT_EQ(tree.logs.count("CRITICAL"), 1);
    EXPECT_TRUE(tree.logs.contains("no_such_texture"));
    EXPECT_DOUBLE_EQ(image->width(), TextureAssets::PLACEHOLDER_SIZE);
    EXPECT_EQ(drawnPixel(tree, *image, 2, 2), TextureAssets::PLACEHOLDER_ARGB);
}

TEST_F(TextureAssetsTest, SizesAreTexelsDividedByTheScaleFactor) {
    // Set before the load. The region of 8 by 4 texels then measures 8 / 0.25 = 32 by 4 / 0.25 =
    // 16.
    tree.service->scale().setScaleFactor(0.25);
    loadUi(tree);
    const auto image = tree.service->textures().image("btn");
    EXPECT_DOUBLE_EQ(image->width(), 32);
    EXPECT_DOUBLE_EQ(image->height(), 16);
}

TEST_F(TextureAssetsTest, AlignedImagesHaveTheirPivotAtTheNamedPoint) {
    loadUi(tree);
    struct Case {
        const char* h;
        const char* v;
        double pivotX, pivotY;
    };
    // The pivots follow from the 8 by 4 size of `btn`: center is half of each side, right and
    // bottom are the full side.
    const Case cases[] = {{"left", "top", 0, 0},
                          {"center", "center", 4, 2},
                          {"right", "bottom", 8, 4},
                          {"left", "bottom", 0, 4}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.h) + " " + c.v);
        const auto image = tree.service->textures().imageAlign("btn", c.h, c.v);
        EXPECT_DOUBLE_EQ(image->pivotX(), c.pivotX);
        EXPECT_DOUBLE_EQ(image->pivotY(), c.pivotY);
    }
    // Aligned images leave later plain images of the same texture with their pivot at 0.
    EXPECT_EQ(tree.service->textures().image("btn")->pivotX(), 0);
}

TEST_F(TextureAssetsTest, AMovieShowsTheNumberedFramesOfItsBaseInOrder) {
    loadUi(tree);
    TextureAssets& textures = tree.service->textures();
    const auto clip = textures.movie("walk", 24);
    // Three, not four: `walk_selected0001` is no numbered frame of `walk`.
    ASSERT_EQ(clip->numFrames(), 3);
    EXPECT_DOUBLE_EQ(clip->fps(), 24);
    EXPECT_EQ(clip->texture(), textures.getTexture("walk0001"));
    // Frames count from 0, so 2 is the last one, `walk0003`.
    clip->setCurrentFrame(2);
    EXPECT_EQ(clip->texture(), textures.getTexture("walk0003"));

    // An unknown base still gives a clip with one frame, so callers need no null check, and it
    // logs one critical line.
    EXPECT_EQ(textures.movie("nothing", 24)->numFrames(), 1);
    EXPECT_EQ(tree.logs.count("CRITICAL"), 1);
}

TEST_F(TextureAssetsTest, RestoreCallbacksGetTheirTextureAfterALostRenderer) {
    loadUi(tree);
    TextureAssets& textures = tree.service->textures();
    std::vector<gpu::SubTexture> handed;
    const auto key =
        textures.autoRestoreCallback("btn", [&](const gpu::SubTexture& t) { handed.push_back(t); });
    tree.device->restore();
    // One entry after one restore, so registering alone did not call the callback. It writes to
    // the local `handed` and must be removed before that goes away.
    ASSERT_EQ(handed.size(), 1u);
    EXPECT_EQ(handed[0], textures.getTexture("btn"));

    textures.removeAutoRestoreCallback(key);
    tree.device->restore();
    EXPECT_EQ(handed.size(), 1u);
}

// A page keeps no copy of its pixels: a lost renderer reads its file again, also for a page
// filled again after its group was loaded again. A page file gone by then is one critical line
// and leaves that page empty; the app goes on.
TEST_F(TextureAssetsTest, ALostRendererReadsEachPageFromItsFileAgain) {
    loadUi(tree);
    TextureAssets& textures = tree.service->textures();
    const auto image = textures.image("btn");
    ASSERT_EQ(drawnPixel(tree, *image, 1, 1), 0xFFFF0000u);
    SDL_Event reset{};
    reset.type = SDL_RENDER_DEVICE_RESET;

    // Same size but blue, so the regions still fit and the colour tells a fresh read of the file
    // from pixels kept in memory.
    tree.writePng("gfx/atlas/default_0.png", 16, 8, 0xFF0000FF);
    ASSERT_TRUE(tree.device->handleEvent(reset));
    EXPECT_EQ(drawnPixel(tree, *image, 1, 1), 0xFF0000FFu);

    tree.loader().unload("UI");
    loadUi(tree);
    // The file turns yellow only after the reload, so the yellow pixel below can come only from
    // the restore.
    tree.writePng("gfx/atlas/default_0.png", 16, 8, 0xFFFFFF00);
    ASSERT_TRUE(tree.device->handleEvent(reset));
    EXPECT_EQ(drawnPixel(tree, *image, 1, 1), 0xFFFFFF00u);
    EXPECT_EQ(tree.logs.count("CRITICAL"), 0);

    std::filesystem::remove(tree.path("gfx/atlas/default_0.png"));
    ASSERT_TRUE(tree.device->handleEvent(reset));
    EXPECT_EQ(tree.logs.count("CRITICAL"), 1);
    EXPECT_TRUE(tree.logs.contains("Atlas page could not be restored: " +
                                   tree.path("gfx/atlas/default_0.png")));
    EXPECT_TRUE(image->texture().page()->isReleased());
    EXPECT_EQ(drawnPixel(tree, *image, 1, 1), 0xFF000000u);
    // The group is still loaded, so the name stays known although its page is empty.
    EXPECT_TRUE(textures.hasTexture("btn"));
}

} // namespace
} // namespace assets
