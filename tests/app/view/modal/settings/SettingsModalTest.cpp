/*
 * Tests the settings modal through a rig that holds the view, its mediator, a navigator, a
 * history, a value store and a manual clock. The usual order is to store a volume, make the view,
 * enter, tick past the rise and tap a row, then read the navigator or the store. Taps on Home and
 * Help end in the navigator, while a tap on Sound writes the store and the row takes its look from
 * what the store announces. Most rounds build a fresh rig so that no state carries over.
 */
#include "app/view/components/EasyNineSliceImage.h"
#include "app/view/modal/settings/SettingsRows.h"
#include "app/view/modal/settings/SoundBtn.h"
#include "framework/skyframe/FontUtil.h"
#include "platform/gputext/TextLabel.h"
#include "tests/app/view/modal/settings/SettingsRig.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace app {
namespace {

using testkit::SettingsRig;

const std::string VOLUME = "VOLUME";
constexpr double CENTRE_X = testkit::STAGE_WIDTH / 2;
constexpr double CENTRE_Y = testkit::STAGE_HEIGHT / 2;
// The visible area grown by 2 on each side.
constexpr double HIDDEN_Y = CENTRE_Y + testkit::STAGE_HEIGHT + 4;

TEST(SettingsModal, StartsOutOfSightWithItsPanelAndThreeRows) {
    SettingsRig rig;
    SETTINGS_RIG_REQUIRE(rig);
    rig.make();
    const SettingsModal& view = *rig.view;
    EXPECT_FALSE(view.visible());
    EXPECT_DOUBLE_EQ(view.x(), CENTRE_X);
    EXPECT_DOUBLE_EQ(view.y(), HIDDEN_Y);
    EXPECT_DOUBLE_EQ(view.panel()->width(), 1300);
    EXPECT_DOUBLE_EQ(view.panel()->height(), 900);
    // The left edge is half the 1300 width to the left of the origin, then 5 to the right: -645.
    EXPECT_DOUBLE_EQ(view.panel()->x() - view.panel()->pivotX(), 5 - 650);

    ASSERT_EQ(view.buttons().size(), 3u);
    EXPECT_NE(dynamic_cast<const HomeBtn*>(view.buttons()[0].get()), nullptr);
    EXPECT_NE(dynamic_cast<const HelpBtn*>(view.buttons()[1].get()), nullptr);
    // The sound row is the same object in both places, not a second button.
    EXPECT_EQ(view.buttons()[2], view.soundButton());
    const double ys[] = {-280, 0, 280};
    const char* labels[] = {"Home", "Help", "Sound ON"};
    const uint32_t tints[] = {0xE64588, 0xECD6F2, 0xF19157};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        const SettingsButton& row = *view.buttons()[i];
        EXPECT_DOUBLE_EQ(row.y(), ys[i]);
        EXPECT_EQ(row.label()->source(), labels[i]);
        EXPECT_EQ(row.plate()->color(), tints[i]);
        EXPECT_DOUBLE_EQ(row.plate()->x(), 150);
        EXPECT_DOUBLE_EQ(row.label()->x(), 190);
        EXPECT_EQ(row.label()->format().color, 0x3A1601u);
        EXPECT_EQ(row.label()->format().family, std::string(FntId::Calibri_Bold()));
        // 96 pt at the skyframe's scale.
        EXPECT_NEAR(row.label()->format().size,
                    framework::FontUtil::ptToPx(96, *rig.scene.skyframe), 1e-9);
    }
    // Both results fit index * span / count: 1 * 560 / 2 = 280, which is also the gap between
    // rows, and 1 * 100 / 3 comes back as the whole number 33.
    EXPECT_EQ(SettingsModal::getY(1, 2, 560), 280);
    EXPECT_EQ(SettingsModal::getY(1, 3, 100), 33);
    EXPECT_EQ(rig.logs.count("CRITICAL"), 0);
}

