/*
 * Selects items in mediated lists and compares the app signals that result with the journal of the
 * rig. A selection passes from the list to its mediator, then to a signal, a content registry or
 * the navigator. The art and image sticker registries have to be filled before the list is
 * mediated, because the rows are read from them at that point. Taking the journal also empties it,
 * so an expectation covers just what happened since the take before it.
 */
#include "app/view/drawer/scrollers/ArtScrollerMediator.h"
#include "app/view/drawer/scrollers/BrushScrollerMediator.h"
#include "app/view/drawer/scrollers/BucketScrollerMediator.h"
#include "app/view/drawer/scrollers/InteractiveScrollerMediators.h"
#include "app/view/drawer/scrollers/StickerScrollerMediators.h"
#include "tests/app/view/drawer/scrollers/MediatorRig.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace app {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using testkit::MediatorRig;
using Lines = std::vector<std::string>;

TEST(BrushScrollerMediator, SendsTheColourOrTheIdOfTheSelectedBrush) {
    MediatorRig rig;
    LIST_RIG_REQUIRE_RENDERER(rig);
    auto list = rig.mediated<BrushScroller, BrushScrollerMediator>();
    // One journal per brush, compared whole, so a brush that sent both a colour and an id would
    // fail. The rainbow has no single colour and goes out through the custom brush signal by id.
    const Lines expected[] = {
        {"brush fff19157"},
        {"brush ff67c6e4"}, // not the lighter blue of its icon
        {"custom drawer_lower_tools_brush_fill_rainbow"},
        {"brush ffe32317"},
        {"brush ff7db955"},
        {"brush fff2a8c7"},
        {"brush fffff068"},
    };
    for (int i = 0; i < int(std::size(expected)); ++i) {
        SCOPED_TRACE("brush " + std::to_string(i + 1));
        list->setSelectedIndex(i);
        EXPECT_EQ(rig.take(), expected[i]);
    }
    // Index 6 is still selected from the loop's last pass. Selecting it again sends its colour
    // again, so a listener must cope with repeats.
    list->setSelectedIndex(6); // the selected brush again
    EXPECT_THAT(rig.take(), ElementsAre("brush fffff068"));
    // Clearing the selection is not a choice of brush, so the mediator has to stay silent on -1
    // and not look up a payload for it.
    list->setSelectedIndex(-1);
    EXPECT_THAT(rig.take(), IsEmpty());
}

TEST(BucketScrollerMediator, SendsTheFillOfTheSelectedTin) {
    MediatorRig rig;
    LIST_RIG_REQUIRE_RENDERER(rig);
    auto list = rig.mediated<BucketScroller, BucketScrollerMediator>();
    // Written as the journal prints them, eight lower-case hex digits with the alpha first: the
    // tin 0xFF26BAE7 appears as ff26bae7.
    const char* fills[] = {"fffff068", "ff26bae7", "ffe32417", "ff7db955",
                           "ffe88ebb", "fff19157", "ff35312f"};
    for (int i = 0; i < 7; ++i) {
        list->setSelectedIndex(i);
        EXPECT_THAT(rig.take(), ElementsAre(std::string("bucket ") + fills[i]));
    }
    // As with the brushes, deselecting sends nothing; the last colour sent stays in force for
    // whoever listens.
    list->setSelectedIndex(-1);
    EXPECT_THAT(rig.take(), IsEmpty());
}

// The boot's art table, its backgrounds registered between the drawings to show the grouping.
void registerArt(ArtModel& art) {
    art.registerDrawing("art_icon0001", "drawings/0000_blank.png");
    art.registerDrawing("art_icon0002", "drawings/mossa_popcorn.png");
    art.registerBackground("art_icon0005", "backgrounds/house.jpg");
    art.registerDrawing("art_icon0003", "drawings/tibbet.png");
    art.registerBackground("art_icon0006", "backgrounds/beach.jpg");
    art.registerDrawing("art_icon0004", "drawings/mossa_skates.png");
    art.registerBackground("art_icon0007", "backgrounds/school.jpg");
}

TEST(ArtScrollerMediator, ListsTheDrawingsThenTheBackgroundsOnce) {
    MediatorRig rig;
    LIST_RIG_REQUIRE_RENDERER(rig);
    // Must come before mediated(), which takes the rows from the registry.
    registerArt(rig.artModel);
    auto list = rig.mediated<ArtScroller, ArtScrollerMediator>();
    // Art registered later does not join the list.
    rig.artModel.registerDrawing("art_icon0008", "drawings/late.png");
    // Registered as 1, 2, 5, 3, 6, 4, 7 and listed as 1 to 7: the backgrounds move behind the
    // drawings, and each group keeps its order of registration.
    EXPECT_THAT(MediatorRig::idsOf(*list),
                ElementsAre("art_icon0001", "art_icon0002", "art_icon0003", "art_icon0004",
                            "art_icon0005", "art_icon0006", "art_icon0007"));
}

