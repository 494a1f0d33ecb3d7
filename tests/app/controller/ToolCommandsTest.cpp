/*
 * Checks that selection and drawer signals end in the right tool with the right settings. A test
 * builds a ToolsRig, sends a signal by dispatch or through a registry's select, and compares the
 * rig's transcript of "changed" and "updated" lines with the whole expected list, so an extra or
 * misordered line fails too. Set-up steps write to the same transcript, which is why it is often
 * cleared just before the step under test. Sticker reloads finish only after some frames, hence
 * runFrames.
 */
#include "tests/app/model/ToolsRig.h"

#include "app/model/ids/GfxId.h"
#include "app/model/ids/ToolId.h"
#include "app/model/ids/TopDrawerItemId.h"
#include "app/sketchwell/tools/BucketTool.h"
#include "app/sketchwell/tools/SplashBrush.h"
#include "app/sketchwell/tools/items/BubbleTool.h"
#include "app/sketchwell/tools/items/MuddyPuddleTool.h"
#include "app/sketchwell/tools/items/SpaceHopperTool.h"
#include "app/sketchwell/tools/items/TrumpetTool.h"
#include "app/sketchwell/tools/items/WandTool.h"
#include "app/sketchwell/tools/stickers/AnimatedStickerTool.h"
#include "app/sketchwell/tools/stickers/BaseAnimatedSticker.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace app {
namespace {

using testkit::ToolsRig;
using Lines = std::vector<std::string>;

// Selecting this id activates a special tool, WAND. The two animated ids below share the one
// ANIMATED_STICKER tool and differ in the animation class they give it, Kite and Train.
const std::string MOSSA_WAND = "interactive_icon_mossa0001";
const std::string MOSSA_KITE = "interactive_animated_icon_mossa0004";
const std::string TIBBET_TRAIN = "interactive_animated_icon_tibbet0004";

// The second IMAGE_STAMP call changes nothing and must send nothing: three calls, two events.
TEST(ToolChangedCommand, SendsOneSelectEventPerToolChange) {
    ToolsRig rig;
    rig.model().setTool(ToolId::IMAGE_STAMP);
    rig.model().setTool(ToolId::IMAGE_STAMP);
    rig.model().setTool(ToolId::BRUSH);
    EXPECT_EQ(rig.tracker.transcript,
              (Lines{"event SELECT TOOL IMAGE STAMP 0", "event SELECT TOOL BRUSH 0"}));
}

// A new rig already has BRUSH active, so the first choice only updates it. From 0xFF112233 the
// colour keeps 0x112233, without the top byte.
TEST(BrushSelectionChangedCommand, UpdatesTheActiveBrushOrSelectsItFirst) {
    ToolsRig rig;
    rig.dispatch<BrushSelectionChanged>(0xFF112233u);
    EXPECT_EQ(rig.transcript, (Lines{"updated BRUSH"}));
    EXPECT_EQ(rig.model().brush().colour(), 0x112233u);
    EXPECT_DOUBLE_EQ(rig.model().brush().size(), 50);
    EXPECT_DOUBLE_EQ(rig.model().brush().alpha(), 1);

    rig.model().setTool(ToolId::MULTI_COLOUR_BRUSH);
    rig.transcript.clear();
    rig.dispatch<BrushSelectionChanged>(0xFF445566u);
    // With another tool active the brush is selected first and updated second, so the colour lands
    // on the tool that is now active.
    EXPECT_EQ(rig.transcript, (Lines{"changed BRUSH", "updated BRUSH"}));
    EXPECT_EQ(rig.model().brush().colour(), 0x445566u);
    // Choosing a plain colour also clears the multi-brush memory that the brush tab goes by.
    EXPECT_FALSE(rig.model().wasPrevBrushMulti());
}

TEST(BucketSelectionChangedCommand, SelectsTheBucketAtItsPaintingSize) {
    ToolsRig rig;
    rig.dispatch<TopDrawerSelectionChanged>(std::string(TopDrawerItemId::BUCKET));
    EXPECT_DOUBLE_EQ(rig.model().bucket().size(), 5);

    rig.dispatch<BucketSelectionChanged>(0xFF0080FFu);
    // Nothing clears the transcript between the two signals. The tab has already made the bucket
    // active, so the colour choice adds no second "changed" line; it takes the size from 5 down to
    // 1.
    EXPECT_EQ(rig.transcript, (Lines{"changed BUCKET", "updated BUCKET"}));
    EXPECT_EQ(rig.model().bucket().colour(), 0x0080FFu);
    EXPECT_DOUBLE_EQ(rig.model().bucket().size(), 1);
    EXPECT_DOUBLE_EQ(rig.model().bucket().alpha(), 1);
}

TEST(CustomBrushSelectionChangedCommand, SelectsTheRainbowBrushForTheRainbowSwatchOnly) {
    ToolsRig rig;
    rig.dispatch<CustomBrushSelectionChanged>(std::string("drawer_lower_tools_brush_fill_fill"));
    // A swatch other than the rainbow one is ignored outright: no tool change and no update.
    EXPECT_TRUE(rig.transcript.empty());
    rig.dispatch<CustomBrushSelectionChanged>(
        std::string(GfxId::DRAWER_LOWER_TOOLS_BRUSH_FILL_RAINBOW));
    EXPECT_EQ(rig.transcript, (Lines{"changed MULTI_COLOUR_BRUSH"}));
    EXPECT_TRUE(rig.model().wasPrevBrushMulti());
}

TEST(InteractiveSelectionChangedCommand, SelectsASpecialToolByItsId) {
    ToolsRig rig;
    rig.interactive().select(MOSSA_WAND);
    EXPECT_EQ(rig.model().activeToolId(), "WAND");
    EXPECT_EQ(rig.transcript, (Lines{"changed WAND"}));
}

TEST(InteractiveSelectionChangedCommand, GivesAnAnimatedStickerItsControllerOnceOnly) {
    ToolsRig rig;
    rig.interactive().select(MOSSA_KITE);
    EXPECT_EQ(rig.transcript, (Lines{"changed ANIMATED_STICKER", "updated ANIMATED_STICKER"}));
    EXPECT_EQ(rig.model().animatedSticker().animationClass(), "Kite");

    rig.transcript.clear();
    // Sent directly, the signal repeats the id already in use. The command must see that the
    // sticker has this class already, or a second update would show.
    rig.dispatch<InteractiveSelectionChanged>(MOSSA_KITE);
    EXPECT_TRUE(rig.transcript.empty());

    rig.interactive().select(TIBBET_TRAIN);
    // The tool stays active from the kite, so swapping the animation class gives an update without
    // a change.
    EXPECT_EQ(rig.transcript, (Lines{"updated ANIMATED_STICKER"}));
    EXPECT_EQ(rig.model().animatedSticker().animationClass(), "Train");
}

TEST(InteractiveSelectionChangedCommand, IgnoresAnIdTheRegistryLacks) {
    ToolsRig rig;
    // Bypasses the registry's select, so the unknown id reaches the command itself, which drops it
    // without a CRITICAL log.
    rig.dispatch<InteractiveSelectionChanged>(std::string("interactive_icon_nobody0001"));
    EXPECT_TRUE(rig.transcript.empty());
    EXPECT_EQ(rig.logs.count("CRITICAL"), 0);
}

TEST(TopDrawerSelectionChangedCommand, BrushTabBringsBackTheBrushChosenLast) {
    ToolsRig rig;
    const std::string brushTab(TopDrawerItemId::BRUSH);
    rig.dispatch<CustomBrushSelectionChanged>(
        std::string(GfxId::DRAWER_LOWER_TOOLS_BRUSH_FILL_RAINBOW));
    rig.dispatch<TopDrawerSelectionChanged>(std::string(TopDrawerItemId::ERASER));
    rig.dispatch<TopDrawerSelectionChanged>(brushTab);
    EXPECT_EQ(rig.model().activeToolId(), "MULTI_COLOUR_BRUSH");

    rig.dispatch<BrushSelectionChanged>(0xFF00FF00u);
    rig.dispatch<TopDrawerSelectionChanged>(std::string(TopDrawerItemId::ERASER));
    rig.dispatch<TopDrawerSelectionChanged>(brushTab);
    EXPECT_EQ(rig.model().activeToolId(), "BRUSH");
}

TEST(TopDrawerSelectionChangedCommand, MapsTheSimpleTabsToTheirTools) {
    struct Case {
        std::string_view tab;
        std::string_view toolId;
    };
    // The WAND rows stand for tabs that leave the tool alone, since WAND is set beforehand. That
    // covers an unknown tab name and, with nothing selected, the sticker and interactive tabs.
    const Case cases[] = {{TopDrawerItemId::BUCKET, ToolId::BUCKET},
                          {TopDrawerItemId::ERASER, ToolId::ERASER},
                          {TopDrawerItemId::ART, ToolId::WAND},
                          {TopDrawerItemId::DONE, ToolId::WAND},
                          {TopDrawerItemId::INTERACTIVE_MOSSA, ToolId::WAND},
                          {TopDrawerItemId::STICKERS_TIBBET, ToolId::WAND},
                          {"SOMETHING_ELSE", ToolId::WAND}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tab);
        ToolsRig rig;
        // Nothing is selected in either registry.
        rig.model().setTool(ToolId::WAND);
        rig.dispatch<TopDrawerSelectionChanged>(std::string(c.tab));
        rig.runFrames();
        EXPECT_EQ(rig.model().activeToolId(), c.toolId);
    }
}

