/*
 * Checks a model that fills itself from a fixed table on construction, sorts the entries into
 * lists by character and by animation, and dispatches selection changes. No test registers
 * anything: the lists are compared with expected literals, so a change to the table must be
 * repeated here. The selection test works on the same fixture and reads the recorder to tell real
 * changes from ignored repeats.
 */
#include "app/model/content/InteractiveModel.h"

#include "tests/app/model/content/SignalRecorder.h"
#include "tests/framework/LogCapture.h"

#include <gtest/gtest.h>

#include <iterator>

namespace {

using app::testkit::SignalRecorder;
using Strings = std::vector<std::string>;

// The signal must be declared before the model and the recorder, which both take it while they are
// being built. The table is already loaded when a test body starts.
struct InteractiveModel : ::testing::Test {
    app::InteractiveSelectionChanged signal;
    app::InteractiveModel model{signal};
    SignalRecorder dispatched{signal};
};

TEST_F(InteractiveModel, RegistersTheFixedTableInOrder) {
    // Row order is part of the check: still items come before animated ones, and mossa before
    // tibbet within each kind. A selected id is the id with "_selected" put before its four
    // digits. Sources need not be unique, as MUDDY_PUDDLE serves both characters.
    const struct {
        const char* id;
        const char* selectedId;
        const char* source;
        bool isAnimated;
    } table[] = {
        {"interactive_icon_mossa0001", "interactive_icon_mossa_selected0001", "WAND", false},
        {"interactive_icon_mossa0002", "interactive_icon_mossa_selected0002", "MUDDY_PUDDLE",
         false},
        {"interactive_icon_mossa0003", "interactive_icon_mossa_selected0003", "BUBBLE_BLOWER",
         false},
        {"interactive_icon_tibbet0001", "interactive_icon_tibbet_selected0001", "TRUMPET", false},
        {"interactive_icon_tibbet0002", "interactive_icon_tibbet_selected0002", "MUDDY_PUDDLE",
         false},
        {"interactive_icon_tibbet0003", "interactive_icon_tibbet_selected0003", "SPACE_HOPPER",
         false},
        {"interactive_animated_icon_mossa0001", "interactive_animated_icon_mossa_selected0001",
         "MossaMuddyPuddle", true},
        {"interactive_animated_icon_mossa0002", "interactive_animated_icon_mossa_selected0002",
         "PotPlant", true},
        {"interactive_animated_icon_mossa0003", "interactive_animated_icon_mossa_selected0003",
         "DuckWalk", true},
        {"interactive_animated_icon_mossa0004", "interactive_animated_icon_mossa_selected0004",
         "Kite", true},
        {"interactive_animated_icon_mossa0005", "interactive_animated_icon_mossa_selected0005",
         "FishBowl", true},
        {"interactive_animated_icon_tibbet0001", "interactive_animated_icon_tibbet_selected0001",
         "TibbetMuddyPuddle", true},
        {"interactive_animated_icon_tibbet0002", "interactive_animated_icon_tibbet_selected0002",
         "JackInBox", true},
        {"interactive_animated_icon_tibbet0003", "interactive_animated_icon_tibbet_selected0003",
         "MagicHat", true},
        {"interactive_animated_icon_tibbet0004", "interactive_animated_icon_tibbet_selected0004",
         "Train", true},
        {"interactive_animated_icon_tibbet0005", "interactive_animated_icon_tibbet_selected0005",
         "Copter", true},
    };
    const Strings ids = model.ids();
    // Stops on a length mismatch, because the loop below indexes the table by the model's count
    // and could otherwise run past its end.
    ASSERT_EQ(ids.size(), std::size(table));
    for (std::size_t i = 0; i < ids.size(); ++i) {
        SCOPED_TRACE(table[i].id);
        EXPECT_EQ(ids[i], table[i].id);
        const auto vo = model.getVo(table[i].id);
        // An assertion, not an expectation, since the lines after it dereference the optional.
        ASSERT_TRUE(vo.has_value());
        EXPECT_EQ(vo->selectedId(), table[i].selectedId);
        EXPECT_EQ(vo->source(), table[i].source);
        EXPECT_EQ(vo->isAnimated(), table[i].isAnimated);
    }
}

TEST_F(InteractiveModel, SortsTheTableIntoTheCharactersListsAndLeavesTheCommonOnesEmpty) {
    const Strings animatedMossa = {
        "interactive_animated_icon_mossa0001", "interactive_animated_icon_mossa0002",
        "interactive_animated_icon_mossa0003", "interactive_animated_icon_mossa0004",
        "interactive_animated_icon_mossa0005"};
    const Strings animatedTibbet = {
        "interactive_animated_icon_tibbet0001", "interactive_animated_icon_tibbet0002",
        "interactive_animated_icon_tibbet0003", "interactive_animated_icon_tibbet0004",
        "interactive_animated_icon_tibbet0005"};
    Strings animated = animatedMossa;
    // The list of all animated ids is expected to be mossa's five followed by tibbet's five, which
    // is their order in the table.
    animated.insert(animated.end(), animatedTibbet.begin(), animatedTibbet.end());

    // The still lists hold three ids each and leave the animated ones out. With five and five
    // animated, that accounts for all 16 rows.
    EXPECT_EQ(model.mossaIds(), (Strings{"interactive_icon_mossa0001", "interactive_icon_mossa0002",
                                         "interactive_icon_mossa0003"}));
    EXPECT_EQ(model.tibbetIds(),
              (Strings{"interactive_icon_tibbet0001", "interactive_icon_tibbet0002",
                       "interactive_icon_tibbet0003"}));
    EXPECT_EQ(model.animatedMossaIds(), animatedMossa);
    EXPECT_EQ(model.animatedTibbetIds(), animatedTibbet);
    EXPECT_EQ(model.animatedIds(), animated);
    // The table has no row for both characters, so these lists exist but stay empty.
    EXPECT_TRUE(model.commonIds().empty());
    EXPECT_TRUE(model.animatedCommonIds().empty());
    EXPECT_FALSE(model.getVo("").has_value());
    // The still mossa ids end at 0003; number 0004 exists only among the animated ones, so the
    // prefix matters in a lookup.
    EXPECT_FALSE(model.has("interactive_icon_mossa0004"));
}

TEST_F(InteractiveModel, LogsNothingWhenItRegistersItsTable) {
    // The fixture's model was built before this capture began, so a second model is constructed
    // under it to observe registration.
    framework::testkit::LogCapture logs;
    app::InteractiveSelectionChanged otherSignal;
    app::InteractiveModel other{otherSignal};
    EXPECT_TRUE(logs.lines().empty());
}

TEST_F(InteractiveModel, DispatchesOnlyAChangeOfSelectionUntilCleared) {
    model.select("interactive_icon_tibbet0003");
    model.select("interactive_icon_tibbet0003");
    model.select("interactive_animated_icon_tibbet0002");
    // Clearing empties the selection without a dispatch. It also makes the same id count as a
    // change again, so the last select() is sent.
    model.clear();
    EXPECT_EQ(model.selectedId(), "");
    model.select("interactive_animated_icon_tibbet0002");

    // Five calls give three values: the repeat and the clear are missing, and the id chosen on
    // both sides of the clear appears twice.
    EXPECT_EQ(dispatched.values,
              (Strings{"interactive_icon_tibbet0003", "interactive_animated_icon_tibbet0002",
                       "interactive_animated_icon_tibbet0002"}));
    EXPECT_EQ(model.selectedId(), "interactive_animated_icon_tibbet0002");
}

} // namespace
