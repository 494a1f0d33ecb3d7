/*
 * Drives the splash through a real navigator and history on a manual clock, and checks its layout,
 * its timing and how it is left. Requesting the splash starts a fade-in through the mediator,
 * which later requests the intro itself. Any request away from the splash starts a fade-out that
 * the navigator waits for before its transition ends. Time passes only in run(), one millisecond a
 * tick, so the tests can tell the last tick before a change from the tick that makes it.
 */
#include "app/view/surface/splash/SplashScreenMediator.h"

#include "app/assets/clips/ui/SplashLogosFC.h"
#include "app/model/ResolutionModel.h"
#include "app/model/ids/FntId.h"
#include "framework/assets/TextAssets.h"
#include "platform/native/Stage.h"
#include "platform/navigation/StateHistory.h"
#include "platform/navigation/StateNavigator.h"
#include "platform/text/TextField.h"
#include "platform/tween/Clock.h"
#include "tests/app/view/MediatorBinding.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace app {
namespace {

constexpr double STAGE_WIDTH = 1920;
constexpr double STAGE_HEIGHT = 1440;
// The paths have a slash at both ends, as State::path() gives them, because current() is compared
// with them as plain text.
const std::string SPLASH = "/bg/splash/";
const std::string INTRO = "/bg/intro/";
const std::string HOME = "/bg/home_screen/";
// The empty line in the middle counts, so the credits field is expected to have 3 lines.
const std::string CREDITS = "Made by the studio\n\nPainted by the children";

// A gtest ASSERT needs a function that returns void, so a failed creation is reported with EXPECT
// here.
text::TextEngine engine() {
    text::TextEngineResult made = text::TextEngine::create(MT_TEXT_FONTS_DIR);
    EXPECT_TRUE(made.isOk()) << made.error().message();
    return made.value();
}

// CDATA lets the line breaks and any markup in the credits pass through the XML parser as plain
// characters.
assets::TextAssets credits() {
    assets::TextAssets texts;
    texts.addLocale("LOCALE", assets::LocaleFile::parse("<locale><txt id=\"splash_01\" "
                                                        "type=\"html\"><![CDATA[" +
                                                        CREDITS + "]]></txt></locale>"));
    return texts;
}

// The splash and its mediator on a 1920 x 1440 stage, made and initialised as the state map
// does at boot, with a navigator that knows the splash, the intro and home, its history, and a
// manual clock.
class SplashScreenTest : public ::testing::Test {
protected:
    SplashScreenTest() {
        resolution.init({0, 0, STAGE_WIDTH, STAGE_HEIGHT}, 1920, 1280,
                        ResolutionModel::SCALE_SHOW_ALL);
        // The list is filled before the navigator gets its address, and the binding points to the
        // mediator member, not to a copy.
        bindings.push_back(
            std::make_unique<testkit::MediatorBinding<SplashScreenMediator>>(SPLASH, &mediator));
        bindings.push_back(std::make_unique<testkit::EmptyBinding>(INTRO));
        bindings.push_back(std::make_unique<testkit::EmptyBinding>(HOME));
        navigator.setBindings(&bindings);
        navigator.start();
        // The texts must be set before initialize(), after which the tests expect the credits to
        // be laid out without calling init() themselves.
        view->txt = &texts;
        nativeStage->addChild(view);
        mediator.initialize();
    }
    // Members are destroyed in reverse order, so the mediator goes before the bindings that point
    // to it. The navigator is detached from the list while all of them are still alive.
    ~SplashScreenTest() override { navigator.setBindings(nullptr); }

    // Calls add up: run(1000) and then run(500) leave the clock at 1500 ms.
    void run(double ms) {
        for (double t = 0; t < ms; t += 1) {
            clock.tick(1);
        }
    }
    std::string current() const { return navigator.currentState().path(); }