// As a child sees the panel once it has risen, in the locale with the longest labels too: the
// panel on the stage's centre, every label on its row's plate, the icons in one column.
TEST(SettingsModal, CentresThePanelWithEachLabelOnItsPlate) {
    for (const char* locale : {"en-GB", "pl", "ko-KR"}) {
        SCOPED_TRACE(locale);
        // This switch is static and outlives the rig. It is set before the rig is built and put
        // back on both ways out, or later tests would run with the wrong font families.
        FntId::useCjkFamilies(std::string(locale) == "ko-KR");
        SettingsRig rig(locale);
        // Checked by hand because the switch has to be reset before the skip returns from the
        // test.
        if (!rig.isReady()) {
            FntId::useCjkFamilies(false);
            GTEST_SKIP() << "no software renderer or no generated data tree";
        }
        rig.make();
        rig.enter();
        rig.clock.tick(1000);
        const gpu::DisplayObject& stage = rig.scene.skyframe->stage();
        const gpu::Rectangle panel = rig.view->panel()->getBounds(&stage);
        // The tolerance leaves room for the panel's own offset of 5 from the view's origin.
        EXPECT_NEAR(panel.x + panel.width / 2, CENTRE_X, 10);
        EXPECT_NEAR(panel.y + panel.height / 2, CENTRE_Y, 10);
        const double iconX = rig.view->buttons()[0]->icon()->getBounds(&stage).x;
        for (const auto& row : rig.view->buttons()) {
            SCOPED_TRACE(row->label()->source());
            // Plate, label and panel have different parents, so all bounds are taken in stage
            // space to be comparable.
            const gpu::Rectangle plate = row->plate()->getBounds(&stage);
            const gpu::Rectangle label = row->label()->getBounds(&stage);
            EXPECT_GE(label.x, plate.x);
            EXPECT_LE(label.right(), plate.right());
            EXPECT_GE(label.y, plate.y);
            EXPECT_LE(label.bottom(), plate.bottom());
            EXPECT_DOUBLE_EQ(row->icon()->getBounds(&stage).x, iconX);
            // A row that equals its own intersection with the panel lies wholly inside it.
            EXPECT_TRUE(row->getBounds(&stage).intersection(panel) == row->getBounds(&stage));
        }
        FntId::useCjkFamilies(false);
    }
}

// The transition completes at once; the panel rises from 0.25 s to 0.75 s with an overshoot.
TEST(SettingsModal, RisesFromAQuarterSecondToThreeQuartersWithABackEase) {
    SettingsRig rig;
    SETTINGS_RIG_REQUIRE(rig);
    rig.make();
    rig.enter();
    EXPECT_EQ(rig.introsReported, 1);
    EXPECT_TRUE(rig.view->visible());
    struct Step {
        double atMs;
        double minY;
        double maxY;
    };
    double now = 0;
    bool overshot = false;
    // At 249 ms the panel has not moved; at 300 ms it has risen by at least 1 but not passed the
    // centre; at 740 ms it may be on either side; at 760 ms it rests exactly on the centre.
    for (const Step& s :
         {Step{249, HIDDEN_Y, HIDDEN_Y}, Step{300, CENTRE_Y, HIDDEN_Y - 1},
          Step{740, CENTRE_Y - 200, CENTRE_Y + 200}, Step{760, CENTRE_Y, CENTRE_Y}}) {
        // Ticks 1 ms at a time, since the overshoot falls between the checked moments and one
        // large tick could jump over it. A smaller y is higher up.
        for (; now < s.atMs; now += 1) {
            rig.clock.tick(1);
            overshot = overshot || rig.view->y() < CENTRE_Y - 1;
        }
        SCOPED_TRACE(s.atMs);
        EXPECT_GE(rig.view->y(), s.minY);
        EXPECT_LE(rig.view->y(), s.maxY);
    }
    EXPECT_TRUE(overshot);
}

// Left before its rise, inside its delay or half-way: it sinks from where it is in 0.3 s and
// reports then, and the delayed rise never starts afterwards.
TEST(SettingsModal, LeavingDuringTheRiseSinksFromWhereItIsAndAlwaysReports) {
    for (const double leaveAtMs : {0.0, 100.0, 249.0, 500.0}) {
        SCOPED_TRACE(leaveAtMs);
        SettingsRig rig;
        SETTINGS_RIG_REQUIRE(rig);
        rig.make();
        rig.enter();
        rig.clock.tick(leaveAtMs);
        int outrosReported = 0;
        rig.mediator->transitionOut([&] { ++outrosReported; });
        // 299 and then 2 more bracket the 300 ms of the sink. Rounds that leave before the rise
        // begins have no distance to cover, yet still take the full time to report.
        rig.clock.tick(299);
        EXPECT_EQ(outrosReported, 0);
        EXPECT_TRUE(rig.view->visible());
        rig.clock.tick(2);
        EXPECT_EQ(outrosReported, 1);
        EXPECT_FALSE(rig.view->visible());
        EXPECT_DOUBLE_EQ(rig.view->y(), HIDDEN_Y);
        // Carries the clock beyond 750 ms, when the cancelled rise would have ended.
        rig.clock.tick(1000);
        EXPECT_DOUBLE_EQ(rig.view->y(), HIDDEN_Y);
    }
}

TEST(SettingsModal, EnteringDropsItselfFromTheHistory) {
    SettingsRig rig;
    SETTINGS_RIG_REQUIRE(rig);
    rig.navigator.request("/bg/intro/");
    rig.navigator.request(testkit::HOME);
    rig.make();
    rig.enter();
    // Had entering left the modal's own entry in the history, going back could land on the home
    // path with the modal over it, which the next check rules out.
    rig.history.back();
    EXPECT_NE(rig.navigator.currentState().path(), testkit::HOME + testkit::SETTINGS.substr(1));
    EXPECT_FALSE(rig.navigator.isDynamic());
}

