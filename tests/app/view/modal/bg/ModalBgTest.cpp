/*
 * Drives the modal backdrop and its mediator through a state navigator, a gesture manager and a
 * hand-ticked clock, then reads the results off the view. The fixture sets the resolution and the
 * bindings before the mediator is initialised, and the tests then enter, tick and tap in that
 * order. Colour follows the modal state that is active when updateState is called, while the fade
 * depends only on clock ticks. A tap goes the other way, from the gestures through the backdrop to
 * the navigator, which drops the modal.
 */
#include "app/view/modal/bg/ModalBgMediator.h"

#include "app/model/ResolutionModel.h"
#include "app/model/ids/SecId.h"
#include "framework/runtime/AppDescriptorModel.h"
#include "platform/gestures/GestureManager.h"
#include "platform/gestures/GpuTouchHitTester.h"
#include "platform/gputext/TextLabel.h"
#include "platform/navigation/StateBinding.h"
#include "platform/navigation/StateNavigator.h"
#include "platform/runtime/Descriptor.h"
#include "platform/tween/Clock.h"
#include "tests/platform/gpu/SceneFixture.h"
#include "tests/platform/text/TextTestSupport.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace app {
namespace {

constexpr double STAGE_WIDTH = 1920;
constexpr double STAGE_HEIGHT = 1280;
const std::string HOME = "/bg/home_screen/";
const std::string SETTINGS = "/modal/bg/settings/";
// One concrete art name. The fixture binds the same path with "*" in its place, so requesting this
// one relies on the wildcard matching.
const std::string CONFIRM = SecId::CONFIRM_ART_MODAL("art_icon0003");

// A dynamic state with no objects.
class DynamicBinding : public navigation::StateBinding {
public:
    explicit DynamicBinding(const std::string& path)
        : StateBinding({navigation::State(path)}, false) {
        markDynamic();
    }

protected:
    navigation::StateRoles make() override { return {}; }
};

std::shared_ptr<const runtime::Descriptor> descriptorWith(const std::string& elements) {
    return runtime::Descriptor::parse("<application>" + elements + "</application>");
}

// The backdrop and its mediator on a 1920 x 1280 stage with touches, a navigator on the home
// screen that can lay either modal over it, and a manual clock.
class ModalBgTest : public ::testing::Test {
protected:
    ModalBgTest() {
        resolution.init({0, 0, STAGE_WIDTH, STAGE_HEIGHT}, int(STAGE_WIDTH), int(STAGE_HEIGHT),
                        ResolutionModel::SCALE_SHOW_ALL);
        bindings.push_back(std::make_unique<DynamicBinding>(SETTINGS));
        bindings.push_back(std::make_unique<DynamicBinding>(SecId::CONFIRM_ART_MODAL("*")));
        // The navigator is given the list's address, so the list is a member and has to stay alive
        // for as long as it is set.
        navigator.setBindings(&bindings);
        navigator.start(HOME);
    }
    // Detaches the navigator from the list before the members are torn down.
    ~ModalBgTest() override { navigator.setBindings(nullptr); }

    void SetUp() override {
        // A skip here also skips the test body, so no test runs with the null view and mediator
        // left by the early return.
        if (!scene.window.isReady()) {
            GTEST_SKIP() << "no software renderer: " << scene.window.error();
        }
        gestures.addHitTester(
            std::make_unique<gestures::GpuTouchHitTester>(scene.skyframe->sharedStage()), -1);
        view = std::make_shared<ModalBg>(scene.skyframe->device(), gestures, clock.tweens(),
                                         text::testkit::engine());
        scene.skyframe->stage().addChild(view);
        mediator = std::make_unique<ModalBgMediator>(view, resolution, navigator, descriptor);
        mediator->initialize();
    }
    void enter() {
        mediator->transitionIn([this] { ++introsReported; });
    }
    // Press and release at one point with no tick between them, so the touch neither moves nor
    // lasts.
    void tap(double x, double y) {
        gestures.pointerDown({x, y});
        gestures.pointerUp({x, y});
    }

