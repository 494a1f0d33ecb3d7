/*
 * Checks the top drawer on its own, without a mediator: its column of categories, the two themes,
 * highlighting, the done button and scrolling. The fixture builds a drawer against the stage's
 * right edge and records its two triggers, one for categories and one for done. Tabs are kept when
 * a theme takes them out of the column, so the listed ids and the selected tabs are checked
 * separately. Animations advance only when a test runs the rig's clock, which makes their timing
 * exact.
 */
#include "app/view/drawer/top/TopDrawer.h"

#include "app/model/ids/TopDrawerItemId.h"
#include "app/view/components/CrossFaderVisual.h"
#include "app/view/components/SimpleButton.h"
#include "app/view/components/ToggleCrossFaderButton.h"
#include "framework/sound/AudioGroup.h"
#include "platform/controls/ScrollContainer.h"
#include "tests/app/view/drawer/DrawerRig.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace app {
namespace {

using Ids = std::vector<std::string>;

// The two lists differ only in their third and fourth entries, so a theme change must leave the
// positions of the others as they are.
const Ids PINK_LIST = {"DONE",   "BRUSH", "STICKERS_MOSSA", "INTERACTIVE_MOSSA",
                       "BUCKET", "ART",   "ERASER"};
const Ids BLUE_LIST = {"DONE",   "BRUSH", "STICKERS_TIBBET", "INTERACTIVE_TIBBET",
                       "BUCKET", "ART",   "ERASER"};

// The top drawer at the stage's top-right corner, built for the stage's height, with a record
// of its reports.
class TopDrawerTest : public ::testing::Test {
protected:
    void SetUp() override {
        DRAWER_REQUIRE_RIG(rig);
        build(rig.resolution.getAdjustedStageArea("right", "top"));
    }
    // The textures and sounds are set before init, which builds the content for the given area.
    // They are borrowed from the rig, which is declared before the drawer and so outlives the
    // fixture's hold on it.
    void build(const native::Rectangle& area) {
        drawer = std::make_shared<TopDrawer>(rig.gestures, rig.clock);
        drawer->gfx = &rig.textures();
        drawer->snd = &rig.soundAssets();
        // The column extends to the left of the drawer's origin, so with the origin at the stage's
        // right edge it covers the last 420 units.
        drawer->setX(DrawerRig::STAGE_WIDTH);
        rig.stage().addChild(drawer);
        drawer->init(area);
        drawer->onItemTrigger.add({this, 0},
                                  [this](const std::string& id) { triggered.push_back(id); });
        drawer->onDoneTrigger.add({this, 1}, [this] { ++doneTaps; });
        rig.tickSeconds(0.02);
    }
    void tapCategory(std::string_view id) { rig.tap(*drawer->toggle(id)); }
    // Goes through the tabs of both characters, listed or not, so a highlight left on a tab that
    // has been taken out is found as well. An id must have a toggle even when it is not listed.
    Ids selectedToggles() const {
        Ids ids;
        for (const std::string_view id :
             {TopDrawerItemId::BRUSH, TopDrawerItemId::STICKERS_MOSSA,
              TopDrawerItemId::INTERACTIVE_MOSSA, TopDrawerItemId::STICKERS_TIBBET,
              TopDrawerItemId::INTERACTIVE_TIBBET, TopDrawerItemId::BUCKET, TopDrawerItemId::ART,
              TopDrawerItemId::ERASER}) {
            if (drawer->toggle(id)->selected()) {
                ids.emplace_back(id);
            }
        }
        return ids;
    }