    // The order of the members matters: the view needs the clock and the text engine, and the
    // mediator needs everything above it, so it comes last and is destroyed first.
    tween::Clock clock;
    text::TextEngine textEngine = engine();
    assets::TextAssets texts = credits();
    std::shared_ptr<native::Stage> nativeStage =
        std::make_shared<native::Stage>(int(STAGE_WIDTH), int(STAGE_HEIGHT));
    ResolutionModel resolution;
    navigation::StateBindingList bindings;
    navigation::StateNavigator navigator;
    navigation::StateHistory history{navigator};
    std::shared_ptr<SplashScreen> view = std::make_shared<SplashScreen>(textEngine, clock);
    SplashScreenMediator mediator{view, resolution, navigator, history, clock};
};

TEST_F(SplashScreenTest, IsBuiltHiddenAndTransparentWithTheLogosAboveTheCreditsAtTheCentre) {
    EXPECT_FALSE(view->visible());
    EXPECT_DOUBLE_EQ(view->alpha(), 0);
    EXPECT_DOUBLE_EQ(view->x(), 960);
    EXPECT_DOUBLE_EQ(view->y(), 720);
    ASSERT_NE(view->logos(), nullptr);
    EXPECT_DOUBLE_EQ(view->logos()->x(), -15);
    EXPECT_DOUBLE_EQ(view->logos()->y(), -300);

    const text::TextField& field = *view->field();
    // The field is 1600 wide and starts at -800, so it reaches 800 to either side of the view's
    // centre. Its top lies at the centre's height, below the logos at -300.
    EXPECT_DOUBLE_EQ(field.x(), -800);
    EXPECT_DOUBLE_EQ(field.y(), 0);
    EXPECT_DOUBLE_EQ(field.width(), 1600);
    EXPECT_TRUE(field.wordWrap());
    EXPECT_TRUE(field.autoSize());
    EXPECT_TRUE(field.isHtml());
    EXPECT_EQ(field.source(), texts.easyHtml("splash_01"));
    EXPECT_EQ(field.numLines(), 3);
    // More than two lines of size 93, which shows that the field has grown with its text.
    EXPECT_GT(field.height(), 2 * 93);
    const text::TextFormat& format = field.format();
    EXPECT_EQ(format.family, "mossa");
    EXPECT_DOUBLE_EQ(format.size, 93);
    EXPECT_EQ(format.color, 0x000000u);
    EXPECT_EQ(format.align, text::Align::Center);
    EXPECT_EQ(view->getChildIndex(*view->logos()), 0);
    EXPECT_EQ(view->getChildIndex(field), 1);
}

TEST(SplashScreenCredits, UseTheCjkFamilyOnceTheBootHasSwitchedToIt) {
    tween::Clock clock;
    text::TextEngine textEngine = engine();
    assets::TextAssets texts = credits();
    // The switch is static and outlives this test. It is set back straight after init(), or later
    // tests that expect the "mossa" family would fail. The check below still finds the CJK family
    // because the field took it when it was built.
    FntId::useCjkFamilies(true);
    auto view = std::make_shared<SplashScreen>(textEngine, clock);
    view->txt = &texts;
    view->init();
    FntId::useCjkFamilies(false);
    EXPECT_EQ(view->field()->format().family, "notoSansCJKtcRegular");
}

TEST_F(SplashScreenTest, EntersAtOnceFadesInOver2Point5SecondsAndRequestsTheIntro5SecondsLater) {
    navigator.request(SPLASH);
    EXPECT_EQ(current(), SPLASH);
    EXPECT_FALSE(navigator.isInTransition());
    EXPECT_TRUE(view->visible());

    struct Moment {
        double atMs;
        double alpha; // -1: between 0 and 1
        std::string state;
    };
    // The moments count from the entry, while run() takes a duration: from 1250 to 2499 it runs
    // 1249 ms.
    double now = 0;
    // The pairs 2499 and 2500, and 4999 and 5000, pin both changes to a single tick. The 5 seconds
    // before the intro also count from the entry, not from the end of the fade, which would make
    // it 7500.
    for (const Moment& m :
         {Moment{1250, -1, SPLASH}, Moment{2499, -1, SPLASH}, Moment{2500, 1, SPLASH},
          Moment{4999, 1, SPLASH}, Moment{5000, 1, INTRO}}) {
        SCOPED_TRACE(m.atMs);
        run(m.atMs - now);
        now = m.atMs;
        if (m.alpha < 0) {
            EXPECT_GT(view->alpha(), 0);
            EXPECT_LT(view->alpha(), 1);
        } else {
            EXPECT_DOUBLE_EQ(view->alpha(), m.alpha);
        }
        EXPECT_EQ(current(), m.state);
    }
}

TEST_F(SplashScreenTest, LeavingFadesOutOverASecondThenDisposesAndHidesTheView) {
    navigator.request(SPLASH);
    run(5000);
    ASSERT_EQ(current(), INTRO);
    // The current state changes with the request, while the transition goes on until the splash
    // has faded out.
    EXPECT_TRUE(navigator.isInTransition());
    run(500);
    EXPECT_NEAR(view->alpha(), 0.25, 0.01); // the default ease, halfway: (1 - 0.5)^2
    EXPECT_TRUE(view->visible());
    // The content must last as long as the fade, or the splash would go blank halfway.
    EXPECT_NE(view->logos(), nullptr);
    run(500);
    EXPECT_FALSE(navigator.isInTransition());
    EXPECT_FALSE(view->visible());
    EXPECT_DOUBLE_EQ(view->alpha(), 0);
    EXPECT_EQ(view->logos(), nullptr);
    EXPECT_EQ(view->field(), nullptr);
    // Disposing also drops the texts, so the view would need them again before another init().
    EXPECT_EQ(view->txt, nullptr);
    EXPECT_EQ(view->numChildren(), 0);
}

// Left before its time (the app sent elsewhere during the fade-in), the splash still fades out
// from where it stands, reports and never requests the intro behind the new screen's back.
TEST_F(SplashScreenTest, LeftDuringItsFadeInFadesOutFromThereAndRequestsNothingMore) {
    navigator.request(SPLASH);
    // Well inside the 2500 ms fade-in, so the alpha is still below 1.
    run(1000);
    const double alphaThen = view->alpha();
    navigator.request(HOME);
    run(1);
    // One tick later the alpha must not have risen, as it would if the fade-in were still running.
    EXPECT_LE(view->alpha(), alphaThen);
    // With the tick above this makes 1000 ms, the full length of the fade-out.
    run(999);
    EXPECT_FALSE(navigator.isInTransition());
    EXPECT_EQ(current(), HOME);
    EXPECT_FALSE(view->visible());
    // Goes past the moment 5000 ms after the entry, when a timer left running would have requested
    // the intro.
    run(5000);
    EXPECT_EQ(current(), HOME);
}

TEST_F(SplashScreenTest, NoStepBackEverLeadsToTheSplash) {
    navigator.request(SPLASH);
    // 5000 ms until the intro is requested and 1000 ms for the fade-out.
    run(6000);
    ASSERT_EQ(current(), INTRO);
    navigator.request(HOME);
    ASSERT_EQ(current(), HOME);
    for (const navigation::State& entry : history.entries()) {
        EXPECT_NE(entry.path(), SPLASH);
    }
    history.back();
    // The second step goes back beyond the intro, which is where the splash would turn up had it
    // been recorded.
    history.back();
    EXPECT_NE(current(), SPLASH);
}

TEST_F(SplashScreenTest, TakesNoTouch) {
    navigator.request(SPLASH);
    // The fade-in is over and the intro not yet requested, so the splash is fully visible when it
    // is hit at its centre.
    run(3000);
    EXPECT_FALSE(view->mouseEnabled());
    EXPECT_FALSE(view->mouseChildren());
    const native::DisplayObject* hit = nativeStage->hitTarget(960, 720);
    EXPECT_TRUE(hit == nullptr || hit == nativeStage.get());
}

} // namespace
} // namespace app
