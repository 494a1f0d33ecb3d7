/*
 * Checks a character selection that starts at a default, ignores a repeat of the current id and
 * rejects ids it does not know. The recorder shows which calls reached listeners.
 */
#include "app/model/content/CharacterModel.h"

#include "tests/app/model/content/SignalRecorder.h"
#include "tests/framework/LogCapture.h"

#include <gtest/gtest.h>

namespace {

using app::testkit::SignalRecorder;
using Strings = std::vector<std::string>;

struct CharacterModel : ::testing::Test {
    app::CharacterSelectionChanged signal;
    app::CharacterModel model{signal};
    SignalRecorder dispatched{signal};
};

TEST_F(CharacterModel, StartsAsMossaAndDispatchesOnlyAChange) {
    EXPECT_EQ(model.selectedCharacterId(), "mossa");

    // Selecting the default straight away is no change, so four calls give two dispatches.
    model.selectCharacter("mossa");
    model.selectCharacter("tibbet");
    model.selectCharacter("tibbet");
    model.selectCharacter("mossa");

    EXPECT_EQ(dispatched.values, (Strings{"tibbet", "mossa"}));
    EXPECT_EQ(model.selectedCharacterId(), "mossa");
}

TEST_F(CharacterModel, RefusesAnUnknownCharacterWithOneCriticalLine) {
    model.selectCharacter("tibbet");
    dispatched.values.clear();
    // Matching is exact: case and a trailing space count. The log capture is made anew in each
    // pass, so one line is expected per id.
    for (const std::string id : {"", "MOSSA", "tibbet ", "nobody"}) {
        SCOPED_TRACE(id);
        framework::testkit::LogCapture logs;

        model.selectCharacter(id);

        ASSERT_EQ(logs.lines().size(), 1U);
        EXPECT_EQ(logs.lines()[0].level, "CRITICAL");
        EXPECT_EQ(logs.lines()[0].message, "Character (" + id + ") is unknown");
        EXPECT_EQ(model.selectedCharacterId(), "tibbet");
        EXPECT_TRUE(dispatched.values.empty());
    }
}

} // namespace