    using DrawerRig = testkit::DrawerRig;
    DrawerRig rig;
    std::shared_ptr<TopDrawer> drawer;
    Ids triggered;
    int doneTaps = 0;
};

TEST_F(TopDrawerTest, ShowsDoneAndTheLeadCharactersCategoriesInAColumnLeftOfItsOrigin) {
    EXPECT_EQ(drawer->listedIds(), PINK_LIST);
    EXPECT_EQ(drawer->drawerWidth(), 420);
    const auto& list = *drawer->list();
    EXPECT_DOUBLE_EQ(list.x(), -420);
    EXPECT_DOUBLE_EQ(list.viewHeight(), rig.resolution.getAdjustedStageArea().height);
    EXPECT_TRUE(drawer->bg()->isShowingFrame1());
    // The band covers the column: its right edge at the origin, its left at the list's.
    const gpu::Rectangle band = drawer->bg()->getBounds(drawer.get());
    // A tolerance is used because these bounds are worked out through the band's transforms.
    EXPECT_NEAR(band.right(), 0, 1e-6);
    EXPECT_NEAR(band.x, -420, 1e-6);
    EXPECT_NEAR(band.height, list.viewHeight(), 1e-6);
    // Centred across the column, with a gap of 30 between items.
    const auto done = drawer->doneButton()->getBounds(&list);
    const auto brush = drawer->toggle("BRUSH")->getBounds(&list);
    EXPECT_NEAR(brush.y - done.bottom(), 30, 1e-6);
    // The centre is at 220: a margin of 20 and half of the 400 that are left of the width of 420.
    EXPECT_NEAR(brush.x + brush.width / 2, 20 + 400 / 2.0, 1e-6);
    EXPECT_EQ(drawer->selectedId(), "");
    EXPECT_EQ(rig.logs.count("CRITICAL"), 0);
}

TEST_F(TopDrawerTest, TheThemeSwapsTheCharacterCategoriesInPlaceAndCrossFadesTheBand) {
    struct Step {
        const char* theme;
        const Ids& listed;
        bool isPink;
    };
    // The repeated themes check that asking for the current one changes nothing. The drawer starts
    // pink, so the first step is a real change.
    const Step steps[] = {
        {"blue", BLUE_LIST, false}, {"blue", BLUE_LIST, false}, {"pink", PINK_LIST, true},
        {"pink", PINK_LIST, true},  {"blue", BLUE_LIST, false},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.theme);
        if (std::string(step.theme) == "blue") {
            drawer->goBlue();
        } else {
            drawer->goPink();
        }
        EXPECT_EQ(drawer->listedIds(), step.listed);
        // The frame counts as switched as soon as the theme is asked for, while the fade itself
        // still has to run.
        EXPECT_EQ(drawer->bg()->isShowingFrame1(), step.isPink);
    }
    rig.run(0.3);
    EXPECT_DOUBLE_EQ(drawer->bg()->progress(), 1);
}

TEST_F(TopDrawerTest, ATapHighlightsTheCategoryAndReportsItEveryTime) {
    tapCategory("BUCKET");
    tapCategory("BUCKET");
    tapCategory("ERASER");
    // The repeated tap is reported again, but the highlight stays exclusive: only the last
    // category tapped is selected.
    EXPECT_EQ(triggered, (Ids{"BUCKET", "BUCKET", "ERASER"}));
    EXPECT_EQ(drawer->selectedId(), "ERASER");
    EXPECT_EQ(selectedToggles(), Ids{"ERASER"});
}

TEST_F(TopDrawerTest, SelectHighlightsWithoutReportingAndDeselectsEvenATabOutOfTheList) {
    drawer->select("STICKERS_MOSSA");
    drawer->goBlue(0);
    // The lead character's tab is out of the list but keeps its highlight and the id.
    EXPECT_EQ(selectedToggles(), Ids{"STICKERS_MOSSA"});
    EXPECT_EQ(drawer->selectedId(), "STICKERS_MOSSA");
    // The old highlight has to be cleared through the held id, not by a walk over the listed tabs,
    // as Mossa's tab is no longer among them.
    drawer->select("STICKERS_TIBBET");
    EXPECT_EQ(selectedToggles(), Ids{"STICKERS_TIBBET"});
    drawer->select("STICKERS_TIBBET");
    // An unknown id is logged once and changes nothing, so the drawer is not left without a
    // highlight.
    drawer->select("NO_SUCH_CATEGORY");
    EXPECT_EQ(drawer->selectedId(), "STICKERS_TIBBET");
    EXPECT_EQ(rig.logs.countContaining("NO_SUCH_CATEGORY"), 1);
    EXPECT_TRUE(triggered.empty());
}

