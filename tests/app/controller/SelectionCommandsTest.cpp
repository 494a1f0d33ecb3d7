/*
 * Checks what follows when the user picks another character or another piece of art. The rig joins
 * the models, commands, tracker and canvas, and its journal puts their effects in one sequence, so
 * the tests can compare order as well as content. Loading takes frames: a selection acts at once,
 * but a sticker or drawing loaded for the first time arrives when runFrames is called.
 */
#include "tests/app/controller/SelectionRig.h"

#include "app/model/ids/CharacterId.h"
#include "app/model/ids/ToolId.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace app {
namespace {

using testkit::SelectionRig;
using Lines = std::vector<std::string>;

const std::string MOSSA_WAND = "interactive_icon_mossa0001";
const std::string TIBBET(CharacterId::TIBBET);

// A sticker and a special item chosen, so the active tool is the wand; the sticker's id.
std::string chooseStickerAndWand(SelectionRig& rig) {
    const std::string star = rig.tools.addSticker("star");
    rig.tools.stickers().select(star);
    // Lets the sticker finish loading before the wand is chosen, so its late arrival does not fall
    // into the steps a test checks.
    rig.tools.runFrames();
    rig.tools.interactive().select(MOSSA_WAND);
    EXPECT_EQ(rig.tools.model().activeToolId(), ToolId::WAND);
    return star;
}

TEST(CharacterSelectionChangedCommand, ReportsClearsDropsTheSelectionsAndSetsTheBrushInThatOrder) {
    SelectionRig rig;
    chooseStickerAndWand(rig);
    rig.paint();
    rig.takeJournal();
    // Without this the setup's own events would come first, and front() below would not be the
    // character event.
    rig.tracker.events.clear();

    rig.characters().selectCharacter(TIBBET);
    // The dashes in the last line show that the sticker and the item were already dropped when the
    // brush became the tool.
    EXPECT_EQ(rig.takeJournal(),
              (Lines{"event SELECT CHARACTER tibbet 0", "clear canvas", "event SELECT TOOL BRUSH 0",
                     "tool BRUSH: sticker -, item -"}));
    EXPECT_FALSE(rig.canvas().isModified());
    EXPECT_EQ(rig.tools.logs.count("CRITICAL"), 0);

    const auto& event = rig.tracker.events.front();
    EXPECT_EQ(event.category, "SELECT");
    EXPECT_EQ(event.action, "CHARACTER");
    EXPECT_EQ(event.label, std::optional<std::string>("tibbet"));
}

TEST(CharacterSelectionChangedCommand,
     LeavesAnUnmodifiedCanvasAloneAndTheCurrentCharacterDoesNothing) {
    SelectionRig rig;
    chooseStickerAndWand(rig);
    rig.takeJournal();

    // Mossa is the character the rig starts with, so this is no change: nothing is journalled and
    // the wand stays active.
    rig.characters().selectCharacter(std::string(CharacterId::MOSSA));
    EXPECT_TRUE(rig.takeJournal().empty());
    EXPECT_EQ(rig.tools.model().activeToolId(), ToolId::WAND);

    rig.characters().selectCharacter(TIBBET);
    // No "clear canvas" line, unlike the test above, because nothing was painted here.
    EXPECT_EQ(rig.takeJournal(),
              (Lines{"event SELECT CHARACTER tibbet 0", "event SELECT TOOL BRUSH 0",
                     "tool BRUSH: sticker -, item -"}));
}

TEST(CharacterSelectionChangedCommand, LetsThePreviousStickerAndItemBeChosenAgain) {
    SelectionRig rig;
    const std::string star = chooseStickerAndWand(rig);
    rig.characters().selectCharacter(TIBBET);
    rig.tools.transcript.clear();

    // The same ids as before the switch. They must count as new choices, which the transcript
    // shows by a tool change for each.
    rig.tools.stickers().select(star);
    rig.tools.runFrames();
    EXPECT_EQ(rig.tools.model().activeToolId(), ToolId::IMAGE_STAMP);
    rig.tools.interactive().select(MOSSA_WAND);
    EXPECT_EQ(rig.tools.transcript,
              (Lines{"changed IMAGE STAMP", "updated IMAGE STAMP", "changed WAND"}));
}

TEST(ArtSelectionChangedCommand, ClearsTheCanvasBeforeTheArtIsLaidIn) {
    SelectionRig rig;
    rig.addDrawing("drawing_a");
    rig.paint();

    rig.art().select("drawing_a");
    // Before any frame runs the canvas is already clear and the art still loading, so old strokes
    // are gone by the time the new picture is laid in.
    EXPECT_EQ(rig.takeJournal(), (Lines{"clear canvas"}));
    EXPECT_TRUE(rig.artService().isLoading());
    rig.tools.runFrames();
    EXPECT_EQ(rig.takeJournal(), (Lines{"art drawing_a"}));

    // The same art again: cleared again, and laid in from the cache before select returns.
    rig.paint();
    rig.art().select("drawing_a");
    EXPECT_EQ(rig.takeJournal(), (Lines{"clear canvas", "art drawing_a"}));
    EXPECT_EQ(rig.tools.logs.count("CRITICAL"), 0);
}

TEST(ArtSelectionChangedCommand, LoadsNothingForAnIdTheRegistryLacks) {
    SelectionRig rig;
    rig.addDrawing("drawing_a");
    rig.paint();

    rig.art().select("drawing_b");
    // Gives a load the chance to finish, so the checks below would catch one that had been
    // started.
    rig.tools.runFrames();
    // The canvas is cleared even though the id is unknown; what is skipped is the load, without a
    // log message or a tracked event.
    EXPECT_EQ(rig.takeJournal(), (Lines{"clear canvas"}));
    EXPECT_FALSE(rig.artService().isLoading());
    EXPECT_EQ(rig.tools.logs.messages(), Lines{});
    EXPECT_TRUE(rig.tracker.events.empty());
}

} // namespace
} // namespace app
