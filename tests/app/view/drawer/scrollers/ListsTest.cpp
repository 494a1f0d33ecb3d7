/*
 * Drives the drawer's item lists and checks what they hold, how they look and what they report.
 * The brush and bucket lists fill themselves from their own tables on entering the stage, while
 * the art and sticker lists hold what a test adds to them. Payloads are read straight from the
 * list, and tints are read from the images inside an item's normal and selected skins. A test
 * makes its own rig and runs the renderer check before it uses the rig's textures, which can be
 * null.
 */
#include "app/view/components/ToggleCrossFaderButton.h"
#include "app/view/drawer/scrollers/ArtScroller.h"
#include "app/view/drawer/scrollers/BrushScroller.h"
#include "app/view/drawer/scrollers/BucketScroller.h"
#include "app/view/drawer/scrollers/ColouredBrush.h"
#include "app/view/drawer/scrollers/ColouredBucket.h"
#include "app/view/drawer/scrollers/StickerScroller.h"
#include "platform/gpu/Image.h"
#include "tests/app/view/drawer/scrollers/ListRig.h"
#include "tests/framework/LogCapture.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace app {
namespace {

using testkit::ListRig;

// The image `index` of an item's normal (or selected) skin.
const gpu::Image& imageOf(const ItemScroller& list, int item, int index, bool selected = false) {
    // The casts are to references, so an icon built from other display objects throws
    // std::bad_cast here instead of giving a wrong image. The result refers into the list's own
    // item and must not outlive it.
    const auto& fader = list.items()[size_t(item)]->fader();
    const auto& skin = selected ? fader->frame2() : fader->frame1();
    const auto& icon = dynamic_cast<const gpu::Sprite&>(*skin);
    return dynamic_cast<const gpu::Image&>(*icon.getChildAt(index));
}

// Keeps the optionals as they come, so an item without a payload shows up as an empty entry in the
// comparison and does not shift the ones after it.
std::vector<std::optional<ItemPayload>> payloadsOf(const ItemScroller& list) {
    std::vector<std::optional<ItemPayload>> payloads;
    for (int i = 0; i < int(list.items().size()); ++i) {
        payloads.push_back(list.getItemPayload(i));
    }
    return payloads;
}

TEST(BrushScroller, FillsItselfFromTheBrushTableWhenItFirstEntersTheStage) {
    ListRig rig;
    LIST_RIG_REQUIRE_RENDERER(rig);
    framework::testkit::LogCapture logs; // the atlas is not loaded
    auto list = std::make_shared<BrushScroller>(*rig.textures, rig.clock, rig.gestures);
    EXPECT_TRUE(list->items().empty());
    rig.stage->addChild(list);

    const std::string rainbow = "drawer_lower_tools_brush_fill_rainbow";
    struct Row {
        // The tint has no alpha byte while a colour payload does. The two may also differ: the
        // second brush shows 0x8AE9F9 but carries 0xFF67C6E4, so an icon's tint can't stand in for
        // the colour it paints with.
        uint32_t iconTint;
        ItemPayload payload;
    };
    const Row rows[] = {
        {0xF19157, uint32_t(0xFFF19157)},
        {0x8AE9F9, uint32_t(0xFF67C6E4)},
        {0xFFFFFF, rainbow},
        {0xE32317, uint32_t(0xFFE32317)},
        {0x7DB955, uint32_t(0xFF7DB955)},
        {0xF2A8C7, uint32_t(0xFFF2A8C7)},
        {0xFFF068, uint32_t(0xFFFFF068)},
    };
    // Asserted, not just expected, because the loop indexes the items by the row count.
    ASSERT_EQ(list->items().size(), std::size(rows));
    for (int i = 0; i < int(std::size(rows)); ++i) {
        SCOPED_TRACE("brush " + std::to_string(i + 1));
        EXPECT_EQ(list->getItemPayload(i), std::optional<ItemPayload>(rows[i].payload));
        // Child 1 is the tinted image in both skins, so selecting a brush must not change its
        // colour.
        for (bool selected : {false, true}) {
            EXPECT_EQ(imageOf(*list, i, 1, selected).color(), rows[i].iconTint);
        }
    }
    // Once only.
    list->removeFromParent();
    rig.stage->addChild(list);
    // The shared pointer kept the list alive off the stage. Filling it again on its return would
    // give 14 items instead of 7.
    EXPECT_EQ(list->items().size(), std::size(rows));
}

TEST(BucketScroller, FillsItselfFromTheTinTableWithTheFillAsPayload) {
    ListRig rig;
    LIST_RIG_REQUIRE_RENDERER(rig);
    framework::testkit::LogCapture logs;
    auto list = std::make_shared<BucketScroller>(*rig.textures, rig.clock, rig.gestures);
    rig.stage->addChild(list);

    ASSERT_EQ(list->items().size(), BucketScroller::TINS.size());
    const uint32_t fills[] = {0xFFFFF068, 0xFF26BAE7, 0xFFE32417, 0xFF7DB955,
                              0xFFE88EBB, 0xFFF19157, 0xFF35312F};
    const uint32_t outlines[] = {0xEFBA35, 0x428CCA, 0x992926, 0x4F8E26,
                                 0xA0537D, 0xA85024, 0x7F7A78};
    for (int i = 0; i < 7; ++i) {
        SCOPED_TRACE("tin " + std::to_string(i + 1));
        EXPECT_EQ(list->getItemPayload(i), std::optional<ItemPayload>(fills[i]));
        EXPECT_EQ(imageOf(*list, i, 1).color(), outlines[i]);
        // The selected skin carries the fill on child 2, the normal skin its outline on child 1.
        // Image colours have no alpha, so the mask drops it from the payload: 0xFFE32417 becomes
        // 0xE32417.
        EXPECT_EQ(imageOf(*list, i, 2, true).color(), fills[i] & 0xFFFFFF);
    }
}

TEST(ColouredIcons, AreFlattenedOnceBuilt) {
    ListRig rig;
    LIST_RIG_REQUIRE_RENDERER(rig);
    framework::testkit::LogCapture logs;
    // The icons are temporaries that never reach a stage, so the flattening has to be finished by
    // the time their constructors return.
    EXPECT_TRUE(ColouredBrush(*rig.textures, uint32_t(0xFFE32317)).isFlattened());
    EXPECT_TRUE(ColouredBrush(*rig.textures, std::string("x"), true).isFlattened());
    EXPECT_TRUE(ColouredBucket(*rig.textures, 0xFF000000, uint32_t(0xFFE32317)).isFlattened());
}

// An art list of three items on the stage, at (0, 0), 300 × 1000.
struct ArtListRig : ListRig {
    // A constructor can't skip a test, so without textures it leaves the list null and returns. A
    // test using this rig must run the renderer check before it touches the list.
    ArtListRig() {
        if (textures == nullptr) {
            return;
        }
        // The two regions lie one below the other, art_a from y 0 to 100 and art_b from 100 to
        // 200.
        addTextures({{"art_a", {0, 0, 100, 100}}, {"art_b", {0, 100, 100, 100}}});
        list = std::make_shared<ArtScroller>(*textures, clock, gestures);
        list->setSize(300, 1000);
        stage->addChild(list);
        // The first and third items share an id. A list may hold duplicates, and only the index
        // tells them apart.
        for (const char* id : {"art_a", "art_b", "art_a"}) {
            list->add(id, id);
        }
        connection = list->onItemSelected().connect(
            {this, 0}, [this](ItemScroller&, int index) { reports.push_back(index); });
    }
    // Works in stage coordinates, as the tap does, and reads the bounds at the time of the call,
    // so earlier layout or movement is taken into account. The index must be that of an existing
    // item.
    gpu::Point centreOf(int item) const {
        const gpu::Rectangle b = list->items()[size_t(item)]->getBounds(stage.get());
        return {b.x + b.width / 2, b.y + b.height / 2};
    }
    void tapItem(int item) {
        const gpu::Point at = centreOf(item);
        tap(at.x, at.y);
        run(500); // the bob
    }