TEST_F(TopDrawerTest, AHighlightBobsTheTabRightAndBack) {
    const auto& brush = *drawer->toggle("BRUSH");
    // Read before the selection starts the movement, so that both checks measure from the resting
    // place.
    const double rest = brush.x();
    drawer->select("BRUSH");
    // The tab is 100 to the right after 0.25 seconds and back at rest by 0.45.
    rig.run(0.25, 0.05);
    EXPECT_NEAR(brush.x(), rest + 100, 1e-6);
    rig.run(0.2, 0.05);
    EXPECT_NEAR(brush.x(), rest, 1e-6);
}

TEST_F(TopDrawerTest, DonePlaysItsVoiceLineAtOnceAndReportsNoCategory) {
    const framework::AudioItem* voice = rig.soundAssets().getGroup("voice").getItem("R_058");
    ASSERT_NE(voice, nullptr);
    rig.tap(*drawer->doneButton());
    EXPECT_TRUE(voice->isPlaying());
    // Done has its own trigger and neither takes the highlight nor shows up among the categories.
    EXPECT_EQ(doneTaps, 1);
    EXPECT_TRUE(triggered.empty());
    EXPECT_EQ(drawer->selectedId(), "");
}

TEST_F(TopDrawerTest, TheIntroHoldsTheListStillUntilItHasScrolledToItsTop) {
    bool isComplete = false;
    drawer->intro(0.75, [&] { isComplete = true; });
    EXPECT_FALSE(drawer->list()->touchable());
    rig.run(1.7);
    // The delay of 0.75 and a scroll of one second end at 1.75. At 1.7 the list must still refuse
    // touches, and the last 0.05 both finishes the intro and gives them back.
    EXPECT_FALSE(isComplete);
    EXPECT_FALSE(drawer->list()->touchable());
    rig.run(0.05);
    EXPECT_TRUE(isComplete);
    EXPECT_TRUE(drawer->list()->touchable());
}

// A shorter area than the column's content, so the list scrolls.
class ShortTopDrawerTest : public TopDrawerTest {
protected:
    // Doesn't call the base SetUp, which would build a second, full-height drawer. The rig check
    // is therefore repeated here.
    void SetUp() override {
        DRAWER_REQUIRE_RIG(rig);
        build({0, 0, 420, 800});
    }
};

TEST_F(ShortTopDrawerTest, TheIntroStartsAtTheListsEndAndScrollsToItsTopAfterTheDelay) {
    const auto& list = *drawer->list();
    // If the content fitted, the list's end and its top would be the same position and the checks
    // below would prove nothing.
    ASSERT_GT(list.maxVerticalScrollPosition(), 0);
    // The completion callback may be empty.
    drawer->intro(0.5, {});
    EXPECT_DOUBLE_EQ(list.verticalScrollPosition(), list.maxVerticalScrollPosition());
    rig.run(0.5);
    // The delay has just run out and the list has not moved yet; the scroll takes the second that
    // follows.
    EXPECT_DOUBLE_EQ(list.verticalScrollPosition(), list.maxVerticalScrollPosition());
    rig.run(1.0);
    EXPECT_DOUBLE_EQ(list.verticalScrollPosition(), 0);
}

TEST_F(ShortTopDrawerTest, ScrollsToAnItemOrToTheListsEndWhicheverComesFirst) {
    const auto& list = *drawer->list();
    drawer->scrollToItem("BRUSH");
    rig.run(0.5);
    // An item is scrolled to by bringing its own y to the top of the view.
    EXPECT_DOUBLE_EQ(list.verticalScrollPosition(), drawer->toggle("BRUSH")->y());
    drawer->scrollToItem("ERASER", 0.5);
    rig.run(0.5);
    // The eraser is the last item and can't reach the top of the view, so the scroll stops at the
    // furthest position the list allows.
    EXPECT_DOUBLE_EQ(list.verticalScrollPosition(), list.maxVerticalScrollPosition());
    // The DONE button's place lies below the list's top margin.
    drawer->scrollToItem("DONE", 0);
    // A duration of 0 moves the list within the call, with no time run on the clock.
    EXPECT_DOUBLE_EQ(list.verticalScrollPosition(), 50);
    drawer->scrollToItem("ERASER", 0.5);
    // Called while the scroll to the eraser has only just been started; the list must be at its
    // top at once.
    drawer->scrollToTop();
    EXPECT_DOUBLE_EQ(list.verticalScrollPosition(), 0);
}

} // namespace
} // namespace app
