// Frames that redraw only their changed area come out as the same pixels as whole frames: each
// scene is built twice, once in a framework drawing changed areas frame after frame, once in one
// drawing every frame whole, and every frame of the two is compared pixel for pixel.

#include "SceneFixture.h"

#include "platform/gpu/Image.h"
#include "platform/gpu/Quad.h"
#include "platform/gpu/Sprite.h"
#include "platform/native/Shape.h"
#include "platform/native/Stage.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace gpu {
namespace {

using testkit::Scene;

// The window's size in pixels, 6144 in all, which is the count a frame must stay below to pass as
// partial. The stage shown in it may have another size.
constexpr int WIDTH = 96;
constexpr int HEIGHT = 64;

std::shared_ptr<Quad> quad(double x, double y, double w, double h, uint32_t rgb) {
    auto q = std::make_shared<Quad>(w, h, rgb);
    q->setPosition(x, y);
    return q;
}

// A scene's changes, one a frame.
using Steps = std::vector<std::function<void()>>;
using Build = Steps (*)(Skyframe&, const Atlas&);

// The name must be one the atlas holds, since the lookup is dereferenced at once.
std::shared_ptr<Image> image(const Atlas& atlas, const char* name, double x, double y) {
    auto made = std::make_shared<Image>(*atlas.getTexture(name));
    made->setPosition(x, y);
    return made;
}

// A background of images and bands, the same in every scene.
void addBackdrop(Stage& stage, const Atlas& atlas) {
    stage.setColor(0x406080);
    stage.addChild(quad(0, 20, WIDTH, 12, 0xE0C040));
    for (int i = 0; i < 5; ++i) {
        // The corners stand at x 4, 22, 40, 58 and 76, by turns at y 4 and 34, so that changes in
        // different places have some picture beneath them to restore.
        stage.addChild(image(atlas, "corner", 4 + i * 18, 4 + (i % 2) * 30));
    }
    // A translucent quad shows up pixels that are drawn over without being restored first: blended
    // twice, an alpha of 0.4 covers like 1 - 0.6 × 0.6 = 0.64.
    auto faded = quad(30, 10, 40, 40, 0x20A020);
    faded->setAlpha(0.4);
    stage.addChild(faded);
}

// The fractional position puts edges between pixels. At (120, 50) the sprite is wholly off the
// stage, so that frame has only old bounds to repair, and the next has only new ones to draw.
Steps movingSprite(Skyframe& skyframe, const Atlas& atlas) {
    auto sprite = std::make_shared<Sprite>();
    sprite->addChild(image(atlas, "corner", 0, 0));
    sprite->addChild(quad(10, 10, 8, 8, 0xFF00FF));
    sprite->setPosition(2, 40);
    skyframe.stage().addChild(sprite);
    // The steps run after this function has returned, so they capture the shared pointers by value
    // and keep the objects alive.
    return {[=] { sprite->setPosition(9, 37); },   [=] { sprite->setPosition(23.5, 30.25); },
            [=] { sprite->setPosition(50, 12); },  [=] { sprite->setPosition(80, 50); },
            [=] { sprite->setPosition(120, 50); }, [=] { sprite->setPosition(-6, -6); }};
}

// At alpha 0 and when invisible the image leaves nothing to draw, yet the area it covered must be
// filled with what lies beneath it; the step after each brings it back.
Steps alphaChange(Skyframe& skyframe, const Atlas& atlas) {
    auto top = image(atlas, "corner", 20, 14);
    top->setScale(2);
    skyframe.stage().addChild(top);
    return {[=] { top->setAlpha(0.5); }, [=] { top->setAlpha(0); }, [=] { top->setAlpha(0.8); },
            [=] { top->setVisible(false); }, [=] { top->setVisible(true); }};
}

Steps removedChild(Skyframe& skyframe, const Atlas& atlas) {
    auto group = std::make_shared<Sprite>();
    auto first = image(atlas, "corner", 10, 10);
    auto second = quad(20, 16, 20, 12, 0xFF8000);
    group->addChild(first);
    group->addChild(second);
    skyframe.stage().addChild(group);
    // A removed child's old bounds must be redrawn although it has left the tree. Removing and
    // adding the first child leaves it on top, so setChildIndex changes just the drawing order and
    // no bounds. The last step captures the framework by reference, as a plain [=] would copy it.
    return {[=] { group->removeChild(*first); },
            [=] { group->addChild(first); },
            [=] { group->setChildIndex(*second, 1); },
            [=] { first->setPosition(60, 30); },
            [=] { group->removeChildren(); },
            [&skyframe, group] { skyframe.stage().removeChild(*group); }};
}

// A list scrolled inside two clips, the inner one moving too.
Steps nestedClip(Skyframe& skyframe, const Atlas& atlas) {
    // On the stage the outer clip spans x 10 to 70 and y 8 to 52, the inner one x 20 to 60 and y
    // 14 to 44. The six rows are taller than the inner clip, so scrolling brings new ones into
    // view.
    auto outer = std::make_shared<Sprite>();
    outer->setClipRect(Rectangle{10, 8, 60, 44});
    auto inner = std::make_shared<Sprite>();
    inner->setClipRect(Rectangle{0, 0, 40, 30});
    inner->setPosition(20, 14);
    auto list = std::make_shared<Sprite>();
    for (int i = 0; i < 6; ++i) {
        list->addChild(image(atlas, "corner", 2, i * 14));
        // The XOR gives each row its own colour, 0x20DFDF for row 1, so a row drawn in another's
        // place shows as a difference.
        list->addChild(quad(20, i * 14 + 3, 16, 8, 0x00FFFF ^ uint32_t(i * 0x202020)));
    }
    inner->addChild(list);
    outer->addChild(inner);
    skyframe.stage().addChild(outer);
    // Moving the inner clip to x 40 makes it span 40 to 80, so the outer one cuts it at 70. The
    // last step shrinks it to 45 to 65, and the strips it uncovers must be redrawn though the list
    // has not moved.
    return {[=] { list->setY(-5); }, [=] { list->setY(-17.5); }, [=] { inner->setX(40); },
            [=] { list->setY(-40); },
            [=] {
                inner->setClipRect(Rectangle{5, 5, 20, 20});
            }};
}

// The native layer's damage over and under GPU objects: a native square moves over a GPU image
// and a GPU image moves under a half-transparent native band.
Steps overlayDamage(Skyframe& skyframe, const Atlas& atlas) {
    auto gpuImage = image(atlas, "corner", 40, 20);
    skyframe.stage().addChild(gpuImage);
    // Both native shapes are translucent, so a change in one layer involves the other: GPU pixels
    // under a moved shape are needed again, and the band must be blended anew over a GPU image
    // that moves beneath it.
    native::Stage& nativeStage = skyframe.nativeOverlay().stage();
    auto band = std::make_shared<native::Shape>();
    band->graphics().beginFill(0xFFFFFF, 0.5);
    band->graphics().drawRect(0, 0, WIDTH, 10);
    band->setY(24);
    nativeStage.addChild(band);
    auto square = std::make_shared<native::Shape>();
    square->graphics().beginFill(0xFF0000, 0.7);
    square->graphics().drawRect(0, 0, 12, 12);
    square->setPosition(4, 4);
    nativeStage.addChild(square);
    return {[=] { square->setPosition(38, 18); }, [=] { gpuImage->setX(60); },
            [=] { square->setPosition(70, 40); }, [=] { band->setY(30); },
            [=] { gpuImage->setPosition(10, 28); }};
}

// Turned, scaled and tinted images, and a flattened sprite whose child changes.
Steps turnsAndCaches(Skyframe& skyframe, const Atlas& atlas) {
    auto turned = image(atlas, "corner", 30, 30);
    // The image turns about its own point (8, 8), which stays at (30, 30). Its bounds change with
    // the angle, so the redrawn area has to take in both the old and the new ones.
    turned->setPivot(8, 8);
    turned->setRotation(30);
    skyframe.stage().addChild(turned);
    auto flat = std::make_shared<Sprite>();
    auto inside = quad(0, 0, 12, 12, 0x0000FF);
    flat->addChild(inside);
    flat->addChild(quad(6, 6, 12, 12, 0xFF0000));
    flat->setPosition(60, 8);
    flat->setAlpha(0.6);
    // The child changes colour while the sprite is flattened and changes size after it is
    // unflattened, so both states and the switch between them are compared.
    flat->flatten();
    skyframe.stage().addChild(flat);
    return {[=] { turned->setRotation(75); },    [=] { inside->setColor(0x00FF00); },
            [=] { turned->setColor(0x80FF80); }, [=] { flat->setX(52); },
            [=] { flat->unflatten(); },          [=] { inside->setSize(16, 4); }};
}

// Counts each differing pixel but names only the first in reading order, so a bad frame gives one
// message and not thousands. Without a difference the point stays at (-1, -1).
void expectSamePixels(const native::BitmapData& drawn, const native::BitmapData& whole,
                      const std::string& what) {
    int differing = 0;
    int firstX = -1, firstY = -1;
    for (int y = 0; y < HEIGHT; ++y) {
        for (int x = 0; x < WIDTH; ++x) {
            if (drawn.getPixel32(x, y) != whole.getPixel32(x, y)) {
                if (differing++ == 0) {
                    firstX = x, firstY = y;
                }
            }
        }
    }
    EXPECT_EQ(differing, 0) << what << ": first at (" << firstX << ", " << firstY << ")";
}

int64_t pixelsDrawn(const Skyframe& skyframe) {
    int64_t pixels = 0;
    for (const IntRect& r : skyframe.drawnArea()) {
        // The cast comes before the product, so it is computed in 64 bits. Rectangles that overlap
        // would count twice.
        pixels += int64_t(r.width) * r.height;
    }
    return pixels;
}

struct Case {
    // Becomes the end of the test's name, so it must be unique and made of letters, digits and
    // underscores.
    const char* name;
    Build build;
};

class ChangedAreaScenes : public ::testing::TestWithParam<Case> {};

// Runs two copies of a scene in step, applying each change to both before comparing. A failed
// ASSERT leaves only this function, so the caller still goes on to its next stage size.
void expectSameFrames(Build build, int stageWidth, int stageHeight,
                      std::optional<IntRect> viewport = std::nullopt) {
    Scene partial(WIDTH, HEIGHT, stageWidth, stageHeight);
    Scene whole(WIDTH, HEIGHT, stageWidth, stageHeight);
    ASSERT_TRUE(partial.window.isReady()) << partial.window.error();
    ASSERT_TRUE(whole.window.isReady()) << whole.window.error();
    // Without this, whole frames could be compared with whole frames and prove nothing.
    ASSERT_TRUE(partial.skyframe->redrawsChangedArea());
    std::vector<Steps> steps;
    for (Scene* scene : {&partial, &whole}) {
        Skyframe& skyframe = *scene->skyframe;
        if (viewport) {
            skyframe.setViewport(*viewport);
        }
        // Each framework's own device makes the page, so neither scene draws from the other's
        // texture. The atlas ends with this turn of the loop while the images live on, so a
        // builder's steps must not refer to it.
        const TexturePtr page =
            skyframe.device().createTexture(*testkit::atlasPageBitmap()).valueOr(nullptr);
        ASSERT_NE(page, nullptr);
        const Atlas atlas = testkit::makeAtlas(page);
        addBackdrop(skyframe.stage(), atlas);
        steps.push_back(build(skyframe, atlas));
    }
    // Drawn before any change, so later frames have a finished picture to keep outside their
    // changed area.
    partial.skyframe->nextFrame(0);
    const auto first = whole.frame();
    expectSamePixels(*partial.window.readFrame(), *first, "the first frame");
    if (viewport) {
        // The viewport used here runs from (9, 5) to (81, 53), so both corners of the window lie
        // outside it and must be opaque black.
        EXPECT_EQ(first->getPixel32(0, 0), 0xFF000000) << "the letterbox";
        EXPECT_EQ(first->getPixel32(WIDTH - 1, HEIGHT - 1), 0xFF000000) << "the letterbox";
    }
    bool wasAnyFramePartial = false;
    for (size_t i = 0; i < steps[0].size(); ++i) {
        steps[0][i]();
        steps[1][i]();
        ASSERT_TRUE(partial.skyframe->nextFrame(0));
        wasAnyFramePartial = wasAnyFramePartial || pixelsDrawn(*partial.skyframe) < WIDTH * HEIGHT;
        expectSamePixels(*partial.window.readFrame(), *whole.frame(),
                         "after change " + std::to_string(i + 1));
    }
    // A step may redraw the whole window, but if each one did, the scene would say nothing about
    // changed areas.
    EXPECT_TRUE(wasAnyFramePartial);
}

// One stage unit a pixel, and a stage scaled into the window, so every image is a scaled quad
// that the clips of changed areas cut.
TEST_P(ChangedAreaScenes, DrawTheSamePixelsAsWholeFrames) {
    {
        SCOPED_TRACE("one unit a pixel");
        expectSameFrames(GetParam().build, WIDTH, HEIGHT);
    }
    {
        SCOPED_TRACE("scaled");
        // The scales are 96 / 67 ≈ 1.433 and 64 / 45 ≈ 1.422, so whole stage units mostly fall
        // between pixels.
        expectSameFrames(GetParam().build, 67, 45);
    }
    {
        SCOPED_TRACE("letterboxed");
        // The viewport keeps the stage's 3:2 shape at a scale of 0.75 and shifts it by (9, 5), so
        // changed areas need both the scale and the offset.
        expectSameFrames(GetParam().build, WIDTH, HEIGHT, IntRect{9, 5, 72, 48});
    }
}

INSTANTIATE_TEST_SUITE_P(
    Scenes, ChangedAreaScenes,
    ::testing::Values(Case{"MovingSprite", movingSprite}, Case{"AlphaChange", alphaChange},
                      Case{"RemovedChild", removedChild}, Case{"NestedClip", nestedClip},
                      Case{"OverlayDamage", overlayDamage}, Case{"TurnsAndCaches", turnsAndCaches}),
    [](const auto& param) { return std::string(param.param.name); });

// A frame draws only around what changed, and the whole window where the changed area is not
// known or is most of it.
TEST(ChangedArea, DrawsAroundWhatChangedAndTheWholeWindowWhereItMust) {
    Scene scene(WIDTH, HEIGHT);
    ASSERT_TRUE(scene.window.isReady()) << scene.window.error();
    Skyframe& skyframe = *scene.skyframe;
    auto small = quad(10, 10, 4, 4, 0xFF0000);
    skyframe.stage().addChild(small);
    skyframe.nextFrame(0);
    const std::vector<IntRect> whole{{0, 0, WIDTH, HEIGHT}};
    EXPECT_EQ(skyframe.drawnArea(), whole) << "the first frame";

    // The quad goes from x 10 to 14 over to 12 to 16, with y 10 to 14 throughout. Together that is
    // 6 × 4 from (10, 10), and a pixel on each side makes it 8 × 6 from (9, 9).
    small->setPosition(12, 10);
    skyframe.nextFrame(0);
    // Old and new bounds, a pixel of padding around them, merged as they lie together.
    EXPECT_EQ(skyframe.drawnArea(), (std::vector<IntRect>{{9, 9, 8, 6}}));

    // The cases run in order on one scene. The big move is a resize: at (12, 10) the quad then
    // shows 84 × 54 = 4536 of the 6144 pixels, about 74 %, which is enough for a whole frame.
    const struct {
        const char* change;
        std::function<void()> make;
    } wholeCases[] = {
        {"the stage colour", [&] { skyframe.stage().setColor(0x00FF00); }},
        {"an invalidation", [&] { skyframe.invalidate(); }},
        {"a big move", [&] { small->setSize(WIDTH, HEIGHT); }},
        {"a lost renderer", [&] { skyframe.device().restore(); }},
    };
    for (const auto& c : wholeCases) {
        SCOPED_TRACE(c.change);
        c.make();
        ASSERT_TRUE(skyframe.nextFrame(0));
        EXPECT_EQ(skyframe.drawnArea(), whole);
    }
    skyframe.setRedrawsChangedArea(false);
    skyframe.nextFrame(0);
    small->setSize(2, 2);
    skyframe.nextFrame(0);
    EXPECT_EQ(skyframe.drawnArea(), whole) << "drawing changed areas turned off";
}

} // namespace
} // namespace gpu
