// Whole frames of both display layers compared with golden PNGs (see GoldenImage.h).

#include "GoldenImage.h"
#include "SceneFixture.h"

#include "platform/gpu/Image.h"
#include "platform/gpu/Quad.h"
#include "platform/gpu/Sprite.h"
#include "platform/native/Sprite.h"
#include "platform/native/Stage.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace gpu {
namespace {

using testkit::Scene;

std::shared_ptr<Image> imageOf(const Atlas& atlas, const char* name, double x, double y) {
    auto image = std::make_shared<Image>(*atlas.getTexture(name));
    image->setPosition(x, y);
    return image;
}

std::shared_ptr<Quad> quad(double x, double y, double w, double h, uint32_t rgb) {
    auto q = std::make_shared<Quad>(w, h, rgb);
    q->setPosition(x, y);
    return q;
}

// Atlas images with pivots, a quarter turn, a mirror, a scale and a trimmed frame.
TEST(GoldenScene, DrawsAtlasImagesWithTheirTransforms) {
    Scene scene(96, 64);
    ASSERT_TRUE(scene.window.isReady()) << scene.window.error();
    Stage& stage = scene.skyframe->stage();
    stage.setColor(0x808080);
    const TexturePtr page =
        scene.skyframe->device().createTexture(*testkit::atlasPageBitmap()).valueOr(nullptr);
    ASSERT_NE(page, nullptr);
    const Atlas atlas = testkit::makeAtlas(page);

    stage.addChild(imageOf(atlas, "corner", 4, 4));
    auto turned = imageOf(atlas, "corner", 36, 12);
    turned->setPivot(8, 8);
    turned->setRotation(90);
    stage.addChild(turned);
    auto mirrored = imageOf(atlas, "corner", 52, 4);
    mirrored->setPivotX(16);
    mirrored->setScaleX(-1);
    stage.addChild(mirrored);
    auto upside = imageOf(atlas, "corner", 72, 4);
    upside->setScaleY(-1);
    upside->setPivotY(16);
    stage.addChild(upside);
    auto big = imageOf(atlas, "green", 4, 28);
    big->setScale(4);
    stage.addChild(big);
    // The frame is 16 × 16; only its middle 8 × 8 has pixels.
    auto trimmed = imageOf(atlas, "trimmed", 44, 36);
    EXPECT_EQ(trimmed->width(), 16);
    stage.addChild(trimmed);
    auto trimmedCentred = imageOf(atlas, "trimmed", 80, 48);
    trimmedCentred->setPivot(8, 8);
    trimmedCentred->setScale(2);
    stage.addChild(trimmedCentred);

    EXPECT_TRUE(testkit::matchesGolden(*scene.frame(), "atlas_transforms"));
}

// Builds, on a white stage of 96 × 48 units, three images sharing one white texture (tinted
// red, untinted, tinted green at half alpha) and the same two overlapping squares at alpha 0.5
// twice: as a plain sprite (each square fades on its own, red shows through blue) and flattened
// (the group fades as one, no red through blue). Everything lies on whole pixels, so every
// renderer draws the same picture.
void buildTintScene(Skyframe& skyframe) {
    Stage& stage = skyframe.stage();
    const TexturePtr white =
        skyframe.device().createSolidTexture(8, 8, 0xFFFFFFFF).valueOr(nullptr);
    ASSERT_NE(white, nullptr);
    auto red = std::make_shared<Image>(white);
    red->setColor(0xFF0000);
    auto plain = std::make_shared<Image>(white);
    auto green = std::make_shared<Image>(white);
    green->setColor(0x00FF00);
    green->setAlpha(0.5);
    double x = 4;
    for (const auto& image : {red, plain, green}) {
        image->setScale(2);
        image->setPosition(x, 4);
        stage.addChild(image);
        x += 20;
    }
    // The untinted one sits on a black band so that its white shows.
    stage.addChildAt(quad(22, 2, 20, 20, 0x000000), 0);

    for (bool isFlattened : {false, true}) {
        auto group = std::make_shared<Sprite>();
        group->addChild(quad(0, 0, 16, 16, 0xFF0000));
        group->addChild(quad(8, 4, 16, 16, 0x0000FF));
        group->setPosition(isFlattened ? 52 : 4, 26);
        group->setAlpha(0.5);
        if (isFlattened) {
            group->flatten();
        }
        stage.addChild(group);
    }
}

TEST(GoldenScene, TintsInVertexColoursAndFadesAFlattenedGroupAsOne) {
    Scene scene(96, 48);
    ASSERT_TRUE(scene.window.isReady()) << scene.window.error();
    buildTintScene(*scene.skyframe);
    EXPECT_TRUE(testkit::matchesGolden(*scene.frame(), "tint_and_group_alpha"));
}

// The same picture through the GL renderer and its premultiplied blend, where a display is
// there (run under Xvfb); skipped otherwise.
TEST(GoldenScene, TintsTheSameOnTheGlRenderer) {
    if (std::getenv("DISPLAY") == nullptr) {
        GTEST_SKIP() << "no display for the GL renderer";
    }
    testkit::HeadlessWindow window(96, 48, "x11", "opengl");
    if (!window.isReady()) {
        GTEST_SKIP() << "no GL renderer: " << window.error();
    }
    Skyframe skyframe(window.renderer(), {0, 0, 96, 48});
    if (skyframe.driverDescription().rfind("opengl", 0) != 0) {
        GTEST_SKIP() << "SDL fell back to " << skyframe.driverDescription();
    }
    ASSERT_TRUE(skyframe.device().isPremultipliedBlend());
    skyframe.initialize();
    skyframe.start();
    buildTintScene(skyframe);
    skyframe.render();
    EXPECT_TRUE(testkit::matchesGolden(*window.readFrame(), "tint_and_group_alpha_gl", 3));
}

// Nested clip rectangles (only their intersection shows the inner square) and a greyed group.
TEST(GoldenScene, ClipsNestedSpritesAndGreysAFilteredGroup) {
    Scene scene(96, 48);
    ASSERT_TRUE(scene.window.isReady()) << scene.window.error();
    Stage& stage = scene.skyframe->stage();
    stage.setColor(0xFFFFFF);

    auto outer = std::make_shared<Sprite>();
    outer->setPosition(4, 4);
    outer->setClipRect(Rectangle{0, 0, 24, 24});
    outer->addChild(quad(-8, -8, 40, 40, 0xFF0000));
    auto inner = std::make_shared<Sprite>();
    inner->setClipRect(Rectangle{12, 12, 24, 24});
    inner->addChild(quad(0, 0, 40, 40, 0x0000FF));
    outer->addChild(inner);
    stage.addChild(outer);

    auto greyed = std::make_shared<Sprite>();
    greyed->setPosition(52, 4);
    greyed->addChild(quad(0, 0, 16, 16, 0xFF0000));
    greyed->addChild(quad(16, 0, 16, 16, 0x00FF00));
    greyed->addChild(quad(0, 16, 32, 16, 0x0000FF));
    greyed->setFilter(ColorMatrix::saturation(-1));
    stage.addChild(greyed);

    EXPECT_TRUE(testkit::matchesGolden(*scene.frame(), "clip_and_filter"));
}

// The native layer lies over the GPU layer in the same stage units: a stage of 80 × 60 units
// in a 160 × 120 viewport, with a GPU square and a half-transparent native square crossing it.
TEST(GoldenScene, DrawsTheNativeLayerOverTheGpuLayerInStageUnits) {
    Scene scene(160, 120, 80, 60);
    ASSERT_TRUE(scene.window.isReady()) << scene.window.error();
    EXPECT_DOUBLE_EQ(scene.skyframe->contentScaleFactor(), 2.0);
    Stage& stage = scene.skyframe->stage();
    stage.setColor(0xFFFFFF);
    stage.addChild(quad(10, 10, 40, 30, 0x0000FF));

    auto square = std::make_shared<native::Sprite>();
    square->graphics().beginFill(0xFF0000, 0.5);
    square->graphics().drawRect(0, 0, 40, 30);
    square->setPosition(30, 20);
    scene.skyframe->nativeOverlay().stage().addChild(square);

    EXPECT_TRUE(testkit::matchesGolden(*scene.frame(), "native_over_gpu"));
}

} // namespace
} // namespace gpu
