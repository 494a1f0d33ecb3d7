/*
 * Puts the five item tools through one scenario, from a table with a factory, default spacing and
 * chain cap for each. A round checks the defaults before overriding size and spacing, so that a
 * full chain fits on the small stage. One stroke then fills a chain to its cap and adds one more
 * item, with chains, layers and base bitmap checked on both sides of that step.
 */
#include "app/sketchwell/tools/items/BubbleTool.h"
#include "app/sketchwell/tools/items/MuddyPuddleTool.h"
#include "app/sketchwell/tools/items/SpaceHopperTool.h"
#include "app/sketchwell/tools/items/TrumpetTool.h"
#include "app/sketchwell/tools/items/WandTool.h"

#include "tests/app/sketchwell/tools/items/ItemsFixture.h"

#include <gtest/gtest.h>

#include <functional>

namespace app {
namespace {

using sketchwell::testkit::isBlank;

struct ToolCase {
    std::string_view id;
    std::function<std::unique_ptr<ChainedItemTool>(tween::Tweens&, assets::SoundAssets&)> make;
    int32_t spacing;
    std::size_t cap;
};

// Returning the base type gives every instantiation the one signature that the table's factory
// field takes.
template <typename Tool>
std::unique_ptr<ChainedItemTool> make(tween::Tweens& t, assets::SoundAssets& s) {
    return std::make_unique<Tool>(t, s);
}

const ToolCase TOOLS[] = {
    {"WAND", &make<WandTool>, 50, 30},
    {"TRUMPET", &make<TrumpetTool>, 150, 20},
    {"BUBBLE_BLOWER", &make<BubbleTool>, 150, 20},
    {"MUDDY_PUDDLE", &make<MuddyPuddleTool>, 60, 20},
    {"SPACE_HOPPER", &make<SpaceHopperTool>, 100, 20},
};

class ItemToolsTest : public testkit::ItemsFixture {};

// At its cap a chain is baked, the depth's layers are merged into its base, and the stroke goes
// on with a new chain on a new layer, whose first item is set up once.
TEST_F(ItemToolsTest, EachToolCapsItsChainsAndGoesOnInANewChain) {
    for (const ToolCase& c : TOOLS) {
        SCOPED_TRACE(c.id);
        painting.surface->setTool(nullptr);
        // The round before left baked items in the base layer, which would fail the blank check
        // below.
        painting.surface->clear();
        auto tool = c.make(clock.tweens(), sounds);
        EXPECT_EQ(tool->newItemThreshold(), c.spacing);
        EXPECT_EQ(tool->maxChainLength(), int32_t(c.cap));
        tool->setSize(0.25);
        tool->setNewItemThreshold(8); // 2 apart
        use(*tool);

        painting.press(5, 60);
        painting.frames(1);
        // Steps of 3 exceed the spacing of 2, so each frame adds one item: with a cap of 30 the
        // last is at x = 92.
        for (std::size_t i = 1; i < c.cap; ++i) {
            painting.moveTo(5 + 3 * double(i), 60);
            painting.frames(1);
        }
        ASSERT_EQ(tool->chains().size(), 1u);
        EXPECT_EQ(tool->chains()[0]->size(), c.cap);
        // A chain of exactly cap items is still live; the next item brings the bake.
        EXPECT_TRUE(isBlank(*painting.surface->baseLayerOrNull(0)->bitmapData()));

        painting.moveTo(5 + 3 * double(c.cap), 100);
        painting.frames(1);
        painting.release(5 + 3 * double(c.cap), 100);
        ASSERT_EQ(tool->chains().size(), 1u);
        EXPECT_EQ(tool->chains()[0]->size(), 1u);
        EXPECT_EQ(tool->container()->numChildren(), 1);
        EXPECT_FALSE(isBlank(*painting.surface->baseLayerOrNull(0)->bitmapData()));
        ASSERT_EQ(painting.surface->createdLayers(0).size(), 1u);
        EXPECT_EQ(painting.surface->createdLayers(0)[0], tool->layer());
        // The surface holds this round's tool by pointer, so it must let go before the tool is
        // destroyed.
        painting.surface->setTool(nullptr);
    }
}

} // namespace
} // namespace app
