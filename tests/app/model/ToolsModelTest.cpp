/*
 * Checks the tools model through the rig, which writes each signal into a transcript and each
 * tracked event into a recording tracker. Selecting goes through setTool(), which reports a
 * change, tracks it and remembers which kind of brush was last in use; updateActiveTool() alters
 * the active tool and reports an update instead. The first tests pin the setup of the tools, the
 * others the order and number of reports. As the transcript gathers everything from the start,
 * tests clear it after their preparation and before the step they judge.
 */
#include "app/model/ToolsModel.h"

#include "tests/app/model/ToolsRig.h"

#include "app/model/ids/ToolId.h"
#include "app/sketchwell/tools/BucketTool.h"
#include "app/sketchwell/tools/MultiColourBrushTool.h"
#include "app/sketchwell/tools/SplashBrush.h"
#include "app/sketchwell/tools/items/BubbleTool.h"
#include "app/sketchwell/tools/items/MuddyPuddleTool.h"
#include "app/sketchwell/tools/items/SpaceHopperTool.h"
#include "app/sketchwell/tools/items/TrumpetTool.h"
#include "app/sketchwell/tools/items/WandTool.h"
#include "app/sketchwell/tools/stickers/AnimatedStickerTool.h"
#include "platform/native/Bitmap.h"
#include "sketchwell/tools/EraserTool.h"
#include "sketchwell/tools/ImageStampTool.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string_view>