    // The first pair is a twentieth of the stage both ways (96 x 20 = 1920, 64 x 20 = 1280), which
    // keeps the proportions equal.
    gpu::testkit::Scene scene{96, 64, int(STAGE_WIDTH), int(STAGE_HEIGHT)};
    tween::Clock clock;
    // Built from the clock, so it must be declared after it. The mediator comes after everything
    // it is given and is therefore destroyed before them.
    gestures::GestureManager gestures{clock};
    ResolutionModel resolution;
    navigation::StateBindingList bindings;
    navigation::StateNavigator navigator;
    framework::AppDescriptorModel descriptor{
        descriptorWith("<versionNumber>1.4.2</versionNumber><versionLabel>beta</versionLabel>")};
    std::shared_ptr<ModalBg> view;
    std::unique_ptr<ModalBgMediator> mediator;
    int introsReported = 0;
};

TEST_F(ModalBgTest, StartsHiddenAndClearOverTheWholeScreenWithTheVersionInItsCorner) {
    EXPECT_FALSE(view->visible());
    EXPECT_DOUBLE_EQ(view->alpha(), 0);
    EXPECT_EQ(view->colour(), ModalBg::DARK_BLUE);
    const gpu::Image& image = *view->image();
    // The stage grown by 2 on each side: from -2 with a width of 1924, the right edge falls at
    // 1922.
    EXPECT_DOUBLE_EQ(image.x(), -2);
    EXPECT_DOUBLE_EQ(image.y(), -2);
    EXPECT_DOUBLE_EQ(image.width(), STAGE_WIDTH + 4);
    EXPECT_DOUBLE_EQ(image.height(), STAGE_HEIGHT + 4);

    const gputext::TextLabel& version = *view->versionLabel();
    EXPECT_EQ(version.source(), "v1.4.2-beta");
    EXPECT_EQ(version.format().family, "calibri_Bold");
    EXPECT_DOUBLE_EQ(version.format().size, 20);
    EXPECT_EQ(version.format().color, 0xFFFFFFu);
    // The label is placed by its pivot, so the pivot is subtracted to get the box's top left
    // corner.
    const gpu::Rectangle box{version.x() - version.pivotX(), version.y() - version.pivotY(),
                             version.boxWidth(), version.boxHeight()};
    // A label without any text could still meet the two corner checks below with an empty box.
    EXPECT_GT(box.width, 0);
    EXPECT_DOUBLE_EQ(box.x + box.width, STAGE_WIDTH + 2);
    EXPECT_DOUBLE_EQ(box.y + box.height, STAGE_HEIGHT + 2);
}

TEST_F(ModalBgTest, TheVersionIsTheNumberAloneWithoutALabel) {
    struct Case {
        const char* elements;
        const char* expected;
    };
    for (const Case& c :
         {Case{"<versionNumber>2.0</versionNumber>", "v2.0"},
          Case{"<versionNumber>2.0</versionNumber><versionLabel></versionLabel>", "v2.0"},
          Case{"<versionNumber>2.0</versionNumber><versionLabel>rc1</versionLabel>", "v2.0-rc1"}}) {
        SCOPED_TRACE(c.elements);
        const framework::AppDescriptorModel model(descriptorWith(c.elements));
        // Never initialised: getAppVersion needs only the descriptor, and an empty label counts as
        // none, leaving out the dash.
        ModalBgMediator other(view, resolution, navigator, model);
        EXPECT_EQ(other.getAppVersion(), c.expected);
    }
}

// The transition completes at once; the backdrop fades in from 0.25 s to 0.55 s.
TEST_F(ModalBgTest, FadesInAfterAQuarterSecondOverThreeTenths) {
    enter();
    EXPECT_EQ(introsReported, 1);
    EXPECT_TRUE(view->visible());
    struct Step {
        double atMs;
        double minAlpha;
        double maxAlpha;
    };
    double now = 0;
    // Times are absolute and tick takes the difference, so the second step advances 20 ms. The
    // wide bands leave the easing curve open; only the clear start and the full end are exact.
    for (const Step& s : {Step{240, 0, 0}, Step{260, 0.001, 0.2}, Step{400, 0.3, 0.99},
                          Step{549, 0.9, 0.999999}, Step{560, 1, 1}}) {
        SCOPED_TRACE(s.atMs);
        clock.tick(s.atMs - now);
        now = s.atMs;
        EXPECT_GE(view->alpha(), s.minAlpha);
        EXPECT_LE(view->alpha(), s.maxAlpha);
    }
}

// Left while the fade-in waits out its delay, or half-way through it: the backdrop vanishes at
// once and never comes back by itself.
TEST_F(ModalBgTest, LeavingDuringTheFadeInHidesItAtOnceForGood) {
    // The rounds share one view, so each later one also proves that the backdrop can be entered
    // again after being hidden.
    for (const double leaveAtMs : {0.0, 100.0, 400.0}) {
        SCOPED_TRACE(leaveAtMs);
        enter();
        clock.tick(leaveAtMs);
        bool isOutroReported = false;
        mediator->transitionOut([&] { isOutroReported = true; });
        EXPECT_TRUE(isOutroReported);
        EXPECT_FALSE(view->visible());
        EXPECT_DOUBLE_EQ(view->alpha(), 0);
        // Well past 550 ms, where a fade-in that had survived would have raised the alpha.
        clock.tick(1000);
        EXPECT_DOUBLE_EQ(view->alpha(), 0);
    }
}

TEST_F(ModalBgTest, IsPaleWhiteUnderTheConfirmArtModalAndMakesOneTextureAChange) {
    navigator.request(SETTINGS);
    mediator->updateState("", navigator.currentState().path());
    EXPECT_EQ(view->colour(), ModalBg::DARK_BLUE);
    // Held on to so that its release can be checked once the image has moved to another texture.
    const gpu::TexturePtr blue = view->image()->texture().page();
    mediator->updateState("", navigator.currentState().path());
    EXPECT_EQ(view->image()->texture().page(), blue);

    // Takes the settings modal off first, so that the confirm modal alone decides the colour.
    navigator.removeDynamic();
    navigator.request(CONFIRM);
    ASSERT_TRUE(navigator.isActive(SecId::CONFIRM_ART_MODAL("*")));
    mediator->updateState("", navigator.currentState().path());
    EXPECT_EQ(view->colour(), ModalBg::PALE_WHITE);
    const gpu::TexturePtr white = view->image()->texture().page();
    EXPECT_NE(white, blue);
    // The old texture is released on a change of colour, so switching between modals does not pile
    // them up.
    EXPECT_TRUE(blue->isReleased());
    mediator->updateState("", navigator.currentState().path());
    EXPECT_EQ(view->image()->texture().page(), white);

    navigator.removeDynamic();
    navigator.request(SETTINGS);
    mediator->updateState("", navigator.currentState().path());
    EXPECT_EQ(view->colour(), ModalBg::DARK_BLUE);
    EXPECT_NE(view->image()->texture().page(), white);
    EXPECT_TRUE(white->isReleased());
}

TEST_F(ModalBgTest, ATapAnywhereClosesWhicheverModalIsUp) {
    for (const std::string& modal : {SETTINGS, CONFIRM}) {
        SCOPED_TRACE(modal);
        navigator.request(modal);
        ASSERT_TRUE(navigator.isDynamic());
        enter();
        clock.tick(1000);
        // Near the bottom left corner, far from the centre, to show that the whole area takes
        // taps.
        tap(30, STAGE_HEIGHT - 30);
        EXPECT_FALSE(navigator.isDynamic());
        EXPECT_EQ(navigator.currentState().path(), HOME);
    }
}

} // namespace
} // namespace app
