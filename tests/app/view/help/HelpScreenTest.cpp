// The help screen's pages and its demonstration drawer, driven as the child and the state map
// drive them: pages reached by a swipe or by the dots, the screen left and entered again.

#include "app/view/home/CharacterButtons.h"
#include "platform/gpu/Sprite.h"
#include "platform/gputext/TextLabel.h"
#include "tests/app/view/help/HelpRig.h"

#include <gtest/gtest.h>

namespace app {
namespace {

using testkit::HelpRig;

constexpr double OUT_X = ToolsDrawer::SLIDE_DISTANCE;

TEST(HelpScreen, StandsOnPageOneWithItsDrawerOutAndTakesNoTouchOnTheDrawer) {
    HelpRig rig;
    HELP_RIG_REQUIRE(rig);
    rig.enter();
    rig.run(100);
    EXPECT_EQ(rig.introsReported, 1);
    EXPECT_TRUE(rig.view->visible());
    EXPECT_EQ(rig.view->pages()->numItems(), 4);
    EXPECT_EQ(rig.view->pages()->horizontalPageCount(), 4);
    EXPECT_EQ(rig.page(), 0);
    EXPECT_EQ(rig.view->indicator()->pageCount(), 4);
    EXPECT_EQ(rig.view->indicator()->selectedIndex(), 0);
    EXPECT_FALSE(rig.view->isDrawerShowing());
    EXPECT_DOUBLE_EQ(rig.topX(), OUT_X);
    EXPECT_FALSE(rig.drawer().touchable());
    EXPECT_DOUBLE_EQ(rig.drawer().scaleX(), HelpScreen::DRAWER_SCALE);
    // The drawer's origin is its top-right corner, at the pages' right edge 10 above them.
    const gpu::Rectangle pages = rig.view->pages()->getBounds(rig.view.get());
    EXPECT_DOUBLE_EQ(rig.drawer().x(), pages.x + pages.width);
    EXPECT_DOUBLE_EQ(rig.drawer().y(), rig.view->pages()->y() - HelpScreen::DRAWER_OVERHANG);
    EXPECT_EQ(rig.view->title()->source(), "Help");
    EXPECT_EQ(rig.scene.logs.count("CRITICAL"), 0);
    EXPECT_EQ(rig.scene.logs.count("ERROR"), 0);
    for (const std::string& message : rig.scene.logs.messages()) {
        ADD_FAILURE() << message;
    }
}

// Each page as the dots bring it: the drawer in on pages 2 to 4, the lower drawer open only
// on page 2, the top drawer's highlight following the page.
TEST(HelpScreen, ActsOutEachPageWithTheDemoDrawer) {
    HelpRig rig;
    HELP_RIG_REQUIRE(rig);
    rig.enter();
    struct Step {
        int page;
        bool isDrawerIn;
        bool isLowerOpen;
        const char* selected;
    };
    for (const Step& s : {Step{1, true, true, "BRUSH"}, Step{2, true, false, "ERASER"},
                          Step{3, true, false, "ERASER"}, Step{1, true, true, "BRUSH"},
                          Step{0, false, false, "BRUSH"}}) {
        SCOPED_TRACE(s.page);
        rig.showPage(s.page);
        rig.run(2500);
        EXPECT_EQ(rig.page(), s.page);
        EXPECT_EQ(rig.view->indicator()->selectedIndex(), s.page);
        EXPECT_EQ(rig.view->isDrawerShowing(), s.isDrawerIn);
        EXPECT_DOUBLE_EQ(rig.topX(), s.isDrawerIn ? 0 : OUT_X);
        EXPECT_EQ(rig.lower().isOpen(), s.isLowerOpen);
        EXPECT_EQ(rig.top().selectedId(), s.selected);
    }
}

TEST(HelpScreen, OpensTheLowerDrawer550MsAfterTheDrawerCameInAndAtOnceWhenItWasIn) {
    HelpRig rig;
    HELP_RIG_REQUIRE(rig);
    rig.enter();
    rig.showPage(1);
    rig.run(500 + 16);
    EXPECT_TRUE(rig.view->isDrawerShowing());
    EXPECT_TRUE(rig.view->isLowerDrawerPending());
    EXPECT_FALSE(rig.lower().isOpen());
    rig.run(550);
    EXPECT_FALSE(rig.view->isLowerDrawerPending());
    EXPECT_TRUE(rig.lower().isOpen());

    // From page 3 back to page 2 the drawer is in already: the opening starts with the scroll's
    // end (and waits out its own 0.3 s).
    rig.showPage(2);
    rig.run(2000);
    ASSERT_FALSE(rig.lower().isOpen());
    rig.showPage(1);
    rig.run(500 + 16);
    EXPECT_FALSE(rig.view->isLowerDrawerPending());
    EXPECT_TRUE(rig.lower().isOpen());
}

// Back to page 1 within the 550 ms: the opening never comes, and the drawer slides out.
TEST(HelpScreen, ASwipeBackWithinTheWaitCancelsTheOpening) {
    HelpRig rig;
    HELP_RIG_REQUIRE(rig);
    rig.enter();
    rig.swipe(-700);
    rig.run(600);
    ASSERT_EQ(rig.page(), 1);
    ASSERT_TRUE(rig.view->isLowerDrawerPending());
    rig.swipe(700);
    rig.run(600);
    EXPECT_EQ(rig.page(), 0);
    EXPECT_EQ(rig.view->indicator()->selectedIndex(), 0);
    EXPECT_FALSE(rig.view->isLowerDrawerPending());
    rig.run(1500);
    EXPECT_FALSE(rig.lower().isOpen());
    EXPECT_FALSE(rig.view->isDrawerShowing());
    EXPECT_DOUBLE_EQ(rig.topX(), OUT_X);
}

TEST(HelpScreen, FromPageThreeToFourTheTopDrawerScrollsUpAndKeepsTheEraserLit) {
    HelpRig rig;
    HELP_RIG_REQUIRE(rig);
    rig.enter();
    rig.showPage(2);
    rig.run(2000);
    const double atEraser = rig.top().list()->verticalScrollPosition();
    EXPECT_GT(atEraser, 0);
    rig.showPage(3);
    rig.run(2000);
    EXPECT_DOUBLE_EQ(rig.top().list()->verticalScrollPosition(), 0);
    EXPECT_EQ(rig.top().selectedId(), "ERASER");
    EXPECT_DOUBLE_EQ(rig.topX(), 0);
    EXPECT_FALSE(rig.lower().isOpen());
}

// Left at every moment of a visit: the leave is reported at once and once, and the next entry
// finds page 1, the first dot and the drawer out, with nothing of the last visit running on.
TEST(HelpScreen, LeavingAtAnyMomentReportsAtOnceAndComesBackOnPageOne) {
    struct Case {
        const char* name;
        int page;
        double leaveAfterMs;
    };
    for (const Case& c :
         {Case{"during the page scroll", 1, 200},
          Case{"during the drawer's slide-in", 1, 500 + 200},
          Case{"while the opening waits", 1, 500 + 400},
          Case{"while the lower drawer opens", 1, 500 + 700}, Case{"on page 3 at rest", 2, 3000}}) {
        SCOPED_TRACE(c.name);
        HelpRig rig;
        HELP_RIG_REQUIRE(rig);
        rig.enter();
        rig.showPage(c.page);
        rig.run(c.leaveAfterMs);
        rig.leave();
        EXPECT_EQ(rig.outrosReported, 1);
        EXPECT_FALSE(rig.view->visible());
        EXPECT_EQ(rig.page(), 0);
        EXPECT_EQ(rig.view->indicator()->selectedIndex(), 0);
        EXPECT_FALSE(rig.view->isLowerDrawerPending());
        rig.run(3000);
        EXPECT_EQ(rig.outrosReported, 1);
        EXPECT_EQ(rig.page(), 0);
        EXPECT_FALSE(rig.view->isDrawerShowing());
        EXPECT_FALSE(rig.lower().isOpen());
        EXPECT_DOUBLE_EQ(rig.topX(), OUT_X);
        EXPECT_DOUBLE_EQ(rig.lower().drawerX(), LowerDrawer::CLOSED_X + OUT_X);

        rig.enter();
        rig.run(100);
        EXPECT_EQ(rig.introsReported, 2);
        EXPECT_TRUE(rig.view->visible());
        EXPECT_EQ(rig.page(), 0);
        EXPECT_DOUBLE_EQ(rig.topX(), OUT_X);
    }
}

// Page 1's buttons keep the home screen's behaviour: the clip plays, the button rests until it
// ends, and nothing else follows.
TEST(HelpScreen, PageOnesCharacterButtonsPlayTheirClipsWithoutTheirSplats) {
    HelpRig rig;
    HELP_RIG_REQUIRE(rig);
    rig.enter();
    MossaBtn& mossa = *rig.view->mossaBtn();
    EXPECT_EQ(mossa.splats(), nullptr);
    EXPECT_EQ(rig.view->tibbetBtn()->splats(), nullptr);
    EXPECT_NEAR(mossa.width(), 530, 1e-6);
    EXPECT_NEAR(rig.view->tibbetBtn()->width(), 426, 1e-6);
    int triggers = 0;
    mossa.onTrigger().add({&triggers, 0}, [&](components::SuperSimpleButton&) { ++triggers; });
    const gpu::Rectangle b = mossa.bg()->getBounds(nullptr);
    const gpu::Point at{b.x + b.width / 2, b.y + b.height / 2};
    rig.gestures.pointerDown(at);
    rig.gestures.pointerUp(at);
    EXPECT_TRUE(mossa.character()->isPlaying());
    rig.run(3000);
    EXPECT_FALSE(mossa.character()->isPlaying());
    EXPECT_EQ(triggers, 1);
    EXPECT_EQ(rig.page(), 0);
}

// Where a label's ink lies in `space`: what the child sees of it, not the box it was laid out in.
gpu::Rectangle inkIn(const gputext::TextLabel& label, const gpu::DisplayObject& space) {
    const gpu::Rectangle ink = label.layout().inkBounds();
    const gpu::Point topLeft = space.globalToLocal(label.localToGlobal({ink.x, ink.y}));
    const gpu::Point bottomRight =
        space.globalToLocal(label.localToGlobal({ink.right(), ink.bottom()}));
    return {topLeft.x, topLeft.y, bottomRight.x - topLeft.x, bottomRight.y - topLeft.y};
}

// What a child reads on each page, in every locale: every line within the page and clear of
// the demo drawer standing over it.
TEST(HelpScreen, KeepsEveryPagesLinesWithinThePageAndClearOfTheDrawerInEveryLocale) {
    for (const char* locale : {"de", "en-GB", "es", "es-MX", "fr", "it", "ko-KR", "nl", "pl", "pt",
                               "ru", "zh-CHT", "zh-TW"}) {
        SCOPED_TRACE(locale);
        const std::string name(locale);
        FntId::useCjkFamilies(name == "ko-KR" || name.starts_with("zh"));
        HelpRig rig(locale);
        if (!rig.isReady()) {
            FntId::useCjkFamilies(false);
            GTEST_SKIP() << "no software renderer or no generated data tree";
        }
        rig.enter();
        const HelpScreen& view = *rig.view;
        for (int index = 0; index < HelpScreen::PAGE_COUNT; ++index) {
            SCOPED_TRACE(index);
            rig.showPage(index);
            rig.run(3000);
            const gpu::Rectangle page = view.pages()->itemAt(index)->getBounds(&view);
            const gpu::Rectangle drawer = rig.drawer().getBounds(&view);
            const auto& content =
                dynamic_cast<const gpu::Sprite&>(*view.pages()->itemAt(index)).children();
            ASSERT_FALSE(content.empty());
            const auto& items = dynamic_cast<const gpu::Sprite&>(*content.back()).children();
            for (const gpu::DisplayObjectPtr& item : items) {
                const auto* label = dynamic_cast<const gputext::TextLabel*>(item.get());
                if (label == nullptr) {
                    continue;
                }
                const gpu::Rectangle text = inkIn(*label, view);
                EXPECT_GE(text.x, page.x);
                EXPECT_LE(text.right(), page.right());
                EXPECT_GE(text.y, page.y);
                EXPECT_LE(text.y + text.height, page.y + page.height);
                if (view.isDrawerShowing()) {
                    EXPECT_LE(text.right(), drawer.x);
                }
            }
        }
        FntId::useCjkFamilies(false);
    }
}

} // namespace
} // namespace app