TEST(ArtScrollerMediator, SelectsArtAtOnceOrAsksFirstWhenThePaintingHasChanged) {
    MediatorRig rig;
    LIST_RIG_REQUIRE_RENDERER(rig);
    registerArt(rig.artModel);
    auto list = rig.mediated<ArtScroller, ArtScrollerMediator>();

    list->setSelectedIndex(1);
    list->setSelectedIndex(1); // the art chosen already is laid in again
    EXPECT_THAT(rig.take(), ElementsAre("art art_icon0002", "art art_icon0002"));
    // With an unmodified canvas the art is selected directly and the navigator stays on the main
    // screen, with no question asked.
    EXPECT_EQ(rig.canvas.navigator.currentState().path(), "/bg/main_screen/");

    // Marks the canvas as modified without painting anything. The rest of the test has no meaning
    // unless that took effect, hence the assertion.
    rig.canvas.model.onDrawStarted.dispatch();
    ASSERT_TRUE(rig.canvas.model.isModified());
    // The four drawings take indexes 0 to 3 and the backgrounds start at 4, so index 5 is the
    // second background, art_icon0006.
    list->setSelectedIndex(5);
    // No art signal yet: the registry is left alone while the question is open.
    EXPECT_THAT(rig.take(), IsEmpty());
    EXPECT_TRUE(rig.canvas.navigator.isDynamic());
    // The id of the art waiting for an answer travels as the last segment of the state's path.
    EXPECT_THAT(rig.canvas.navigator.currentState().path(),
                ::testing::EndsWith("/modal/bg/confirm_art/art_icon0006/"));
}

// Stickers as the boot registers the sticker folder, in a listing order that mixes the groups.
void registerStickers(StickerModel& stickers) {
    // Within the common and Mossa groups 0002 comes before 0001, so a list that sorted its ids
    // would be told apart from one that keeps the order of registration.
    for (const char* file :
         {"stickers_common0002.png", "stickers_mossa0002.png", "stickers_tibbet0001.png",
          "stickers_common0001.png", "stickers_mossa0001.png"}) {
        // The registry makes the icon's id from the file name: stickers_mossa0002.png is listed as
        // stickers_icon_mossa0002.
        stickers.registerSticker(std::string("/data/gfx/@1x/img/stickers/") + file);
    }
}

TEST(StickerScrollerMediators, ListAnimatedStickersThenTheCharactersThenTheCommonOnes) {
    MediatorRig rig;
    LIST_RIG_REQUIRE_RENDERER(rig);
    registerStickers(rig.stickerModel);
    // Both lists read the same registry, and each leaves out the other character's stickers.
    // Mossa's has 5 + 2 + 2 = 9 rows, Tibbet's 5 + 1 + 2 = 8. The five animated rows appear
    // although the test registers none.
    auto mossa = rig.mediated<MossaStickerScroller, MossaStickerScrollerMediator>();
    auto tibbet = rig.mediated<TibbetStickerScroller, TibbetStickerScrollerMediator>();
    EXPECT_THAT(
        MediatorRig::idsOf(*mossa),
        ElementsAre("interactive_animated_icon_mossa0001", "interactive_animated_icon_mossa0002",
                    "interactive_animated_icon_mossa0003", "interactive_animated_icon_mossa0004",
                    "interactive_animated_icon_mossa0005", "stickers_icon_mossa0002",
                    "stickers_icon_mossa0001", "stickers_icon_common0002",
                    "stickers_icon_common0001"));
    EXPECT_THAT(
        MediatorRig::idsOf(*tibbet),
        ElementsAre("interactive_animated_icon_tibbet0001", "interactive_animated_icon_tibbet0002",
                    "interactive_animated_icon_tibbet0003", "interactive_animated_icon_tibbet0004",
                    "interactive_animated_icon_tibbet0005", "stickers_icon_tibbet0001",
                    "stickers_icon_common0002", "stickers_icon_common0001"));
}

TEST(StickerScrollerMediators, SelectAnImageStickerOrAnAnimatedOneInItsRegistry) {
    MediatorRig rig;
    LIST_RIG_REQUIRE_RENDERER(rig);
    registerStickers(rig.stickerModel);
    auto list = rig.mediated<TibbetStickerScroller, TibbetStickerScrollerMediator>();
    // The animated stickers fill indexes 0 to 4, so 5 is the first image sticker and 2 the third
    // animated one. The mediator has to pick the registry by the kind of row.
    list->setSelectedIndex(5);
    list->setSelectedIndex(5); // the sticker held already: only the bob
    list->setSelectedIndex(2);
    list->setSelectedIndex(-1);
    // Four selections give two lines. Unlike art and brushes, a sticker that is held already is
    // not sent again, and -1 sends nothing.
    EXPECT_THAT(rig.take(), ElementsAre("sticker stickers_icon_tibbet0001",
                                        "interactive interactive_animated_icon_tibbet0003"));
    // The two registries keep their selections apart: choosing the animated sticker leaves the
    // image sticker selected in its own registry, and deselecting in the list clears neither.
    EXPECT_EQ(rig.stickerModel.selectedId(), "stickers_icon_tibbet0001");
    EXPECT_EQ(rig.interactiveModel.selectedId(), "interactive_animated_icon_tibbet0003");
}