TEST(TopDrawerSelectionChangedCommand, StickerTabReloadsTheSelectedSticker) {
    ToolsRig rig;
    const std::string star = rig.addSticker("star");
    rig.stickers().select(star);
    rig.runFrames();
    rig.model().setTool(ToolId::ERASER);
    rig.transcript.clear();

    rig.dispatch<TopDrawerSelectionChanged>(std::string(TopDrawerItemId::STICKERS_MOSSA));
    // The tool does not change at once: the sticker has to load again, and the stamp takes over
    // only when it is in.
    EXPECT_EQ(rig.model().activeToolId(), "ERASER");
    rig.runFrames();
    EXPECT_EQ(rig.transcript, (Lines{"changed IMAGE STAMP", "updated IMAGE STAMP"}));
}

TEST(TopDrawerSelectionChangedCommand, StickerTabFallsBackToTheAnimatedStickerOnly) {
    ToolsRig rig;
    rig.interactive().select(MOSSA_KITE);
    rig.model().setTool(ToolId::ERASER);
    rig.transcript.clear();
    rig.dispatch<TopDrawerSelectionChanged>(std::string(TopDrawerItemId::STICKERS_TIBBET));
    // No image sticker is selected here, so the animated one is used. It still has its Kite class,
    // hence "changed" with no "updated".
    EXPECT_EQ(rig.transcript, (Lines{"changed ANIMATED_STICKER"}));

    // The wand is selected in the same registry but is no animated sticker, so the sticker tab
    // must leave the eraser active.
    rig.interactive().select(MOSSA_WAND);
    rig.model().setTool(ToolId::ERASER);
    rig.transcript.clear();
    rig.dispatch<TopDrawerSelectionChanged>(std::string(TopDrawerItemId::STICKERS_MOSSA));
    rig.runFrames();
    EXPECT_TRUE(rig.transcript.empty());
}