namespace app {
namespace {

using testkit::ToolsRig;

// A new tool belongs in this list too: the selection test walks it and compares its length with
// the number of different tools found.
constexpr std::string_view ALL_IDS[] = {
    ToolId::BRUSH,       ToolId::MULTI_COLOUR_BRUSH, ToolId::BUCKET,       ToolId::ERASER,
    ToolId::IMAGE_STAMP, ToolId::ANIMATED_STICKER,   ToolId::MUDDY_PUDDLE, ToolId::BUBBLE_BLOWER,
    ToolId::WAND,        ToolId::SPACE_HOPPER,       ToolId::TRUMPET};

TEST(ToolsModel, StartsWithTheBrushActiveAndNoRainbowMemory) {
    ToolsRig rig;
    ToolsModel& model = rig.model();
    EXPECT_EQ(&model.activeTool(), &model.brush());
    EXPECT_EQ(model.activeToolId(), "BRUSH");
    EXPECT_FALSE(model.wasPrevBrushMulti());
    // The brush is active from the start without having been reported as a change.
    EXPECT_TRUE(rig.transcript.empty());
}

TEST(ToolsModel, SetsEveryToolUpWithItsSizeAndSpacing) {
    ToolsRig rig;
    ToolsModel& model = rig.model();
    struct Case {
        std::string_view id;
        double size;
    };
    // The stamp's size makes up for the asset scale: with 0.75 it is 1 / 0.75, about 1.33, so a
    // picture shrunk by the scale is stamped at its full size.
    const Case sizes[] = {{ToolId::BRUSH, 50},
                          {ToolId::MULTI_COLOUR_BRUSH, 50},
                          {ToolId::BUCKET, 5},
                          {ToolId::ERASER, 75},
                          {ToolId::IMAGE_STAMP, 1 / ToolsRig::ASSET_SCALE},
                          {ToolId::ANIMATED_STICKER, 1},
                          {ToolId::MUDDY_PUDDLE, 1},
                          {ToolId::BUBBLE_BLOWER, 1},
                          {ToolId::WAND, 1},
                          {ToolId::SPACE_HOPPER, 1},
                          {ToolId::TRUMPET, 1}};
    for (const Case& c : sizes) {
        SCOPED_TRACE(c.id);
        // Asserted, because the next line dereferences the pointer.
        ASSERT_NE(model.toolOrNull(c.id), nullptr);
        EXPECT_DOUBLE_EQ(model.toolOrNull(c.id)->size(), c.size);
    }
    const std::pair<const ChainedItemTool*, int32_t> spacings[] = {{&model.bubble(), 150},
                                                                   {&model.trumpet(), 150},
                                                                   {&model.wand(), 50},
                                                                   {&model.spaceHopper(), 100},
                                                                   {&model.muddyPuddle(), 60}};
    // The effective threshold is a value of its own, and on a new model it equals the plain one.
    for (const auto& [tool, spacing] : spacings) {
        EXPECT_EQ(tool->newItemThreshold(), spacing);
        EXPECT_EQ(tool->effectiveNewItemThreshold(), spacing);
    }
}

TEST(ToolsModel, TunesTheBrushesAndTheBucket) {
    ToolsRig rig;
    ToolsModel& model = rig.model();
    EXPECT_EQ(model.brush().colour(), 0xF19157u);

    MultiColourBrushTool& rainbow = model.multiColourBrush();
    // Colours, ratios and alphas are parallel lists of twelve. Each of the six colours stands
    // twice, at the start and the end of its band, and a band starts at the ratio where the one
    // before it ends: 0x7DB955 runs from 60 to 100 and 0xFFF068 from 100 to 140. That gives hard
    // stripes and not a blend. Changing one list means changing the other two.
    EXPECT_EQ(rainbow.colours(),
              (std::vector<uint32_t>{0xF2A8C7, 0xF2A8C7, 0x7DB955, 0x7DB955, 0xFFF068, 0xFFF068,
                                     0xFF9902, 0xFF9902, 0x67C6E4, 0x67C6E4, 0xFF0B3B, 0xFF0B3B}));
    EXPECT_EQ(rainbow.ratios(),
              (std::vector<int>{0, 60, 60, 100, 100, 140, 140, 180, 180, 220, 220, 255}));
    EXPECT_EQ(rainbow.alphas(), std::vector<double>(12, 1.0));
    EXPECT_DOUBLE_EQ(rainbow.fillScaleX(), 0.5);
    EXPECT_DOUBLE_EQ(rainbow.fillScaleY(), 0.5);

    BucketTool& bucket = model.bucket();
    EXPECT_DOUBLE_EQ(bucket.speed(), 1);
    EXPECT_EQ(bucket.newFillThreshold(), 20);
    EXPECT_EQ(bucket.colour(), 0xFFF068u);
}

TEST(ToolsModel, SelectsEveryToolByItsIdAndReportsIt) {
    ToolsRig rig;
    ToolsModel& model = rig.model();
    // Holds addresses, so two ids that led to the same tool would leave the set smaller than the
    // list of ids.
    std::set<const sketchwell::ITool*> tools;
    for (const std::string_view id : ALL_IDS) {
        SCOPED_TRACE(id);
        // From another tool, so that every id is a change.
        model.setTool(id == ToolId::ERASER ? ToolId::BRUSH : ToolId::ERASER);
        // Removes the report of the preparing change, which leaves just the one under test.
        rig.transcript.clear();

        model.setTool(id);

        EXPECT_EQ(model.activeToolId(), id);
        EXPECT_EQ(&model.activeTool(), model.toolOrNull(id));
        EXPECT_EQ(rig.transcript, (std::vector<std::string>{"changed " + std::string(id)}));
        tools.insert(&model.activeTool());
    }
    EXPECT_EQ(tools.size(), std::size(ALL_IDS));
    EXPECT_EQ(model.toolOrNull(ToolId::IMAGE_STAMP), &model.imageStamp());
}

TEST(ToolsModel, ChoosingTheActiveToolAgainSendsNothing) {
    ToolsRig rig;
    // The brush is active already, so this first call is silent as well. Of the three calls only
    // the first choice of the wand is a change, and both the signal and the tracker show it once.
    rig.model().setTool(ToolId::BRUSH);
    rig.model().setTool(ToolId::WAND);
    rig.model().setTool(ToolId::WAND);
    EXPECT_EQ(rig.transcript, (std::vector<std::string>{"changed WAND"}));
    EXPECT_EQ(rig.tracker.transcript, (std::vector<std::string>{"event SELECT TOOL WAND 0"}));
}

// A listener that picks another tool while the change is being reported: every listener after
// it still hears the id of the tool that changed then, and the model ends on the second tool.
TEST(ToolsModel, ReportsEachChangeWithItsOwnIdWhenAListenerSelectsAnotherTool) {
    ToolsRig rig;
    ToolsModel& model = rig.model();
    // Moves away from the brush that a new model starts with; otherwise choosing it below would be
    // no change and the listener wouldn't be called.
    model.setTool(ToolId::ERASER);
    rig.transcript.clear();
    int owner = 0;
    const signals::Connection reentering = rig.injector.get<ToolChangedSignal>().connect(
        signals::ListenerKey(&owner, 0),
        [&](const std::string& id, sketchwell::ITool*) {
            if (id == ToolId::BRUSH) {
                model.setTool(ToolId::WAND);
            }
        },
        1);

    model.setTool(ToolId::BRUSH);

    // The second change is reported from within the first. The listener runs ahead of the rig's
    // own, picks the wand, and that whole dispatch is written down before the brush's dispatch
    // goes on to the rig. Hence WAND stands before BRUSH, though the brush was chosen first.
    EXPECT_EQ(rig.transcript, (std::vector<std::string>{"changed WAND", "changed BRUSH"}));
    EXPECT_EQ(model.activeToolId(), ToolId::WAND);
    EXPECT_EQ(&model.activeTool(), &model.wand());
}

TEST(ToolsModel, LogsAnUnknownIdAndChangesNothing) {
    // Covers a name that doesn't exist, a known one in the wrong case and an empty one: ids are
    // matched exactly.
    for (const std::string_view id :
         {std::string_view("PENCIL"), std::string_view("brush"), std::string_view("")}) {
        SCOPED_TRACE(id);
        ToolsRig rig;
        // Starts from the rainbow brush because it differs from a new model in both the active
        // tool and the brush memory, so a fall back to the defaults would show.
        rig.model().setTool(ToolId::MULTI_COLOUR_BRUSH);
        rig.transcript.clear();

        rig.model().setTool(id);

        EXPECT_EQ(rig.model().activeToolId(), "MULTI_COLOUR_BRUSH");
        EXPECT_TRUE(rig.model().wasPrevBrushMulti());
        EXPECT_TRUE(rig.transcript.empty());
        ASSERT_EQ(rig.logs.count("CRITICAL"), 1);
        EXPECT_TRUE(
            rig.logs.contains("Tool id (" + std::string(id) + ") not handled or recognized."));
    }
}

// The memory follows the two brushes alone: the eraser leaves it as it was, choosing the rainbow
// brush twice doesn't flip it, and the plain brush clears it.
TEST(ToolsModel, RemembersWhichBrushWasChosenLast) {
    ToolsRig rig;
    ToolsModel& model = rig.model();
    model.setTool(ToolId::MULTI_COLOUR_BRUSH);
    EXPECT_TRUE(model.wasPrevBrushMulti());
    model.setTool(ToolId::ERASER);
    EXPECT_TRUE(model.wasPrevBrushMulti());
    model.setTool(ToolId::MULTI_COLOUR_BRUSH);
    model.setTool(ToolId::MULTI_COLOUR_BRUSH);
    EXPECT_TRUE(model.wasPrevBrushMulti());
    model.setTool(ToolId::BRUSH);
    EXPECT_FALSE(model.wasPrevBrushMulti());
}

TEST(ToolsModel, AppliesTheRgbPartAndOnlyTheNumbersGiven) {
    ToolsRig rig;
    ToolsModel& model = rig.model();
    model.setTool(ToolId::ERASER);
    // Read beforehand, since the test asks only that the alpha stays the same, whatever it starts
    // at.
    const double alpha = model.eraser().alpha();
    rig.transcript.clear();

    // The top byte is cut off, 0xFF123456 becoming 0x123456, and it isn't taken as an alpha
    // either. Size and alpha are left out here and keep their values.
    model.updateActiveTool(0xFF123456);
    EXPECT_EQ(model.eraser().colour(), 0x123456u);
    EXPECT_DOUBLE_EQ(model.eraser().size(), 75);
    EXPECT_DOUBLE_EQ(model.eraser().alpha(), alpha);

    model.updateActiveTool(0x00ABCDEF, 20, 0.5);
    EXPECT_EQ(model.eraser().colour(), 0xABCDEFu);
    EXPECT_DOUBLE_EQ(model.eraser().size(), 20);
    EXPECT_DOUBLE_EQ(model.eraser().alpha(), 0.5);
    // One report for each call, even though the second call changed three values at once.
    EXPECT_EQ(rig.transcript, (std::vector<std::string>{"updated ERASER", "updated ERASER"}));
}

TEST(ToolsModel, ReportsAStampPictureOnlyWhenOneIsGiven) {
    ToolsRig rig;
    ToolsModel& model = rig.model();
    // Without a picture this is a plain change of tool, so no update follows it.
    model.activateImageStamp();
    EXPECT_EQ(rig.transcript, (std::vector<std::string>{"changed IMAGE STAMP"}));
    EXPECT_EQ(model.imageStamp().image(), nullptr);

    auto picture = std::make_shared<native::Bitmap>(native::BitmapData::create(2, 2, true, 0));
    model.activateImageStamp(picture);
    EXPECT_EQ(model.imageStamp().image(), picture);
    // The stamp was active already, so the second call adds an update and no further change. The
    // tracker likewise still holds the one selection.
    EXPECT_EQ(rig.transcript,
              (std::vector<std::string>{"changed IMAGE STAMP", "updated IMAGE STAMP"}));
    EXPECT_EQ(rig.tracker.transcript,
              (std::vector<std::string>{"event SELECT TOOL IMAGE STAMP 0"}));
}

// The bucket isn't one of the interactive tools, so clearing them must neither switch away from it
// nor send a signal.
TEST(ToolsModel, ClearingTheInteractiveToolsLeavesTheActiveTool) {
    ToolsRig rig;
    rig.model().setTool(ToolId::BUCKET);
    rig.transcript.clear();
    rig.model().clearInteractiveTools();
    EXPECT_EQ(rig.model().activeToolId(), "BUCKET");
    EXPECT_TRUE(rig.transcript.empty());
}

} // namespace
} // namespace app