    std::shared_ptr<ArtScroller> list;
    // Holds item indexes in the order reported, repeats included.
    std::vector<int> reports;
    signals::Connection connection;
};

TEST(ArtScroller, NeverDeselectsAnItemAndReportsEveryTap) {
    ArtListRig rig;
    LIST_RIG_REQUIRE_RENDERER(rig);
    EXPECT_EQ(payloadsOf(*rig.list),
              (std::vector<std::optional<ItemPayload>>{std::string("art_a"), std::string("art_b"),
                                                       std::string("art_a")}));
    rig.tapItem(0);
    rig.tapItem(1);
    rig.tapItem(1);
    // The second tap on item 1 changes no selection but is still reported, hence two entries of 1.
    EXPECT_EQ(rig.reports, (std::vector<int>{0, 1, 1}));
    EXPECT_EQ(rig.list->selectedIndex(), 1);
    EXPECT_EQ(rig.list->selectedPayload(), std::optional<ItemPayload>(std::string("art_b")));
    // Item 0 keeps its selected state after the selection has moved on to item 1. In an art list
    // selected() therefore doesn't identify the current item; selectedIndex() does.
    EXPECT_TRUE(rig.list->items()[0]->selected());
    EXPECT_TRUE(rig.list->items()[1]->selected());
}

TEST(StickerScroller, IsNarrowerThanAskedAndFitsWideStickersInIt) {
    ListRig rig;
    LIST_RIG_REQUIRE_RENDERER(rig);
    rig.addTextures({{"wide", {0, 0, 520, 100}},
                     {"wide_selected", {0, 100, 520, 100}},
                     {"narrow", {0, 200, 200, 80}}});
    auto list = std::make_shared<MossaStickerScroller>(*rig.textures, rig.clock, rig.gestures);
    list->setSize(300, 1000);
    // The list takes 30 off the width it is asked for, and the stickers are fitted to the 270 that
    // remain.
    EXPECT_DOUBLE_EQ(list->viewWidth(), 270);
    rig.stage->addChild(list);
    list->add("wide", "wide_selected");
    list->add("narrow", "narrow");

    // 520 wide into 270 less 10: half the size, proportions kept.
    const auto& wide = list->items()[0];
    EXPECT_DOUBLE_EQ(wide->width(), 260);
    EXPECT_DOUBLE_EQ(wide->height(), 50);
    // At 200 wide this one is already below the limit of 260, so it keeps its size: stickers are
    // shrunk to fit but not enlarged.
    EXPECT_DOUBLE_EQ(list->items()[1]->width(), 200);
    EXPECT_DOUBLE_EQ(list->items()[1]->height(), 80);
    // Laid out at its new size at once: centred across the list, the next item 100 below it.
    const gpu::Rectangle wideBounds = wide->getBounds(list.get());
    // The left edge comes to 20 - 5 = 15. The sticker is 10 wider than the 250 it is centred in,
    // so it overhangs by 5 on each side.
    EXPECT_DOUBLE_EQ(wideBounds.x, 20 + (250 - 260) / 2.0);
    // Uses the shrunk height of 50. A layout done before the scaling would leave the next item 50
    // too low.
    EXPECT_DOUBLE_EQ(list->items()[1]->getBounds(list.get()).y,
                     wideBounds.y + wideBounds.height + ItemScroller::GAP);
}

TEST(StickerScroller, LeavesStickersAtTheirSizeInAListNotSizedYet) {
    ListRig rig;
    LIST_RIG_REQUIRE_RENDERER(rig);
    rig.addTextures({{"wide", {0, 0, 520, 100}}});
    auto list = std::make_shared<TibbetStickerScroller>(*rig.textures, rig.clock, rig.gestures);
    // The item is added with no size set and no stage, so there is no width to fit it to and it
    // stays at full scale. A sticker is fitted on adding only when setSize has come first.
    list->add("wide", "wide");
    EXPECT_DOUBLE_EQ(list->items()[0]->width(), 520);
    EXPECT_DOUBLE_EQ(list->items()[0]->scaleY(), 1);
}

} // namespace
} // namespace app
