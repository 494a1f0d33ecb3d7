#include "framework/skyframe/Sprite.h"
#include "framework/skyframe/NativeOverlay.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>

namespace {

using framework::NativeOverlay;
using framework::Sprite;

// What the renderer sees: the values the sprite stores in native units.
const native::DisplayObject& stored(const Sprite& sprite) {
    return sprite;
}

// A sprite showing a 40 x 20 rectangle at its origin.
std::shared_ptr<Sprite> boxSprite() {
    auto sprite = std::make_shared<Sprite>();
    sprite->graphics().beginFill(0xFF0000);
    sprite->graphics().drawRect(0, 0, 40, 20);
    sprite->graphics().endFill();
    return sprite;
}

// Stage 1024 x 768 over a viewport of 2048 x 3072 device pixels: factors 0.5 and 0.25.
std::shared_ptr<NativeOverlay> overlay() {
    return std::make_shared<NativeOverlay>(native::Rectangle{0, 0, 2048, 3072}, 1024, 768);
}

TEST(Sprite, WithTheFactorOneReadsBackEveryValueAsAPlainSprite) {
    auto sprite = boxSprite();
    sprite->setPosition(12.5, -3);
    sprite->setScaleX(2);
    sprite->setScaleY(0.5);
    EXPECT_DOUBLE_EQ(sprite->x(), 12.5);
    EXPECT_DOUBLE_EQ(sprite->y(), -3);
    EXPECT_DOUBLE_EQ(sprite->scaleX(), 2);
    EXPECT_DOUBLE_EQ(sprite->scaleY(), 0.5);
    EXPECT_DOUBLE_EQ(sprite->width(), 80);
    EXPECT_DOUBLE_EQ(sprite->height(), 10);
    EXPECT_DOUBLE_EQ(stored(*sprite).x(), 12.5);
    EXPECT_DOUBLE_EQ(stored(*sprite).scaleX(), 2);
    sprite->setWidth(20);
    sprite->setHeight(60);
    EXPECT_DOUBLE_EQ(sprite->width(), 20);
    EXPECT_DOUBLE_EQ(sprite->scaleX(), 0.5);
    EXPECT_DOUBLE_EQ(sprite->height(), 60);
    EXPECT_DOUBLE_EQ(sprite->scaleY(), 3);
}

TEST(Sprite, AddedUnderAParentTakesItsFactorsOnceAndReadsBackWhatWasSet) {
    auto parent = overlay();
    auto child = boxSprite();
    child->setScaleX(2);
    child->setPosition(100, 40);
    parent->addChild(child);

    EXPECT_DOUBLE_EQ(stored(*child).scaleX(), 1);
    EXPECT_DOUBLE_EQ(child->scaleX(), 2);
    EXPECT_DOUBLE_EQ(stored(*child).scaleY(), 0.25); // a scale of 1 becomes the factor
    EXPECT_DOUBLE_EQ(child->scaleY(), 1);
    EXPECT_DOUBLE_EQ(stored(*child).x(), 50);
    EXPECT_DOUBLE_EQ(stored(*child).y(), 10);
    EXPECT_DOUBLE_EQ(child->x(), 100);
    EXPECT_DOUBLE_EQ(child->y(), 40);
    EXPECT_DOUBLE_EQ(child->width(), 80);
    EXPECT_DOUBLE_EQ(child->stageWidth(), 1024);
    EXPECT_DOUBLE_EQ(child->stageHeight(), 768);

    // Values set afterwards go through the factor as well.
    child->setPosition(8, 8);
    child->setScale(4);
    child->setWidth(40);
    EXPECT_DOUBLE_EQ(stored(*child).x(), 4);
    EXPECT_DOUBLE_EQ(stored(*child).y(), 2);
    EXPECT_DOUBLE_EQ(child->scaleY(), 4);
    EXPECT_DOUBLE_EQ(child->scaleX(), 1);
    EXPECT_DOUBLE_EQ(child->width(), 40);
}

TEST(Sprite, AddedAgainOrMovedBetweenParentsNeverConvertsTwice) {
    auto first = overlay();
    auto second = std::make_shared<Sprite>();
    first->addChild(second); // `second` now has the overlay's factors too
    auto child = std::make_shared<Sprite>();
    child->setScaleX(2);
    child->setX(100);

    first->addChild(child);
    first->addChildAt(child, 0);
    second->addChild(child);
    first->addChild(child);

    EXPECT_DOUBLE_EQ(child->scaleX(), 2);
    EXPECT_DOUBLE_EQ(child->x(), 100);
    EXPECT_DOUBLE_EQ(stored(*child).scaleX(), 1);
    EXPECT_DOUBLE_EQ(stored(*child).x(), 50);

    // Back under a parent of factor 1, the native values are the stage values again.
    auto plain = std::make_shared<Sprite>();
    plain->addChild(child);
    EXPECT_DOUBLE_EQ(stored(*child).scaleX(), 2);
    EXPECT_DOUBLE_EQ(child->x(), 100);
    EXPECT_DOUBLE_EQ(child->stageWidth(), 0);
}

TEST(Sprite, AnAncestorOfferedAsAChildKeepsItsOwnUnits) {
    auto top = overlay();
    auto child = std::make_shared<Sprite>();
    top->addChild(child);
    auto plain = std::make_shared<Sprite>();
    plain->addChild(child); // `child` leaves `top`, which is no ancestor of it any more
    top->addChild(plain);   // `plain` takes the factors; `child` keeps those it has
    child->addChild(top);   // refused by the display list: `top` is an ancestor

    top->setX(10);
    EXPECT_DOUBLE_EQ(stored(*top).x(), 5);
    EXPECT_EQ(child->numChildren(), 0);
}

TEST(Sprite, LeavesAnEmptySpriteOrANonFiniteSizeAlone) {
    auto empty = std::make_shared<Sprite>();
    empty->setWidth(50);
    EXPECT_DOUBLE_EQ(empty->scaleX(), 1);
    EXPECT_DOUBLE_EQ(empty->width(), 0);

    auto box = boxSprite();
    box->setHeight(std::numeric_limits<double>::quiet_NaN());
    box->setWidth(std::numeric_limits<double>::infinity());
    EXPECT_DOUBLE_EQ(box->scaleX(), 1);
    EXPECT_DOUBLE_EQ(box->scaleY(), 1);
}

TEST(NativeOverlay, HasStageUnitsPerDevicePixelAsItsFactor) {
    struct Case {
        double stage, viewport, factor;
    };
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const Case cases[] = {
        {1024, 2048, 0.5},
        {1024, 1024, 1},
        {1024, 512, 2},
        // Sizes not laid out yet give 1, never a zero or infinite factor.
        {1024, 0, 1},
        {0, 2048, 1},
        {-5, 100, 1},
        {nan, 100, 1},
        {1024, nan, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.stage << " over " << c.viewport);
        EXPECT_DOUBLE_EQ(NativeOverlay::factorFor(c.stage, c.viewport), c.factor);
    }
}

TEST(NativeOverlay, IsAddedOnTopOfTheContainerItIsCreatedIn) {
    native::Sprite container;
    container.addChild(std::make_shared<native::Sprite>());
    auto overlay = NativeOverlay::createIn(container, {0, 0, 2048, 1536}, 1024, 768);

    EXPECT_EQ(container.getChildIndex(*overlay), 1);
    EXPECT_DOUBLE_EQ(overlay->stageWidth(), 1024);
    EXPECT_DOUBLE_EQ(overlay->stageHeight(), 768);
    overlay->setPosition(10, 10);
    EXPECT_DOUBLE_EQ(stored(*overlay).x(), 5);
    EXPECT_DOUBLE_EQ(stored(*overlay).y(), 5);
}

} // namespace