TEST(SettingsModal, HomeAndHelpRequestTheirScreens) {
    for (const auto& [index, path] :
         {std::pair{0, "/bg/home_screen/"}, std::pair{1, "/bg/help_screen/"}}) {
        SCOPED_TRACE(path);
        SettingsRig rig;
        SETTINGS_RIG_REQUIRE(rig);
        rig.make();
        rig.enter();
        rig.clock.tick(1000);
        // Makes sure the modal is up before the tap, so that ending on the plain path is the tap's
        // doing.
        ASSERT_TRUE(rig.navigator.isDynamic());
        rig.tapRow(*rig.view->buttons()[index]);
        EXPECT_EQ(rig.navigator.currentState().path(), path);
    }
}

// The stored value before a tap, the row as it starts, the value the tap writes.
TEST(SettingsModal, SoundWritesTheStoreAndTheRowFollowsIt) {
    struct Case {
        const char* name;
        runtime::StoreValue stored;
        bool startsMuted;
        double written;
    };
    // With nothing stored the row shows sound on, yet the tap writes 1.0, so it stays on. Any
    // other volume above zero in the table, such as 0.4, counts as on and is written as 0.0.
    for (const Case& c : {Case{"nothing stored", runtime::StoreValue{}, false, 1.0},
                          Case{"sound on", 1.0, false, 0.0}, Case{"muted", 0.0, true, 1.0},
                          Case{"a part volume", 0.4, false, 0.0}}) {
        SCOPED_TRACE(c.name);
        SettingsRig rig;
        SETTINGS_RIG_REQUIRE(rig);
        if (!runtime::isNone(c.stored)) {
            // Stored before make, so the row has to pick it up when it is created. put does not
            // add to numWrites, which is why one write is expected below in every case.
            rig.userData.put(VOLUME, c.stored);
        }
        rig.make();
        const SoundBtn& sound = *rig.view->soundButton();
        EXPECT_EQ(sound.muted(), c.startsMuted);
        EXPECT_EQ(sound.iconFader().isShowingFrame1(), c.startsMuted);
        rig.enter();
        rig.clock.tick(1000);
        rig.tapRow(sound);
        EXPECT_EQ(rig.userData.numWrites, 1);
        EXPECT_EQ(rig.userData.getValue(VOLUME), runtime::StoreValue(c.written));
        const bool isMuted = c.written == 0;
        EXPECT_EQ(sound.muted(), isMuted);
        EXPECT_EQ(sound.label()->source(), isMuted ? "Sound OFF" : "Sound ON");
        EXPECT_EQ(sound.plate()->color(), isMuted ? 0xFFF068u : 0xF19157u);
        // At once, with no cross-fade.
        EXPECT_DOUBLE_EQ(sound.iconFader().progress(), isMuted ? 0 : 1);
    }
}

TEST(SettingsModal, TwoQuickTapsOnSoundEndOnSoundOn) {
    SettingsRig rig;
    SETTINGS_RIG_REQUIRE(rig);
    rig.userData.put(VOLUME, 1.0);
    rig.make();
    rig.enter();
    rig.clock.tick(1000);
    rig.tapRow(*rig.view->soundButton());
    // No more than 50 ms apart, and both taps still count: 1.0 becomes 0.0 and then 1.0 again.
    rig.clock.tick(50);
    rig.tapRow(*rig.view->soundButton());
    EXPECT_EQ(rig.userData.getValue(VOLUME), runtime::StoreValue(1.0));
    EXPECT_EQ(rig.view->soundButton()->label()->source(), "Sound ON");
}

// Another writer of the volume, and other keys, as the store announces them.
TEST(SettingsModal, TheRowShowsTheStoredVolumeWhoeverWroteItAndIgnoresOtherKeys) {
    SettingsRig rig;
    SETTINGS_RIG_REQUIRE(rig);
    rig.make();
    // setValue announces the change and the row follows at once, without the modal having been
    // entered.
    rig.userData.setValue(VOLUME, 0.0);
    EXPECT_TRUE(rig.view->soundButton()->muted());
    // put changes the value silently. The row stays muted even after another key is announced,
    // which shows that it does not reread the volume on unrelated changes.
    rig.userData.put(VOLUME, 1.0);
    rig.userData.setValue("ACTIVE_LOCALE", std::string("ru"));
    EXPECT_TRUE(rig.view->soundButton()->muted());
    // The store already holds 1.0 here, but setting it again is still announced, and the row
    // catches up.
    rig.userData.setValue(VOLUME, 1.0);
    EXPECT_FALSE(rig.view->soundButton()->muted());
}

TEST(SettingsModal, ATapOnThePanelBetweenTheRowsDoesNothing) {
    SettingsRig rig;
    SETTINGS_RIG_REQUIRE(rig);
    rig.make();
    rig.enter();
    rig.clock.tick(1000);
    const gpu::Rectangle home = rig.view->buttons()[0]->getBounds(&rig.scene.skyframe->stage());
    // Aims 30 below the Home row's lower edge, in the gap before the Help row.
    rig.tap(home.x + home.width / 2, home.y + home.height + 30);
    EXPECT_TRUE(rig.navigator.isDynamic());
    EXPECT_EQ(rig.userData.numWrites, 0);
}

} // namespace
} // namespace app