TEST(TopDrawerSelectionChangedCommand, InteractiveTabReselectsTheSpecialItem) {
    ToolsRig rig;
    rig.interactive().select(MOSSA_WAND);
    rig.model().setTool(ToolId::BRUSH);
    rig.transcript.clear();
    // The item is a mossa one and the tab is tibbet's: the two do not have to match for the item
    // to come back.
    rig.dispatch<TopDrawerSelectionChanged>(std::string(TopDrawerItemId::INTERACTIVE_TIBBET));
    EXPECT_EQ(rig.transcript, (Lines{"changed WAND"}));
}

// Lays one live item with each tool that keeps them, then clears the canvas.
TEST(ClearCanvas, RemovesTheLiveItemsOfEveryInteractiveTool) {
    ToolsRig rig;
    ToolsModel& model = rig.model();
    const std::vector<std::pair<std::string_view, ChainedItemTool*>> itemTools = {
        {ToolId::BUBBLE_BLOWER, &model.bubble()},
        {ToolId::TRUMPET, &model.trumpet()},
        {ToolId::WAND, &model.wand()},
        {ToolId::SPACE_HOPPER, &model.spaceHopper()},
        {ToolId::MUDDY_PUDDLE, &model.muddyPuddle()}};
    for (const auto& [id, tool] : itemTools) {
        model.setTool(id);
        rig.painting.surface->setTool(&model.activeTool());
        rig.painting.tap(80, 60, 1);
        // Proves that there is something to clear; otherwise the empty checks after the clear
        // would pass for nothing.
        EXPECT_FALSE(tool->chains().empty()) << id;
        // So that the next press reaches the surface rather than this item.
        tool->container()->setVisible(false);
    }
    model.activateAnimatedSticker("Kite");
    rig.painting.surface->setTool(&model.activeTool());
    rig.painting.tap(80, 60, 1);
    const auto* kite =
        dynamic_cast<const BaseAnimatedSticker*>(model.animatedSticker().instanceOrNull("Kite"));
    ASSERT_NE(kite, nullptr);
    EXPECT_FALSE(kite->instances().empty());
    rig.transcript.clear();

    rig.dispatch<RequestClearCanvasSignal>();

    for (const auto& [id, tool] : itemTools) {
        EXPECT_TRUE(tool->chains().empty()) << id;
        // Dropping the chains is not enough: the display objects must leave the container too.
        EXPECT_EQ(tool->container()->numChildren(), 0) << id;
    }
    EXPECT_TRUE(kite->instances().empty());
    // Clearing touches the items only. The active tool stays and no tool signal goes out.
    EXPECT_EQ(model.activeToolId(), "ANIMATED_STICKER");
    EXPECT_TRUE(rig.transcript.empty());
}

} // namespace
} // namespace app