TEST(InteractiveScrollerMediators, ListTheCharactersSpecialToolsAndSelectThem) {
    MediatorRig rig;
    LIST_RIG_REQUIRE_RENDERER(rig);
    auto mossa = rig.mediated<MossaInteractiveScroller, MossaInteractiveScrollerMediator>();
    auto tibbet = rig.mediated<TibbetInteractiveScroller, TibbetInteractiveScrollerMediator>();
    EXPECT_THAT(MediatorRig::idsOf(*mossa),
                ElementsAre("interactive_icon_mossa0001", "interactive_icon_mossa0002",
                            "interactive_icon_mossa0003"));
    EXPECT_THAT(MediatorRig::idsOf(*tibbet),
                ElementsAre("interactive_icon_tibbet0001", "interactive_icon_tibbet0002",
                            "interactive_icon_tibbet0003"));
    // Indexes start at 0 and the numbers in the ids at 1, so index 2 is tool 0003. Both lists
    // share one registry, yet the selection gives a single line.
    tibbet->setSelectedIndex(2);
    EXPECT_THAT(rig.take(), ElementsAre("interactive interactive_icon_tibbet0003"));
}

TEST(InteractiveScrollerMediators, ReselectTheirItemWhenTheirCategoryIsChosen) {
    struct Case {
        const char* name;
        int mossaSelection; // -1: none yet
        const char* category;
        // What the category choice alone must cause; the lines from the set-up are thrown away
        // first.
        Lines sent;
        // The id the model must hold once the category has been dispatched.
        const char* heldAfter;
    };
    // The model holds Tibbet's trumpet before each category is chosen.
    const Case cases[] = {
        {"its own category with an item chosen before",
         2,
         "INTERACTIVE_MOSSA",
         {"interactive interactive_icon_mossa0003"},
         "interactive_icon_mossa0003"},
        {"its own category with nothing chosen yet", -1, "INTERACTIVE_MOSSA", {"interactive "}, ""},
        {"another category", 2, "INTERACTIVE_TIBBET", {}, "interactive_icon_tibbet0001"},
        {"a category of no list", 2, "BRUSH", {}, "interactive_icon_tibbet0001"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh rig for each case, so that neither the list's selection nor the model's carries
        // over.
        MediatorRig rig;
        LIST_RIG_REQUIRE_RENDERER(rig);
        auto mossa = rig.mediated<MossaInteractiveScroller, MossaInteractiveScrollerMediator>();
        if (c.mossaSelection >= 0) {
            mossa->setSelectedIndex(c.mossaSelection);
        }
        // Has to follow the list's selection, which writes Mossa's tool into the same model. The
        // list and the model now disagree, and only a reselection can bring them together.
        rig.interactiveModel.select("interactive_icon_tibbet0001");
        rig.take();
        rig.topDrawerSelectionChanged.dispatch(c.category);
        EXPECT_EQ(rig.take(), c.sent);
        EXPECT_EQ(rig.interactiveModel.selectedId(), c.heldAfter);
    }
}

TEST(ScrollerMediators, LetGoOfTheirListenersWhenTheyGo) {
    MediatorRig rig;
    LIST_RIG_REQUIRE_RENDERER(rig);
    auto brushes = rig.mediated<BrushScroller, BrushScrollerMediator>();
    auto tools = rig.mediated<MossaInteractiveScroller, MossaInteractiveScrollerMediator>();
    // Gives the list an item it could reselect. The next line then moves the model away from it,
    // so a listener left behind would show itself when the category is dispatched.
    tools->setSelectedIndex(0);
    rig.interactiveModel.select("interactive_icon_tibbet0001");
    rig.take();
    // Only the mediators go. The lists stay on the stage and still change their selection below,
    // but nothing may pass it on.
    rig.mediators.unmediate(*brushes);
    rig.mediators.unmediate(*tools);

    brushes->setSelectedIndex(0);
    tools->setSelectedIndex(1);
    // Tries the remaining route, from the category signal to the list, after the two selections
    // have tried the one from the list to the app.
    rig.topDrawerSelectionChanged.dispatch("INTERACTIVE_MOSSA");
    EXPECT_THAT(rig.take(), IsEmpty());
    // Checked beside the journal, so that the model's own state is covered as well as its signal.
    EXPECT_EQ(rig.interactiveModel.selectedId(), "interactive_icon_tibbet0001");
}

} // namespace
} // namespace app
