/*
 * Runs the chained item tool with the plainest possible item, a coloured dot, to check spacing,
 * chains, layers, baking and touch handling. DotTool adds only counters: the base class makes the
 * items and DotBinding records taps. A stroke puts its items into a chain, the items lie in one
 * container, and that container sits in an interactive layer kept from stroke to stroke until
 * flatten() bakes it. A full chain forces such a bake in mid-stroke.
 */
#include "app/sketchwell/tools/items/ChainedItemTool.h"

#include "tests/app/sketchwell/tools/items/ItemsFixture.h"

#include <gtest/gtest.h>

#include <array>

namespace app {
namespace {

using sketchwell::testkit::alphaAt;
using sketchwell::testkit::isBlank;
using sketchwell::testkit::rgbAt;

constexpr std::array<uint32_t, 3> DOT_COLOURS = {0xFF0000, 0x00FF00, 0x0000FF};
constexpr double DOT_RADIUS = 4;

// A small clip: a dot whose colour tells its frame.
std::shared_ptr<clips::MovieClip> makeDot() {
    return std::make_shared<clips::MovieClip>(3, [](clips::MovieClip& clip, int frame) {
        // Clip frames are numbered from 1 and the array from 0.
        clip.graphics().beginFill(DOT_COLOURS[std::size_t(frame - 1)], 1);
        clip.graphics().drawCircle(0, 0, DOT_RADIUS);
        clip.graphics().endFill();
    });
}

class DotBinding : public BaseChainItemBinding {
public:
    using BaseChainItemBinding::BaseChainItemBinding;
    int taps = 0;

protected:
    void click_handler(const native::MouseEvent&) override { ++taps; }
};

// The framework with nothing of its own: counts the items it sets up.
class DotTool : public ChainedItemTool {
public:
    explicit DotTool(assets::SoundAssets& snd)
        : ChainedItemTool(
              [](std::weak_ptr<sketchwell::Sketchwell> owner,
                 std::shared_ptr<clips::MovieClip> item, const ChainPtr& chain) {
                  // The binding receives the surface as a weak pointer, so an item does not keep
                  // the surface alive.
                  return BaseChainItemBinding::create<DotBinding>(std::move(owner), std::move(item),
                                                                  chain);
              },
              snd, {&makeDot}) {}

    int setUps = 0;

protected:
    std::shared_ptr<IChainItemBinding> createBinding(int32_t id, ChainPtr chain) override {
        auto made = ChainedItemTool::createBinding(id, std::move(chain));
        // The base may return null, and that does not count as an item set up.
        setUps += made ? 1 : 0;
        return made;
    }
};

class ChainedItemToolTest : public testkit::ItemsFixture {
protected:
    void SetUp() override { use(tool); }
    int itemCount() const { return tool.container()->numChildren(); }
    std::shared_ptr<clips::MovieClip> itemAt(int i) const {
        // An unchecked cast, valid because the container's children are the clips from makeDot.
        // The index must exist.
        return std::static_pointer_cast<clips::MovieClip>(tool.container()->getChildAt(i));
    }
    DotBinding& bindingOf(int chain, int item) const {
        // Also unchecked: it relies on the factory passed to the base, which builds every binding
        // as a DotBinding.
        return static_cast<DotBinding&>(*(*tool.chains()[std::size_t(chain)])[std::size_t(item)]);
    }

