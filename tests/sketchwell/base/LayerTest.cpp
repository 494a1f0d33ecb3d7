/*
 * Checks single layers and a short chain of them by painting their bitmaps, giving them live
 * shapes and comparing the pixels that result. A layer keeps painted pixels in a bitmap and live
 * content in a container above it: drawing bakes the live content into the bitmap, while erasing
 * uses it as the shape to take away. Some tests read the stored bitmap, others render the layer,
 * because fading, hiding and clipping change what is shown and not what is stored.
 */
#include "sketchwell/base/Layer.h"

#include "tests/sketchwell/Painting.h"

#include "platform/native/Shape.h"

#include <gtest/gtest.h>

namespace sketchwell {
namespace {

using native::Rectangle;
using native::Shape;
using testkit::alphaAt;
using testkit::alphaPicture;
using testkit::isBlank;
using testkit::rendered;
using testkit::rgbAt;

constexpr Rectangle VIEWPORT{0, 0, 8, 8};
constexpr uint32_t RED = 0xFFFF0000;

std::shared_ptr<Layer> paintedLayer(uint32_t argb = RED) {
    auto layer = std::make_shared<Layer>(VIEWPORT);
    layer->bitmapData()->fillRect({0, 0, 8, 8}, argb);
    return layer;
}

// Filled rectangles as live content, in one shape.
std::shared_ptr<Shape> rects(std::initializer_list<Rectangle> list, uint32_t rgb = 0xFFFFFF) {
    auto shape = std::make_shared<Shape>();
    // The fill is fully opaque, so partial cover comes only from the edges: a rectangle half a
    // pixel wide covers its column by half.
    shape->graphics().beginFill(rgb, 1);
    for (const Rectangle& r : list) {
        shape->graphics().drawRect(r.x, r.y, r.width, r.height);
    }
    shape->graphics().endFill();
    return shape;
}

TEST(Layer, StartsTransparentWithTheViewportsSize) {
    const Layer layer(Rectangle{5, 7, 12, 9});
    ASSERT_NE(layer.bitmapData(), nullptr);
    EXPECT_EQ(layer.bitmapData()->width(), 12);
    EXPECT_EQ(layer.bitmapData()->height(), 9);
    EXPECT_TRUE(isBlank(*layer.bitmapData()));
    EXPECT_FALSE(layer.mouseEnabled());
}

TEST(Layer, DrawBakesTheLiveContentAndKeepsIt) {
    Layer layer(VIEWPORT);
    const auto content = rects({{2, 2, 4, 2}}, 0x00FF00);
    layer.enterEditMode(content);
    const native::ColorTransform blue = native::ColorTransform::tint(0x0000FF);
    layer.draw(nullptr, &blue);

    EXPECT_EQ(alphaPicture(*layer.bitmapData()), (std::vector<std::string>{
                                                     "........",
                                                     "........",
                                                     "..####..",
                                                     "..####..",
                                                     "........",
                                                     "........",
                                                     "........",
                                                     "........",
                                                 }));
    EXPECT_EQ(rgbAt(*layer.bitmapData(), 3, 3), 0x0000FFu);
    EXPECT_EQ(content->parent(), &layer.graphicContainer());
}

TEST(Layer, ALockedLayerKeepsItsPixels) {
    struct Case {
        const char* name;
        void (*act)(Layer&);
    };
    const Case cases[] = {
        {"draw", [](Layer& l) { l.draw(); }},
        {"clear", [](Layer& l) { l.clear(); }},
        {"erase", [](Layer& l) { l.erase(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto layer = paintedLayer(0xFF00FF00);
        layer->enterEditMode(rects({{0, 0, 8, 8}}, 0xFF0000));
        layer->setLocked(true);
        // Clearing puts a new bitmap in place, so the same pointer afterwards shows that the lock
        // stopped it. Without the lock, drawing would turn the diagonal pixels red and erasing
        // would empty them.
        const auto before = layer->bitmapData();
        c.act(*layer);
        EXPECT_EQ(layer->bitmapData(), before);
        for (int i = 0; i < 8; ++i) {
            EXPECT_EQ(layer->bitmapData()->getPixel32(i, i), 0xFF00FF00u);
        }
    }
}

TEST(Layer, EraseTakesAlphaInProportionToCoverInsideTheFullyCoveredBounds) {
    // Columns 0-2 and 5-6 covered fully, column 3 half, column 4 not at all, column 7 half but
    // outside the bounds of the fully covered pixels.
    auto layer = paintedLayer();
    // The fully covered pixels span columns 0 to 6. Inside that span alpha falls with cover:
    // column 3 drops from 255 to about 128, and column 4, with no cover, stays opaque. Column 7
    // lies outside and keeps its alpha although it is half covered.
    layer->enterEditMode(rects({{0, 0, 3, 8}, {3, 0, 0.5, 8}, {5, 0, 2, 8}, {7, 0, 0.5, 8}}));
    layer->erase();

    const std::string row = "...+#..#";
    EXPECT_EQ(alphaPicture(*layer->bitmapData()), std::vector<std::string>(8, row));
    EXPECT_NEAR(double(alphaAt(*layer->bitmapData(), 3, 4)), 128.0, 16.0);
    EXPECT_EQ(rgbAt(*layer->bitmapData(), 3, 4), 0xFF0000u);
}

TEST(Layer, EraseWithoutAFullyCoveredPixelChangesNothing) {
    auto layer = paintedLayer();
    // One strip covers half of each pixel it touches and the other rectangle a quarter of one, so
    // there are no bounds to erase in.
    layer->enterEditMode(rects({{2, 0, 0.5, 8}, {5, 3, 0.5, 0.5}}));
    layer->erase();
    EXPECT_EQ(alphaPicture(*layer->bitmapData()), std::vector<std::string>(8, "########"));
}

TEST(Layer, EraseSparesLockedAndDisposedLayersAndGoesOnBelowThem) {
    auto top = paintedLayer();
    auto locked = paintedLayer();
    auto disposed = paintedLayer();
    auto bottom = paintedLayer();
    top->layerBelow = locked;
    locked->layerBelow = disposed;
    disposed->layerBelow = bottom;
    locked->setLocked(true);
    // A disposed layer must keep its link to the next one, or the walk down would stop here and
    // the bottom layer would stay whole.
    disposed->dispose();
    // The lock protects only the top layer's own pixels; its live content still serves as the
    // shape that is erased from the layers below.
    top->setLocked(true);

    top->enterEditMode(rects({{2, 2, 4, 4}}));
    top->erase();

    const std::vector<std::string> erased = {
        "########", "########", "##....##", "##....##",
        "##....##", "##....##", "########", "########",
    };
    EXPECT_EQ(alphaPicture(*top->bitmapData()), std::vector<std::string>(8, "########"));
    EXPECT_EQ(alphaPicture(*locked->bitmapData()), std::vector<std::string>(8, "########"));
    EXPECT_EQ(alphaPicture(*bottom->bitmapData()), erased);
}

// A scratch kept from erase to erase still holds the last erase's pixels, and more room than
// is needed: what an erase leaves must not depend on either.
TEST(Layer, EraseThroughAKeptScratchGivesThePixelsOfAFreshOne) {
    auto kept = native::BitmapData::create(20, 20, true, 0);
    kept->fillRect({0, 0, 20, 20}, 0xFF000000);
    auto withKept = paintedLayer();
    // The source ignores the size asked for and hands back the same oversized bitmap each time. It
    // returns a plain pointer, so kept must stay alive while the layer erases.
    withKept->setEraseScratchSource([&kept](int, int) { return kept.get(); });
    auto withOwn = paintedLayer();
    const Rectangle tips[] = {{1, 1, 3.5, 2}, {4, 3.25, 3, 4}, {0, 6, 8, 1.5}};
    for (const Rectangle& tip : tips) {
        for (const auto& layer : {withKept, withOwn}) {
            // The second rectangle is half a pixel high and lies above the tip, so it adds partial
            // cover without fully covering a pixel, outside the bounds the tip gives.
            const auto content = rects({tip, {tip.x + 0.5, tip.y - 1, 1, 0.5}});
            layer->enterEditMode(content);
            layer->erase();
            layer->exitEditMode(*content);
        }
        for (int y = 0; y < 8; ++y) {
            for (int x = 0; x < 8; ++x) {
                ASSERT_EQ(withKept->bitmapData()->getPixel32(x, y),
                          withOwn->bitmapData()->getPixel32(x, y))
                    << x << "," << y;
            }
        }
    }
    // Guards against the two layers agreeing merely because neither was erased.
    EXPECT_NE(alphaPicture(*withOwn->bitmapData()), std::vector<std::string>(8, "########"));
}

// Clearing wipes the old memory for the fresh bitmap: the old one is released for whoever holds
// it, and the fresh one is blank with nothing in its change log.
TEST(Layer, ClearReleasesTheOldBitmapAndStartsBlankOnItsMemory) {
    auto layer = paintedLayer();
    const auto old = layer->bitmapData();
    const uint32_t* memory = old->pixels();
    layer->clear();
    EXPECT_TRUE(old->isDisposed());
    EXPECT_EQ(layer->bitmapData()->pixels(), memory);
    EXPECT_TRUE(isBlank(*layer->bitmapData()));
    EXPECT_EQ(layer->bitmapData()->version(), 0u);

    Layer tinted(VIEWPORT, native::PixelSnapping::Auto, true, 0x40FFFFFF);
    // A layer made with a fill colour is cleared back to that colour, not to transparent.
    tinted.clear();
    EXPECT_EQ(tinted.bitmapData()->getPixel32(7, 7), 0x40FFFFFFu);
}

TEST(Layer, AlphaFadesThePaintedPixelsButNotTheLiveContent) {
    auto layer = paintedLayer();
    layer->enterEditMode(rects({{0, 0, 4, 8}}, 0x0000FF));
    layer->setAlpha(0.5);
    EXPECT_DOUBLE_EQ(layer->alpha(), 0.5);

    const auto shown = rendered(*layer, 8, 8);
    // The opaque blue shape hides the faded red under it; if the live content faded too, this
    // pixel would not be fully opaque blue. At x = 6 only the bitmap shows, at 0.5 * 255, about
    // 128.
    EXPECT_EQ(shown->getPixel32(1, 1), 0xFF0000FFu);
    EXPECT_NEAR(double(alphaAt(*shown, 6, 1)), 128.0, 2.0);

    native::DisplayObject& asDisplayObject = *layer;
    // Setting alpha through the base class must also fade the bitmap alone: 0.25 * 255 is about
    // 64, and the blue stays opaque.
    asDisplayObject.setAlpha(0.25);
    EXPECT_DOUBLE_EQ(asDisplayObject.alpha(), 0.25);
    const auto faded = rendered(*layer, 8, 8);
    EXPECT_EQ(faded->getPixel32(1, 1), 0xFF0000FFu);
    EXPECT_NEAR(double(alphaAt(*faded, 6, 1)), 64.0, 2.0);
}

TEST(Layer, AnInteractiveLayerHidesItsBitmapUntilSwitchedBack) {
    auto layer = paintedLayer();
    layer->enterEditMode(rects({{0, 0, 2, 2}}, 0x0000FF));

    layer->setInteractive(true);
    EXPECT_TRUE(layer->mouseEnabled());
    // Row 4 lies below the live square, so it is empty only because the bitmap is hidden. The red
    // that returns at (4, 4) later shows that the pixels were kept.
    EXPECT_EQ(alphaPicture(*rendered(*layer, 8, 8))[4], "........");
    EXPECT_EQ(rendered(*layer, 8, 8)->getPixel32(0, 0), 0xFF0000FFu);

    layer->setInteractive(false);
    EXPECT_FALSE(layer->mouseEnabled());
    const auto shown = rendered(*layer, 8, 8);
    EXPECT_EQ(shown->getPixel32(0, 0), 0xFF0000FFu);
    EXPECT_EQ(shown->getPixel32(4, 4), RED);
}

TEST(Layer, InheritModeMovesAPrivateCopyAndBakesItOnExit) {
    Layer layer(VIEWPORT);
    auto picture = native::BitmapData::create(2, 2, true, 0xFF00FF00);
    native::Bitmap view(picture);
    view.setPosition(3, 3);

    // The view's position becomes the centre of the copy: a 2 by 2 picture at (3, 3) starts with
    // its corner at (2, 2), and move(3, -2) takes it to (5, 0), where leaving the mode bakes it.
    layer.enterInheritMode(view);
    picture->fillRect({0, 0, 2, 2}, 0xFFFF0000); // the layer's copy does not follow
    const auto ignored = rects({{0, 0, 8, 8}});
    layer.enterEditMode(ignored);
    EXPECT_EQ(ignored->parent(), nullptr);

    // Neither drawing nor entering move mode bakes the inherited picture; the bitmap stays blank
    // until the exit.
    layer.draw();
    layer.enterMoveMode();
    EXPECT_TRUE(isBlank(*layer.bitmapData()));

    layer.move(3, -2);
    layer.exitInheritedGraphicMode();
    EXPECT_EQ(alphaPicture(*layer.bitmapData()), (std::vector<std::string>{
                                                     ".....##.",
                                                     ".....##.",
                                                     "........",
                                                     "........",
                                                     "........",
                                                     "........",
                                                     "........",
                                                     "........",
                                                 }));
    EXPECT_EQ(rgbAt(*layer.bitmapData(), 5, 1), 0x00FF00u);
    EXPECT_EQ(layer.graphicContainer().numChildren(), 0);

    layer.enterEditMode(ignored);
    EXPECT_EQ(ignored->parent(), &layer.graphicContainer());
}

TEST(Layer, InheritModeClipsWhatTheLayerShowsToTheViewport) {
    auto layer = std::make_shared<Layer>(VIEWPORT);
    auto picture = native::BitmapData::create(4, 4, true, 0xFF00FF00);
    native::Bitmap view(picture);
    // Centred on (8, 4), the 4 by 4 copy covers columns 6 to 9 and so crosses the viewport's right
    // edge at 8. The render is 12 pixels wide, which leaves room to see that nothing shows past
    // that edge.
    view.setPosition(8, 4);
    layer->enterInheritMode(view);
    native::Sprite parent;
    parent.addChild(layer);

    const auto shown = rendered(parent, 12, 8);
    EXPECT_EQ(alphaAt(*shown, 7, 4), 255u);
    EXPECT_EQ(alphaAt(*shown, 8, 4), 0u);
}

TEST(Layer, DisposeDetachesTheContentAndLeavesEveryCallHarmless) {
    auto layer = paintedLayer();
    const auto content = rects({{0, 0, 8, 8}});
    layer->enterEditMode(content);
    layer->dispose();

    EXPECT_TRUE(layer->disposed());
    EXPECT_EQ(layer->bitmapData(), nullptr);
    EXPECT_EQ(content->parent(), nullptr);

    native::Bitmap picture(native::BitmapData::create(2, 2));
    // Disposing gave the content back without a parent, and entering edit mode again must not take
    // it.
    layer->enterEditMode(content);
    layer->draw();
    layer->erase();
    layer->clear();
    layer->enterInheritMode(picture);
    layer->enterMoveMode();
    layer->move(1, 1);
    layer->exitInheritedGraphicMode();
    layer->setAlpha(0.3);
    layer->setInteractive(true);
    layer->setGraphicContainerVisibility(false);
    layer->dispose();

    EXPECT_EQ(content->parent(), nullptr);
    EXPECT_EQ(layer->bitmapData(), nullptr);
    // Setters are ignored as well: the true passed above was not stored.
    EXPECT_FALSE(layer->interactive());
}

} // namespace
} // namespace sketchwell
