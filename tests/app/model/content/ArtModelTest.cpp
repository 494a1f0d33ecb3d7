/*
 * Exercises a registry of drawings and backgrounds that share one id space and one ordered list,
 * and its selection signal. Registering and selecting are independent: a repeated id is refused,
 * while a selection is passed on without a lookup. The fixture's recorder keeps what the signal
 * sends.
 */
#include "app/model/content/ArtModel.h"

#include "tests/app/model/content/SignalRecorder.h"
#include "tests/framework/LogCapture.h"

#include <gtest/gtest.h>

namespace {

using app::testkit::SignalRecorder;
using Strings = std::vector<std::string>;

// Members are built in declaration order, so the signal has to stay first: the model and the
// recorder both take it in their constructors.
struct ArtModel : ::testing::Test {
    app::ArtSelectionChanged signal;
    app::ArtModel model{signal};
    SignalRecorder dispatched{signal};
};

TEST_F(ArtModel, KeepsDrawingsAndBackgroundsInRegistrationOrder) {
    EXPECT_TRUE(model.registerDrawing("art_icon0002", "data/art/b.png"));
    EXPECT_TRUE(model.registerBackground("art_icon0001", "data/art/a.jpg"));
    EXPECT_TRUE(model.registerDrawing("art_icon0003", "data/art/c.png"));

    EXPECT_EQ(model.ids(), (Strings{"art_icon0002", "art_icon0001", "art_icon0003"}));
    const auto background = model.getVo("art_icon0001");
    ASSERT_TRUE(background.has_value());
    EXPECT_EQ(background->id(), "art_icon0001");
    EXPECT_EQ(background->source(), "data/art/a.jpg");
    EXPECT_FALSE(background->isDrawing());
    EXPECT_TRUE(model.getVo("art_icon0002")->isDrawing());
    EXPECT_FALSE(model.getVo("").has_value());
    EXPECT_FALSE(model.getVo("art_icon0009").has_value());
}

TEST_F(ArtModel, RefusesARepeatedIdWithOneCriticalLineAndKeepsTheFirst) {
    framework::testkit::LogCapture logs;
    model.registerDrawing("art_icon0001", "first.png");

    // The id is taken by a drawing, so a background cannot use it either. The refusal changes
    // neither the list nor the first entry.
    EXPECT_FALSE(model.registerBackground("art_icon0001", "second.jpg"));

    ASSERT_EQ(logs.lines().size(), 1U);
    EXPECT_EQ(logs.lines()[0].level, "CRITICAL");
    EXPECT_EQ(logs.lines()[0].message,
              "Art id (art_icon0001) has already been added. Ignoring request.");
    EXPECT_EQ(model.ids(), Strings{"art_icon0001"});
    EXPECT_EQ(model.getVo("art_icon0001")->source(), "first.png");
    EXPECT_TRUE(model.getVo("art_icon0001")->isDrawing());
}

TEST_F(ArtModel, DispatchesEverySelectionEvenOfTheCurrentOrAnUnknownArt) {
    std::string selectedDuringDispatch;
    // Reads the model from inside the dispatch, which proves that the new id is stored before
    // listeners run.
    signal.add(signals::ListenerKey(&selectedDuringDispatch, 0),
               [&](const std::string&) { selectedDuringDispatch = model.selectedId(); });
    EXPECT_EQ(model.selectedId(), "");

    model.select("art_icon0001");
    EXPECT_EQ(selectedDuringDispatch, "art_icon0001");
    model.select("art_icon0001");
    model.select("not_registered");

    // Three calls give three values, the repeat and the unregistered id included.
    EXPECT_EQ(dispatched.values, (Strings{"art_icon0001", "art_icon0001", "not_registered"}));
    EXPECT_EQ(model.selectedId(), "not_registered");
}

} // namespace