    DotTool tool{sounds};
};

TEST_F(ChainedItemToolTest, AStillStrokeLeavesOneItemAndTheFirstUpdateAddsNone) {
    stroke({{20, 20}, {20, 20}, {20, 20}});
    ASSERT_EQ(itemCount(), 1);
    EXPECT_EQ(itemAt(0)->x(), 20);
    EXPECT_EQ(itemAt(0)->y(), 20);

    // However far the finger has gone by the first update, that update only records its point.
    painting.press(20, 60);
    painting.moveTo(140, 60);
    painting.frames(1);
    // One item from the first stroke and one from the press; the jump to 140 has added none yet.
    EXPECT_EQ(itemCount(), 2);
    painting.frames(1);
    ASSERT_EQ(itemCount(), 3);
    EXPECT_EQ(itemAt(2)->x(), 140);
    painting.release(140, 60);

    ASSERT_EQ(tool.chains().size(), 2u);
    EXPECT_EQ(tool.chains()[0]->size(), 1u);
    // Every stroke opens a chain of its own, so the two new items do not join the first one.
    EXPECT_EQ(tool.chains()[1]->size(), 2u);
    EXPECT_EQ(tool.setUps, 3);
}

TEST_F(ChainedItemToolTest, AnItemComesOnlyBeyondTheSpacingTimesTheSizeFromTheNewestItem) {
    tool.setNewItemThreshold(15);
    tool.setSize(1.5);
    EXPECT_EQ(tool.newItemThreshold(), 15);
    // 15 × 1.5 = 22.5, cut down to 22. Size 0.5 below gives 7.5 and so 7: the fraction is dropped,
    // not rounded.
    EXPECT_EQ(tool.effectiveNewItemThreshold(), 22);

    struct Case {
        double step;
        int items;
    };
    // Steps of 11 from the start: 22 away is not beyond the spacing, 33 is; then measured from
    // the item at 33, not from the previous point.
    for (const Case& c : {Case{22, 1}, Case{23, 2}}) {
        SCOPED_TRACE(c.step);
        tool.clear();
        stroke({{10, 60}, {10 + c.step, 60}, {10 + c.step, 60}});
        // The distance must be greater than 22: a step of 22 adds nothing, 23 adds an item.
        EXPECT_EQ(itemCount(), c.items);
    }
    tool.clear();
    stroke({{10, 60}, {21, 60}, {32, 60}, {43, 60}, {54, 60}, {65, 60}, {76, 60}});
    ASSERT_EQ(itemCount(), 3);
    EXPECT_EQ(itemAt(1)->x(), 43);
    EXPECT_EQ(itemAt(2)->x(), 76);

    tool.setSize(0.5);
    EXPECT_EQ(tool.effectiveNewItemThreshold(), 7);
}

TEST_F(ChainedItemToolTest, APreviousPointOnAZeroCoordinateCountsAsNone) {
    struct Case {
        double startX;
        int itemsAfterTwoFrames;
    };
    // A press at x = 0 leaves a recorded point that reads as none, so the second update merely
    // records again and the item comes with the third. From x = 1 the second update lays it.
    for (const Case& c : {Case{0, 1}, Case{1, 2}}) {
        SCOPED_TRACE(c.startX);
        tool.clear();
        painting.press(c.startX, 60);
        painting.frames(1);
        painting.moveTo(80, 60);
        painting.frames(1);
        EXPECT_EQ(itemCount(), c.itemsAfterTwoFrames);
        painting.frames(1);
        EXPECT_EQ(itemCount(), 2);
        painting.release(80, 60);
    }
}

TEST_F(ChainedItemToolTest, TheItemsLieInAnInteractiveLayerHeldFromStrokeToStroke) {
    stroke({{20, 20}});
    const auto layer = tool.layer();
    ASSERT_NE(layer, nullptr);
    EXPECT_TRUE(layer->interactive());
    EXPECT_FALSE(layer->isBitmapShown());
    EXPECT_EQ(tool.container()->parent(), &layer->graphicContainer());

    stroke({{60, 60}});
    // Disabling the surface neither bakes the items nor drops the layer, so the next stroke goes
    // on in the same one.
    painting.surface->setEnabled(false);
    painting.surface->setEnabled(true);
    stroke({{100, 60}});
    EXPECT_EQ(tool.layer(), layer);
    EXPECT_EQ(painting.surface->createdLayers(0).size(), 1u);
    EXPECT_EQ(itemCount(), 3);
}

TEST_F(ChainedItemToolTest, FlattenBakesTheItemsAsTheyShowAndLetsGoOfTheLayer) {
    stroke({{20, 20}});
    stroke({{60, 60}});
    // Puts the second dot on another frame, so its baked colour shows whether the current frame or
    // the first was drawn.
    itemAt(1)->gotoAndStop(2);
    const auto layer = tool.layer();
    const int endsBefore = drawEnds;

    tool.flatten();
    EXPECT_EQ(tool.layer(), nullptr);
    EXPECT_TRUE(tool.chains().empty());
    EXPECT_EQ(itemCount(), 0);
    EXPECT_EQ(tool.container()->parent(), nullptr);
    EXPECT_FALSE(layer->interactive());
    EXPECT_TRUE(layer->isBitmapShown());
    EXPECT_EQ(rgbAt(*layer->bitmapData(), 20, 20), DOT_COLOURS[0]);
    EXPECT_EQ(rgbAt(*layer->bitmapData(), 60, 60), DOT_COLOURS[1]);
    EXPECT_EQ(alphaAt(*layer->bitmapData(), 60, 60), 255u);
    // Each removed item, and once more each chain.
    EXPECT_GE(drawEnds - endsBefore, 4);

    const int endsAfter = drawEnds;
    tool.flatten();
    // With the chains gone, a second flatten does nothing and reports nothing.
    EXPECT_EQ(drawEnds, endsAfter);
    EXPECT_EQ(painting.surface->createdLayers(0).size(), 1u);
}

TEST_F(ChainedItemToolTest, ClearRemovesTheItemsWithoutBakingAndKeepsTheLayer) {
    stroke({{20, 20}, {80, 20}, {80, 20}});
    const auto layer = tool.layer();
    tool.clear();
    EXPECT_TRUE(tool.chains().empty());
    EXPECT_EQ(itemCount(), 0);
    EXPECT_EQ(tool.layer(), layer);
    EXPECT_TRUE(layer->interactive());
    // Nothing is left to bake, so the layer is let go with an empty bitmap.
    tool.flatten();
    EXPECT_TRUE(isBlank(*layer->bitmapData()));
}

TEST_F(ChainedItemToolTest, AFullChainIsBakedAndMergedAndTheStrokeGoesOnInANewChain) {
    tool.setNewItemThreshold(2);
    painting.press(10, 20);
    painting.frames(1);
    double x = 10;
    // Nineteen steps of 5, each beyond the spacing of 2. With the item from the press that makes
    // 20, a full chain, and x ends at 105.
    for (int i = 0; i < DotTool::DEFAULT_MAX_CHAIN_LENGTH - 1; ++i) {
        x += 5;
        painting.moveTo(x, 20);
        painting.frames(1);
    }
    ASSERT_EQ(tool.chains().size(), 1u);
    EXPECT_EQ(tool.chains()[0]->size(), 20u);
    const auto first = tool.layer();

    // The 21st item does not fit, so the full chain is baked and merged before this one is laid.
    painting.moveTo(x + 40, 100);
    painting.frames(1);
    ASSERT_EQ(tool.chains().size(), 1u);
    EXPECT_EQ(tool.chains()[0]->size(), 1u);
    // 20 + 1: the item that found the chain full is set up once, not again for the new chain.
    EXPECT_EQ(tool.setUps, 21);
    ASSERT_EQ(itemCount(), 1);
    EXPECT_EQ(itemAt(0)->x(), x + 40);
    EXPECT_EQ(itemAt(0)->y(), 100);
    // The full chain's layer went into the base layer; the stroke goes on on a new one.
    EXPECT_TRUE(first->disposed());
    const auto base = painting.surface->baseLayerOrNull(0);
    EXPECT_EQ(rgbAt(*base->bitmapData(), 10, 20), DOT_COLOURS[0]);
    // The first and the last item of the full chain are both in the base layer, so none was cut
    // off at either end.
    EXPECT_EQ(rgbAt(*base->bitmapData(), int(x), 20), DOT_COLOURS[0]);
    ASSERT_NE(tool.layer(), nullptr);
    EXPECT_NE(tool.layer(), first);
    EXPECT_TRUE(tool.layer()->interactive());

    painting.moveTo(x + 80, 100);
    painting.frames(1);
    painting.release(x + 80, 100);
    EXPECT_EQ(tool.chains()[0]->size(), 2u);
}

TEST_F(ChainedItemToolTest, ATouchOnALiveItemStartsNoStrokeAndATapGoesToItsBinding) {
    stroke({{40, 40}});
    stroke({{100, 40}});
    const auto ends = drawEnds;

    painting.tap(40, 40);
    EXPECT_EQ(bindingOf(0, 0).taps, 1);
    EXPECT_EQ(itemCount(), 2);
    EXPECT_EQ(drawEnds, ends);

    // A disabled item still catches the touch: the tap reaches neither its handler nor the
    // surface, so no stroke starts under it.
    bindingOf(1, 0).disable();
    EXPECT_FALSE(itemAt(1)->buttonMode());
    painting.tap(100, 40);
    EXPECT_EQ(bindingOf(1, 0).taps, 0);
    EXPECT_EQ(itemCount(), 2);
    EXPECT_EQ(drawEnds, ends);

    // Once baked, the items let touches through to the surface.
    tool.flatten();
    painting.tap(40, 40);
    // The container was emptied by the flatten, so this one item is new, laid by a stroke on the
    // very spot of a baked dot.
    EXPECT_EQ(itemCount(), 1);
}

TEST_F(ChainedItemToolTest, AfterACanvasClearTheNextStrokeTakesANewLayerAndItsItemsShow) {
    stroke({{40, 40}});
    const auto first = tool.layer();
    // Clearing the tool keeps its layer; it is the surface's clear that disposes of it. The next
    // stroke has to notice this and not lay items in a dead layer.
    tool.clear();
    painting.surface->clear();
    EXPECT_TRUE(first->disposed());

    stroke({{80, 60}});
    ASSERT_NE(tool.layer(), nullptr);
    EXPECT_NE(tool.layer(), first);
    // The same container is hung into the new layer; left in the old one, its items would exist
    // but not show.
    EXPECT_EQ(tool.container()->parent(), &tool.layer()->graphicContainer());
    ASSERT_EQ(itemCount(), 1);
    const auto shown = painting.surface->createSnapshot();
    EXPECT_EQ(rgbAt(*shown, 80, 60), DOT_COLOURS[0]);
}

TEST_F(ChainedItemToolTest, RemovingItemsEndsTheirChainWithTheLast) {
    stroke({{20, 20}, {80, 20}, {80, 20}});
    stroke({{20, 80}});
    ASSERT_EQ(tool.chains().size(), 2u);
    // Copies of the shared pointers, because the tool drops the chain and its bindings while the
    // test still needs them.
    const ChainPtr chain = tool.chains()[0];
    const auto firstBinding = (*chain)[0];
    const auto secondBinding = (*chain)[1];

    firstBinding->destroy();
    // A destroyed binding lets go of both its item and its chain, while the chain lives on with
    // the other item.
    EXPECT_EQ(firstBinding->item(), nullptr);
    EXPECT_EQ(firstBinding->chain(), nullptr);
    EXPECT_EQ(chain->size(), 1u);
    EXPECT_EQ(tool.chains().size(), 2u);
    EXPECT_EQ(itemCount(), 2);

    secondBinding->destroy();
    ASSERT_EQ(tool.chains().size(), 1u);
    // The chain that remains is the second stroke's.
    EXPECT_NE(tool.chains()[0], chain);
    EXPECT_EQ(itemCount(), 1);

    // Removed a second time, a binding only reports another draw end.
    const int ends = drawEnds;
    secondBinding->destroy();
    EXPECT_EQ(drawEnds, ends + 1);
    EXPECT_EQ(itemCount(), 1);
}

} // namespace
} // namespace app
