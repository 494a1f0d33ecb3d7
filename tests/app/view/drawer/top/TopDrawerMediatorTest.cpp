/*
 * Checks the link between the top drawer and the rest of the app, first as a plain mapping from
 * tool and character to category, then with a live drawer. Taps go outwards, from the view through
 * the mediator to the category signal or the navigator. Tool changes come inwards and move the
 * highlight, and must not come back out as a category report. The fixture records the reports, so
 * a test can check that silence too.
 */
#include "app/view/drawer/top/TopDrawerMediator.h"

#include "app/model/content/CharacterModel.h"
#include "app/signals/drawer/top/TopDrawerSelectionChanged.h"
#include "app/signals/model/CharacterSelectionChanged.h"
#include "app/signals/model/ToolChangedSignal.h"
#include "app/view/components/SimpleButton.h"
#include "app/view/components/ToggleCrossFaderButton.h"
#include "platform/controls/ScrollContainer.h"
#include "platform/navigation/StateNavigator.h"
#include "tests/app/view/drawer/DrawerRig.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace app {
namespace {

TEST(TopDrawerCategories, EachToolShowsInItsCategoryForTheSelectedCharacter) {
    struct Case {
        const char* tool;
        const char* character;
        // Empty when the tool belongs to no category, which is a valid answer and not an error.
        std::optional<std::string_view> category;
    };
    // Stickers and the muddy puddle follow the selected character. The other special tools belong
    // to one character whoever is selected, so they are paired here with the opposite one: the
    // wand with Tibbet still gives Mossa's category.
    const Case cases[] = {
        {"BRUSH", "mossa", "BRUSH"},
        {"MULTI_COLOUR_BRUSH", "tibbet", "BRUSH"},
        {"BUCKET", "mossa", "BUCKET"},
        {"IMAGE STAMP", "mossa", "STICKERS_MOSSA"},
        {"IMAGE STAMP", "tibbet", "STICKERS_TIBBET"},
        {"ANIMATED_STICKER", "mossa", "STICKERS_MOSSA"},
        {"ANIMATED_STICKER", "tibbet", "STICKERS_TIBBET"},
        {"ERASER", "tibbet", "ERASER"},
        {"MUDDY_PUDDLE", "mossa", "INTERACTIVE_MOSSA"},
        {"MUDDY_PUDDLE", "tibbet", "INTERACTIVE_TIBBET"},
        {"BUBBLE_BLOWER", "tibbet", "INTERACTIVE_MOSSA"},
        {"WAND", "tibbet", "INTERACTIVE_MOSSA"},
        {"SPACE_HOPPER", "mossa", "INTERACTIVE_TIBBET"},
        {"TRUMPET", "mossa", "INTERACTIVE_TIBBET"},
        {"PENCIL", "mossa", std::nullopt},
        {"", "mossa", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.tool) + " " + c.character);
        EXPECT_EQ(TopDrawerMediator::categoryOf(c.tool, c.character), c.category);
    }
}

// The top drawer and its mediator on the painting screen, with the signals and models it uses.
class TopDrawerMediatorTest : public ::testing::Test {
protected:
    // The navigator is started and the view put on the stage before initialize(), which builds the
    // drawer's content. The recorder is connected after it, so it holds only what the tests cause.
    void SetUp() override {
        DRAWER_REQUIRE_RIG(rig);
        navigator.start("/bg/main_screen/");
        view->setX(testkit::DrawerRig::STAGE_WIDTH);
        rig.stage().addChild(view);
        mediator = std::make_unique<TopDrawerMediator>(view, rig.textures(), rig.soundAssets(),
                                                       rig.resolution, topDrawerSelectionChanged,
                                                       navigator, toolChanged, characters);
        mediator->initialize();
        topDrawerSelectionChanged.add({this, 0},
                                      [this](const std::string& id) { reported.push_back(id); });
        rig.tickSeconds(0.02);
    }

    // The order of these members matters. The view is built from the rig's gestures and clock and
    // the character model from its signal, so those come first. The mediator is declared after
    // everything handed to it and is therefore destroyed before it.
    testkit::DrawerRig rig;
    navigation::StateNavigator navigator;
    TopDrawerSelectionChanged topDrawerSelectionChanged;
    ToolChangedSignal toolChanged;
    CharacterSelectionChanged characterSelectionChanged;
    CharacterModel characters{characterSelectionChanged};
    std::shared_ptr<TopDrawer> view = std::make_shared<TopDrawer>(rig.gestures, rig.clock);
    std::unique_ptr<TopDrawerMediator> mediator;
    std::vector<std::string> reported;
};

TEST_F(TopDrawerMediatorTest, BuildsTheViewForTheVisibleStagesHeight) {
    // The fixture never calls the view's init itself, so a list here shows that the mediator did.
    // The next check dereferences it.
    ASSERT_NE(view->list(), nullptr);
    EXPECT_DOUBLE_EQ(view->list()->viewHeight(),
                     rig.resolution.getAdjustedStageArea("right", "top").height);
}

TEST_F(TopDrawerMediatorTest, ACategoryTapBecomesTheCategorySignalAndDoneTheDoneScreen) {
    rig.tap(*view->toggle("ART"));
    // The category is highlighted already, but a second tap must still reach the signal.
    rig.tap(*view->toggle("ART"));
    EXPECT_EQ(reported, (std::vector<std::string>{"ART", "ART"}));
    rig.tap(*view->doneButton());
    EXPECT_EQ(navigator.currentState().path(), "/bg/done_screen/");
    // The count is unchanged, so the done button has not been reported as a category.
    EXPECT_EQ(reported.size(), 2u);
}

TEST_F(TopDrawerMediatorTest, AToolChangeHighlightsItsCategoryWithoutReportingIt) {
    toolChanged.dispatch("IMAGE STAMP", nullptr);
    EXPECT_EQ(view->selectedId(), "STICKERS_MOSSA");
    // The mediator asks for the character at each tool change: the same kind of tool now leads to
    // Tibbet's stickers, where it led to Mossa's before.
    characters.selectCharacter("tibbet");
    toolChanged.dispatch("ANIMATED_STICKER", nullptr);
    EXPECT_EQ(view->selectedId(), "STICKERS_TIBBET");
    toolChanged.dispatch("WAND", nullptr);
    EXPECT_EQ(view->selectedId(), "INTERACTIVE_MOSSA");
    // A tool without a category leaves the highlight where the wand put it.
    toolChanged.dispatch("PENCIL", nullptr);
    EXPECT_EQ(view->selectedId(), "INTERACTIVE_MOSSA");
    EXPECT_TRUE(reported.empty());
}

TEST_F(TopDrawerMediatorTest, ItsListenersGoWithIt) {
    // The mediator is taken down in two steps, destroy() and then its deletion, while the
    // fixture's own pointer keeps the view alive for the tap below.
    mediator->destroy();
    mediator.reset();
    toolChanged.dispatch("ERASER", nullptr);
    rig.tap(*view->toggle("ART"));
    // The highlight is the view's own work and needs no mediator; only the report is gone.
    EXPECT_EQ(view->selectedId(), "ART");
    EXPECT_TRUE(reported.empty());
    // The fixture adds no listener of its own to this signal, so zero means the mediator removed
    // its own.
    EXPECT_EQ(toolChanged.numListeners(), 0u);
}

} // namespace
} // namespace app
