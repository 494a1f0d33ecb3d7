// The app's flows from screen to screen, as a child walks them: the painting screen's first
// visit and its drawers, the done screen's new picture, help, BACK on a phone, the locales, and
// which scene assets each screen keeps.

#include "tests/app/shell/AppRig.h"
#include "tests/app/shell/AppSteps.h"

#include "app/model/ToolsModel.h"
#include "app/model/canvas/CanvasModel.h"
#include "app/model/content/ArtModel.h"
#include "app/model/content/CharacterModel.h"
#include "app/model/ids/FntId.h"
#include "app/model/ids/LocId.h"
#include "app/model/ids/SecId.h"
#include "app/signals/model/ToolChangedSignal.h"
#include "app/signals/model/ToolUpdatedSignal.h"
#include "app/view/components/SimpleButton.h"
#include "app/view/components/ToggleCrossFaderButton.h"
#include "app/view/done/menu/DoneSideMenu.h"
#include "app/view/drawer/ToolsDrawer.h"
#include "app/view/drawer/lower/LowerDrawer.h"
#include "app/view/drawer/scrollers/ArtScroller.h"
#include "app/view/drawer/scrollers/BrushScroller.h"
#include "app/view/drawer/scrollers/BucketScroller.h"
#include "app/view/drawer/scrollers/InteractiveScroller.h"
#include "app/view/drawer/scrollers/StickerScroller.h"
#include "app/view/drawer/top/TopDrawer.h"
#include "app/view/help/HelpScreen.h"
#include "app/view/home/HomeScreen.h"
#include "app/view/modal/settings/SettingsButton.h"
#include "app/view/modal/settings/SettingsModal.h"
#include "app/view/surface/confirmart/ArtBtn.h"
#include "app/view/surface/confirmart/ConfirmArtModal.h"
#include "app/view/surface/cornerbutton/CornerButton.h"
#include "app/view/surface/cornerbutton/SettingsButton.h"
#include "framework/assets/AssetGroupLoader.h"
#include "framework/assets/SoundAssets.h"
#include "framework/assets/TextAssets.h"
#include "framework/sound/AudioGroup.h"
#include "platform/controls/PageIndicator.h"
#include "platform/controls/ScrollContainer.h"
#include "platform/navigation/StateMap.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace app {
namespace {

using namespace testkit;

// The time from the tools drawer's first shown frame to the end of the transition into
// painting: the choreography's length on a first visit, next to nothing later.
double drawerIntroMs(AppRig& rig) {
    // The state already reads MAIN while the transition into painting is still under way, so the
    // count can start on the drawer's first shown frame and not at the end of the move.
    const bool shown = rig.runUntil(
        [&] {
            auto drawer = viewOf<ToolsDrawer>(rig);
            return drawer != nullptr && drawer->visible() && rig.state() == MAIN;
        },
        15000);
    if (!shown) {
        // Minus one marks a drawer that did not show within 15 seconds. The count below starts at
        // 0, so it cannot be mistaken for a measured time.
        return -1;
    }
    double ms = 0;
    // The time is added up in whole frames of the rig, not read from a clock. The 15000 limit ends
    // the loop even if the transition does not.
    while (rig.navigator().isInTransition() && ms < 15000) {
        rig.run(AppRig::FRAME_MS);
        ms += AppRig::FRAME_MS;
    }
    return ms;
}

// The settings' second button from home, once the settings have come in.
bool openHelp(AppRig& rig) {
    if (!openSettings(rig, 800)) {
        return false;
    }
    // The index is checked by at(), which throws if the settings have fewer than two buttons. The
    // view is looked up only now, after openSettings has reported success.
    rig.tapCentreOf(*viewOf<SettingsModal>(rig)->buttons().at(1));
    return rig.runUntilState(HELP, 10000);
}

// A tap on a category of the top drawer, scrolled into view first.
void tapCategory(AppRig& rig, const std::string& id) {
    // The tap lands on a window position, so the toggle has to be in view before its centre is
    // read. The scroll is asked for with 0 and one frame is run between it and the tap.
    auto top = viewOf<ToolsDrawer>(rig)->topDrawer();
    top->scrollToItem(id, 0);
    rig.run(AppRig::FRAME_MS);
    rig.tapCentreOf(*top->toggle(id));
}

// Runs the app until the lower drawer rests open, for up to three seconds, so it is a wait and not
// a plain query. Position and movement are both tested: a drawer at OPEN_X that still counts as
// moving is not accepted.
bool lowerDrawerOpen(AppRig& rig) {
    auto lower = viewOf<ToolsDrawer>(rig)->lowerDrawer();
    return rig.runUntil(
        [&] { return lower->drawerX() == LowerDrawer::OPEN_X && !lower->isMoving(); }, 3000);
}

// The counterpart of lowerDrawerOpen. The tests call it after an item is tapped, to check that the
// drawer closes by itself and to have it at rest before the next category is tapped.
bool lowerDrawerShut(AppRig& rig) {
    auto lower = viewOf<ToolsDrawer>(rig)->lowerDrawer();
    return rig.runUntil(
        [&] { return lower->drawerX() == LowerDrawer::CLOSED_X && !lower->isMoving(); }, 3000);
}

// A tap on an item of the lower drawer's list shown now; false when the list shows another.
bool tapItem(AppRig& rig, const ItemScroller& list, std::size_t index) {
    auto lower = viewOf<ToolsDrawer>(rig)->lowerDrawer();
    // The lists are compared by address, so the caller must pass the very scroller that the drawer
    // shows. An index past the end also gives false, and in both cases nothing is tapped.
    if (lower->activeScroller().get() != &list || index >= list.items().size()) {
        return false;
    }
    rig.tapCentreOf(*list.items()[index]);
    return true;
}

// Looks for a log line whose whole message equals the given one. A message that merely contains
// the text does not count, so callers pass the complete sentence.
bool hasLine(AppRig& rig, const std::string& message) {
    const auto& lines = rig.logs().lines();
    return std::any_of(lines.begin(), lines.end(),
                       [&](const auto& line) { return line.message == message; });
}

// Two visits to painting, with the done screen between them: the first visit's choreography
// and the done screen's new picture with the other character, and what each screen keeps of
// the scene assets.
TEST(Flow, TheFirstVisitShowsTheDrawersAndANewPictureWithTheOtherCharacterDoesNot) {
    AppRig rig;
    APP_RIG_START(rig);
    ASSERT_TRUE(reachHome(rig));
    // The button is tapped directly and nothing waits for painting here, because the listener
    // below has to be connected before the choreography opens the lower drawer.
    rig.tapCentreOf(*viewOf<HomeScreen>(rig)->mossaBtn());
    auto& loader = rig.get<assets::AssetGroupLoader>();
    int opens = 0;
    bool connected = false;
    signals::Connection opening;
    // The drawer only comes into being on the way to painting, so the condition itself looks for
    // it at each check and connects as soon as its lower drawer exists. The flag keeps a later
    // check from connecting a second time.
    ASSERT_TRUE(rig.runUntil(
        [&] {
            auto drawer = viewOf<ToolsDrawer>(rig);
            if (drawer != nullptr && drawer->lowerDrawer() != nullptr && !connected) {
                opening = drawer->lowerDrawer()->onOpen.connect({&opens, 0}, [&] { ++opens; });
                connected = true;
            }
            return connected;
        },
        15000));
    // Must follow the connecting step directly: the time runs from the first frame on which the
    // drawer is found visible, and frames run in between would shorten it.
    const double firstMs = drawerIntroMs(rig);
    ASSERT_EQ(rig.state(), MAIN) << rig.lastLines();
    EXPECT_GE(firstMs, 5000) << "the first visit's transition waits for the choreography";
    EXPECT_EQ(opens, 1) << "the choreography opens the lower drawer once";
    auto drawer = viewOf<ToolsDrawer>(rig);
    // The choreography has opened the lower drawer, so the test waits for it to close before it
    // looks at the selected tool and paints.
    ASSERT_TRUE(lowerDrawerShut(rig));
    EXPECT_EQ(drawer->topDrawer()->selectedId(), "BRUSH");
    EXPECT_EQ(rig.get<ToolsModel>().activeToolId(), "BRUSH");
    EXPECT_TRUE(loader.isGroupLoaded("SCENE_DRAW"));
    EXPECT_FALSE(loader.isGroupLoaded("SCENE_HOME"));

    auto& canvas = rig.get<CanvasModel>();
    // Without a stroke the later checks for an unmodified and white canvas would hold even if the
    // new picture cleared nothing.
    paintAStroke(rig, 500);
    ASSERT_TRUE(canvas.isModified());
    tapDone(rig);
    ASSERT_TRUE(rig.runUntilState(DONE, 15000)) << rig.state() << rig.lastLines();
    EXPECT_TRUE(loader.isGroupLoaded("SCENE_END"));
    EXPECT_FALSE(loader.isGroupLoaded("SCENE_DRAW")) << "the done screen releases painting's";
    rig.run(1000);

    // This button starts a new picture with the other character straight from the done screen,
    // without a visit to home. The time is measured the same way as on the first visit, so the two
    // can be compared.
    rig.tapCentreOf(*viewOf<DoneSideMenu>(rig)->tibbetBtn());
    const double secondMs = drawerIntroMs(rig);
    ASSERT_EQ(rig.state(), MAIN) << rig.lastLines();
    EXPECT_LT(secondMs, 1000) << "a later visit's drawer only slides in";
    // The listener from the first visit is still in place, so another opening of that drawer would
    // raise the count to 2. The two seconds give a choreography the time to start before the count
    // is read.
    rig.run(2000);
    EXPECT_EQ(opens, 1) << "no second choreography";
    EXPECT_FALSE(drawer->lowerDrawer()->isOpen());
    EXPECT_EQ(rig.get<CharacterModel>().selectedCharacterId(), "tibbet");
    EXPECT_FALSE(canvas.isModified());
    const auto picture = canvas.getCompleteSnapshot(1, false);
    ASSERT_NE(picture, nullptr);
    // The mask drops the alpha byte, so only the red, green and blue of the pixel are compared
    // with white.
    EXPECT_EQ(picture->getPixel32(600, 550) & 0xFFFFFF, 0xFFFFFFu) << "the canvas is cleared";
    // The list of categories follows the character: the stickers of the new one must be there and
    // those of the previous one gone.
    const auto listed = drawer->topDrawer()->listedIds();
    EXPECT_NE(std::find(listed.begin(), listed.end(), "STICKERS_TIBBET"), listed.end());
    EXPECT_EQ(std::find(listed.begin(), listed.end(), "STICKERS_MOSSA"), listed.end());
}

// Each category of the tools drawer, and an item of its list; the art is laid at once on an
// unpainted canvas, and asked about first on a painted one.
TEST(Flow, EachDrawerCategoryOpensItsListAndItsItemsChangeTheToolOrTheArt) {
    AppRig rig;
    APP_RIG_START(rig);
    ASSERT_TRUE(reachHome(rig));
    ASSERT_TRUE(paintWith(rig, "mossa")) << rig.state() << rig.lastLines();
    auto drawer = viewOf<ToolsDrawer>(rig);
    auto lower = drawer->lowerDrawer();
    // Painting is entered for the first time in this rig, so its choreography opens the lower
    // drawer. It has to be shut again before a category is tapped, or the waits below could see
    // the wrong opening.
    ASSERT_TRUE(lowerDrawerShut(rig));
    auto& tools = rig.get<ToolsModel>();
    // An item may switch to another tool or alter the one in use. Both signals are recorded, and
    // the loop below accepts either as proof that the tap had an effect.
    std::vector<std::string> changes;
    int updates = 0;
    signals::ConnectionList connections;
    connections += rig.get<ToolChangedSignal>().connect(
        {&changes, 0}, [&](const std::string& id, sketchwell::ITool*) { changes.push_back(id); });
    connections += rig.get<ToolUpdatedSignal>().connect(
        {&updates, 0}, [&](const std::string&, sketchwell::ITool*) { ++updates; });

    auto& art = rig.get<ArtModel>();
    auto& canvas = rig.get<CanvasModel>();
    // The precondition of the first art tap: only an unmodified canvas takes the art without
    // asking.
    ASSERT_FALSE(canvas.isModified());
    tapCategory(rig, "ART");
    ASSERT_TRUE(lowerDrawerOpen(rig)) << "ART";
    ASSERT_EQ(lower->activeScroller(), lower->artScroller());
    ASSERT_TRUE(tapItem(rig, *lower->artScroller(), 0));
    rig.run(300);
    // Kept for the end of the test, where the art must still be this one while the question is
    // open.
    const std::string firstArt = art.selectedId();
    EXPECT_FALSE(firstArt.empty())
        << "an unpainted canvas takes the art at once" << rig.lastLines();
    EXPECT_EQ(rig.state(), MAIN) << "no question asked";
    ASSERT_TRUE(lowerDrawerShut(rig));

    // The eraser is not among the cases below because it needs no item: the tap on its category
    // alone makes it the active tool.
    tapCategory(rig, "ERASER");
    rig.run(300);
    EXPECT_EQ(tools.activeToolId(), "ERASER");

    // One row of the walk through the drawer: the category to tap, the list it must bring up, the
    // item to tap in it and the tool ids accepted afterwards. Several ids are given where the
    // item's tool may be any one of them.
    struct Case {
        std::string category;
        std::shared_ptr<ItemScroller> list;
        std::size_t item;
        std::vector<std::string> toolIds;
    };
    // BRUSH comes twice on purpose. Item 2 gives the multi-colour brush and item 3 the plain one,
    // and as the last row it leaves a brush active for the stroke painted after the loop.
    const std::vector<Case> cases = {
        {"BRUSH", lower->brushScroller(), 2, {"MULTI_COLOUR_BRUSH"}},
        {"BUCKET", lower->bucketScroller(), 1, {"BUCKET"}},
        {"STICKERS_MOSSA", lower->sheepScroller(), 0, {"IMAGE STAMP", "ANIMATED_STICKER"}},
        {"INTERACTIVE_MOSSA",
         lower->bubbleScroller(),
         0,
         {"BUBBLE_BLOWER", "WAND", "MUDDY_PUDDLE"}},
        {"BRUSH", lower->brushScroller(), 3, {"BRUSH"}},
    };
    for (const Case& c : cases) {
        tapCategory(rig, c.category);
        ASSERT_TRUE(lowerDrawerOpen(rig)) << c.category << rig.lastLines();
        EXPECT_EQ(drawer->topDrawer()->selectedId(), c.category);
        // Cleared only once the drawer is open, so that signals sent by the tap on the category
        // are not credited to the item.
        changes.clear();
        updates = 0;
        ASSERT_TRUE(tapItem(rig, *c.list, c.item)) << c.category << " shows its own list";
        rig.run(300);
        EXPECT_NE(std::find(c.toolIds.begin(), c.toolIds.end(), tools.activeToolId()),
                  c.toolIds.end())
            << c.category << ": " << tools.activeToolId();
        EXPECT_TRUE(!changes.empty() || updates > 0) << c.category << ": the item took effect";
        EXPECT_EQ(c.list->selectedIndex(), int(c.item)) << c.category;
        // This wait also prepares the next round, which taps another category and expects to see
        // the drawer open from rest.
        ASSERT_TRUE(lowerDrawerShut(rig)) << c.category << ": an item closes the drawer";
    }

    paintAStroke(rig, 500);
    ASSERT_TRUE(canvas.isModified());
    tapCategory(rig, "ART");
    ASSERT_TRUE(lowerDrawerOpen(rig));
    // Item 1 and not item 0, which was laid at the start, so that a change of the selected art can
    // be seen.
    ASSERT_TRUE(tapItem(rig, *lower->artScroller(), 1));
    // The payload is optional and may hold other types. Both are checked first, since std::get
    // throws when the variant holds something other than a string.
    const std::optional<ItemPayload> secondPayload = lower->artScroller()->getItemPayload(1);
    ASSERT_TRUE(secondPayload && std::holds_alternative<std::string>(*secondPayload));
    const std::string secondArt = std::get<std::string>(*secondPayload);
    // The state is expected to name the art in question, so matching it also proves that the
    // question is about the tapped item. The section's first character is dropped before it is
    // joined to MAIN.
    const std::string confirm = std::string(MAIN) + SecId::CONFIRM_ART_MODAL(secondArt).substr(1);
    // The prefix alone is not enough: the modal's button is tapped next, so the transition that
    // brings it in must be over too.
    ASSERT_TRUE(rig.runUntil(
        [&] { return rig.state().starts_with(confirm) && !rig.navigator().isInTransition(); },
        5000))
        << rig.state() << rig.lastLines();
    EXPECT_EQ(art.selectedId(), firstArt) << "the art waits for the answer";
    EXPECT_TRUE(canvas.isModified());
    auto modal = viewOf<ConfirmArtModal>(rig);
    ASSERT_NE(modal, nullptr);
    EXPECT_TRUE(modal->visible());

    // The tap answers the question with the new art. Going back to MAIN, selecting the art and
    // starting an unmodified picture all follow from this one tap.
    rig.tapCentreOf(*modal->targetButton());
    ASSERT_TRUE(rig.runUntilState(MAIN, 5000)) << rig.state() << rig.lastLines();
    EXPECT_EQ(art.selectedId(), secondArt);
    EXPECT_FALSE(canvas.isModified()) << "the chosen art starts a new picture";
}

// Help, from the settings of home: four pages swiped through with the dots following, a tap on
// the first dot back; it keeps the scenes of home and painting loaded.
TEST(Flow, HelpShowsItsFourPagesAndTheDotsFollow) {
    AppRig rig;
    APP_RIG_START(rig);
    ASSERT_TRUE(reachHome(rig));
    ASSERT_TRUE(openHelp(rig)) << rig.state() << rig.lastLines();
    auto& loader = rig.get<assets::AssetGroupLoader>();
    EXPECT_TRUE(loader.isGroupLoaded("SCENE_HOME"));
    EXPECT_TRUE(loader.isGroupLoaded("SCENE_DRAW"));
    auto help = viewOf<HelpScreen>(rig);
    auto pages = help->pages();
    auto dots = help->indicator();
    // The drawer of the help screen depends on the page: hidden on the first, shown on each later
    // one. The loop and the final checks rely on this starting point.
    ASSERT_EQ(pages->horizontalPageIndex(), 0);
    EXPECT_FALSE(help->isDrawerShowing());
    const double y = AppRig::windowY(700);
    // Each drag goes 700 units to the left and must advance exactly one page. With four pages the
    // loop runs three times, for page indexes 1, 2 and 3.
    for (int page = 1; page < HelpScreen::PAGE_COUNT; ++page) {
        rig.drag(AppRig::windowX(1000), y, AppRig::windowX(300), y, 6);
        // Waits for the scroll to end and for the dot to arrive, then checks the page itself, so a
        // dot that moves without its page is noticed.
        ASSERT_TRUE(rig.runUntil(
            [&] { return !pages->isScrolling() && dots->selectedIndex() == page; }, 3000))
            << "page " << page + 1 << ": on " << pages->horizontalPageIndex() << ", dot "
            << dots->selectedIndex();
        EXPECT_EQ(pages->horizontalPageIndex(), page);
        EXPECT_TRUE(help->isDrawerShowing()) << "page " << page + 1;
    }
    // One more drag on the last page. Nothing is expected to change, so there is no condition to
    // wait for and a fixed second is run instead.
    rig.drag(AppRig::windowX(1000), y, AppRig::windowX(300), y, 6);
    rig.run(1000);
    EXPECT_EQ(pages->horizontalPageIndex(), 3) << "no page past the fourth";
    EXPECT_EQ(dots->selectedIndex(), 3);

    // The bounds are in the indicator's own coordinates. The point lies 10 in from the left edge
    // at half height, so bounds at 0, 0 with a height of 20 give 10, 10. It is then mapped to the
    // stage and from there to the window.
    const auto bounds = dots->getBounds(dots.get());
    const auto firstDot = dots->localToGlobal({bounds.x + 10, bounds.y + bounds.height / 2});
    rig.tap(AppRig::windowX(firstDot.x), AppRig::windowY(firstDot.y));
    ASSERT_TRUE(rig.runUntil(
        [&] { return pages->horizontalPageIndex() == 0 && !pages->isScrolling(); }, 3000))
        << pages->horizontalPageIndex();
    rig.run(300);
    EXPECT_EQ(dots->selectedIndex(), 0);
    EXPECT_FALSE(help->isDrawerShowing());
}

// BACK on a phone, from every screen: the app ends on home, steps back elsewhere.
TEST(Flow, BackOnAPhoneStepsBackAndEndsTheAppOnHome) {
    AppRig rig(AppOptions{.isAndroid = true});
    APP_RIG_START(rig);
    ASSERT_TRUE(reachHome(rig));

    ASSERT_TRUE(openSettings(rig, 800));
    // The escape key plays the part of BACK. After each step the test also checks that the app has
    // not exited, so an exit that comes too early is caught where it happens.
    rig.key(SDLK_ESCAPE);
    ASSERT_TRUE(rig.runUntilState(HOME, 3000)) << rig.state();
    EXPECT_FALSE(rig.application().hasExited());
    rig.run(1000);

    ASSERT_TRUE(openHelp(rig)) << rig.state() << rig.lastLines();
    rig.key(SDLK_ESCAPE);
    ASSERT_TRUE(rig.runUntilState(HOME, 3000))
        << rig.state() << ": help steps back past the settings, which keep no entry";
    EXPECT_FALSE(rig.application().hasExited());

    ASSERT_TRUE(paintWith(rig, "mossa")) << rig.state();
    rig.key(SDLK_ESCAPE);
    ASSERT_TRUE(rig.runUntilState(HOME, 10000)) << rig.state();
    EXPECT_FALSE(rig.application().hasExited());

    ASSERT_TRUE(paintWith(rig, "tibbet")) << rig.state();
    rig.run(700); // the drawer's slide in
    tapDone(rig);
    ASSERT_TRUE(rig.runUntilState(DONE, 15000)) << rig.state();
    rig.run(600);
    // From the done screen BACK leads to painting and not to home, so three presses are needed
    // from here: painting, home, and then the end of the app.
    rig.key(SDLK_ESCAPE);
    ASSERT_TRUE(rig.runUntilState(MAIN, 15000)) << rig.state();
    EXPECT_FALSE(rig.application().hasExited());

    rig.key(SDLK_ESCAPE);
    ASSERT_TRUE(rig.runUntilState(HOME, 10000)) << rig.state();
    EXPECT_FALSE(rig.application().hasExited());
    // No state is awaited after this press, because on home BACK ends the app instead of
    // navigating.
    rig.key(SDLK_ESCAPE);
    EXPECT_TRUE(rig.application().hasExited());
    EXPECT_TRUE(hasLine(rig, "Exiting app on BACK key request."));
}

TEST(Flow, BackOnAPhoneDuringTheIntroEndsTheApp) {
    AppRig rig(AppOptions{.isAndroid = true});
    APP_RIG_START(rig);
    // Home has not been reached yet, so there is no earlier screen to step back to and a single
    // press must end the app.
    ASSERT_TRUE(rig.runUntil([&] { return rig.state() == INTRO; }, 15000)) << rig.state();
    rig.key(SDLK_ESCAPE);
    EXPECT_TRUE(rig.application().hasExited());
    EXPECT_TRUE(hasLine(rig, "Exiting app on BACK key request."));
}

// The user's language picks the locale at boot: its texts, its font family, its voices, or
// the fallback's where the app has none of its own.
TEST(Flow, TheUsersLanguageSetsTheLocaleItsTextsAndItsFonts) {
    // What one user language must lead to: the locale chosen, its text for home and the family
    // that the Mossa font resolves to.
    struct Case {
        std::string language;
        std::string locale;
        std::string home;
        std::string_view family;
    };
    // The rows cover a language with its own locale, one that also needs another font family, a
    // region served by a different locale (zh_CN by zh-HK), and a language the app lacks (sw),
    // which falls back to en-GB.
    const std::vector<Case> cases = {
        {"de", "de", "Startseite", FntId::Name_Mossa},
        {"ko_KR", "ko-KR", "\xED\x99\x88", FntId::Name_NotoSansCJKtcRegular},
        {"zh_CN", "zh-HK", "Home", FntId::Name_Mossa},
        {"sw", "en-GB", "Home", FntId::Name_Mossa},
    };
    for (const Case& c : cases) {
        // The locale is picked at boot, so each language needs a new rig.
        AppRig rig(AppOptions{.language = c.language});
        APP_RIG_START(rig);
        ASSERT_TRUE(rig.runUntilState("/bg/splash/", 10000)) << c.language << rig.lastLines();
        EXPECT_TRUE(hasLine(rig, "Setting active locale as: " + c.locale))
            << c.language << rig.lastLines();
        auto& texts = rig.get<assets::TextAssets>();
        EXPECT_EQ(texts.text(std::string(LocId::OPT_HOME)), c.home) << c.language;
        // The font names are asked for without the rig: they follow the locale set last, so they
        // have to be read while this case's app is the latest one started.
        EXPECT_EQ(FntId::Mossa(), c.family) << c.language;
        // Where the Mossa family stays, the bold font keeps its own name. For ko-KR one family
        // stands in for both, so the same name is expected twice.
        EXPECT_EQ(FntId::Calibri_Bold(),
                  c.family == FntId::Name_Mossa ? FntId::Name_Calibri_Bold : c.family)
            << c.language;
        // Checked for every row, so a locale without voices of its own must still end up with a
        // filled group.
        EXPECT_TRUE(rig.get<assets::SoundAssets>().getGroup("voice").hasItem("R_058"))
            << c.language << ": the voices are there";
    }
}

} // namespace
} // namespace app
