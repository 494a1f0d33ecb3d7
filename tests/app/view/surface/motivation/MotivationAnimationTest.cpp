/*
 * Checks the cheering character on two levels, with time moved only by hand on one clock. The
 * view's tests call play() directly and look at clip frames, visibility and the delayed voice. The
 * mediator's tests enter and leave the painting state by calling it themselves, then step the
 * clock until the view starts to run. Random waits come from a seeded generator, so bounds are
 * checked rather than exact times. Voices are counted through run records shared with the fake
 * sounds.
 */
#include "app/view/surface/motivation/MotivationAnimationMediator.h"

#include "app/assets/clips/characters/MossaMotivationAnimationFC.h"
#include "app/model/ResolutionModel.h"
#include "app/model/content/CharacterModel.h"
#include "app/signals/model/CharacterSelectionChanged.h"
#include "framework/assets/SoundAssets.h"
#include "framework/basis/BaseDeviceBehaviourModel.h"
#include "framework/math/Rnd.h"
#include "platform/clips/MovieClip.h"
#include "platform/navigation/StateBinding.h"
#include "platform/navigation/StateNavigator.h"
#include "platform/tween/Clock.h"
#include "tests/framework/sound/FakeSound.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

namespace app {
namespace {

using framework::testkit::FakeRuns;

constexpr double STAGE_WIDTH = 1920;
constexpr double STAGE_HEIGHT = 1280;
constexpr int FRAMES = MossaMotivationAnimationFC::TOTAL_FRAMES;

// A mapping of "/modal/" as a dynamic state, with no objects.
class ModalBinding : public navigation::StateBinding {
public:
    // markDynamic() makes a request for this path lie over the current state instead of replacing
    // it, so removeDynamic() can uncover the painting state again.
    ModalBinding() : StateBinding({navigation::State("/modal/")}, false) { markDynamic(); }

protected:
    navigation::StateRoles make() override { return {}; }
};

// The view and its mediator on a 1920 x 1280 stage and a manual clock, with fake sounds for
// both encouragements, a navigator on the painting state that can lay a modal over it, and the
// device's lifecycle.
class MotivationAnimationTest : public ::testing::Test {
protected:
    MotivationAnimationTest() {
        // The stage has the same size as the design size passed after it, so positions can be
        // compared with the stage's measures directly.
        resolution.init({0, 0, STAGE_WIDTH, STAGE_HEIGHT}, int(STAGE_WIDTH), int(STAGE_HEIGHT),
                        ResolutionModel::SCALE_SHOW_ALL);
        // Each FakeRuns is shared between the map and the fake sound. The sound itself is moved
        // into sounds, so the map's copy of the pointer is how voices() still counts its starts.
        for (const std::string id : {"encourage_mossa", "encourage_tibbet"}) {
            runs[id] = std::make_shared<FakeRuns>();
            sounds.addSound("fx", {"fx"}, id,
                            std::make_unique<framework::testkit::FakeSound>(runs[id], 2000));
        }
        bindings.push_back(std::make_unique<ModalBinding>());
        navigator.setBindings(&bindings);
        navigator.start("/bg/main_screen/");
        view->snd = &sounds;
        // A fixed seed gives each test the same waits, whichever tests ran before it in the
        // process.
        framework::Rnd::seed(7);
    }
    // The destructor body runs before any member is destroyed, so the navigator has let go of the
    // bindings list by the time the members are torn down.
    ~MotivationAnimationTest() override { navigator.setBindings(nullptr); }

    // Hands the mediator the two calls of an entry directly, with a completion callback that does
    // nothing. The navigator itself has been on the painting state since the constructor.
    void enter() {
        mediator.transitionIn([] {});
        mediator.updateState("", navigator.currentState().path());
    }
    // Only the mediator is told: the navigator stays on the painting state, so what stops after
    // this is due to the mediator's own record of having left.
    void leave() {
        mediator.transitionOut([] {});
    }
    // Runs the clock in 100 ms steps until the view plays; the time it took, or -1.
    double untilPlay(double limitMs = 70000) {
        // The check comes before the tick, so a view already running gives 0 and the clock stays
        // at the moment the run was noticed. A start is seen up to 100 ms late: one due at 30,010
        // ms is returned as 30,100. The default limit lies beyond the longest wait of 60 s, so -1
        // means that no countdown was pending.
        for (double t = 0; t <= limitMs; t += 100) {
            if (view->isRunning()) {
                return t;
            }
            clock.tick(100);
        }
        return -1;
    }
    // Counts starts, not sounds still playing; at() throws on an id the constructor did not set up
    // instead of adding an empty entry.
    int voices(const std::string& id) const { return int(runs.at(id)->size()); }

    // Order matters here: sounds takes clock and system, and the mediator takes references to
    // members above it, so it is built last and destroyed first.
    tween::Clock clock;
    framework::testkit::FakeSoundSystem system;
    assets::SoundAssets sounds{clock, system};
    std::map<std::string, std::shared_ptr<FakeRuns>> runs;
    ResolutionModel resolution;
    framework::BaseDeviceBehaviourModel device;
    CharacterSelectionChanged characterSelectionChanged;
    CharacterModel characters{characterSelectionChanged};
    navigation::StateBindingList bindings;
    navigation::StateNavigator navigator;
    std::shared_ptr<MotivationAnimation> view = std::make_shared<MotivationAnimation>(clock);
    MotivationAnimationMediator mediator{
        view, resolution, device, characters, characterSelectionChanged, navigator, clock};
};

class MotivationAnimationViewTest : public MotivationAnimationTest {
protected:
    // These tests never call mediator.initialize(), so the view is set up here and driven on its
    // own.
    void SetUp() override { view->init(); }
};

TEST_F(MotivationAnimationViewTest, StartsWithBothClipsHiddenOnFrameOneAndMossaCurrent) {
    EXPECT_EQ(view->currentClip(), view->mossaClip());
    EXPECT_EQ(view->currentSoundId(), "encourage_mossa");
    ASSERT_EQ(view->numChildren(), 2);
    EXPECT_EQ(view->getChildAt(1), view->tibbetClip()); // Tibbet's above Mossa's
    for (const auto& clip : {view->mossaClip(), view->tibbetClip()}) {
        EXPECT_FALSE(clip->visible());
        EXPECT_EQ(clip->currentFrame(), 1);
        EXPECT_FALSE(clip->mouseEnabled());
    }
    EXPECT_FALSE(view->mouseEnabled());
    EXPECT_FALSE(view->mouseChildren());
}

TEST_F(MotivationAnimationViewTest,
       ARunStepsAFrameEveryTwentyFourthOfASecondAndHidesBeforeTheLast) {
    struct Step {
        double atMs;
        int frame;
        bool isVisible;
    };
    // A tick comes every 41.67 ms. The first one shows frame 1 again, so tick n shows frame n:
    // frame 2 comes at about 83.3 ms, not 41.7. The half milliseconds keep each check off the
    // exact boundary.
    const double frameMs = 1000.0 / 24;
    view->play();
    double now = 0;
    for (const Step& step :
         {Step{0, 1, true}, Step{frameMs - 0.5, 1, true}, Step{frameMs + 0.5, 1, true},
          Step{2 * frameMs + 0.5, 2, true}, Step{10 * frameMs + 0.5, 10, true},
          Step{(FRAMES - 1) * frameMs + 0.5, FRAMES - 1, true},
          Step{FRAMES * frameMs + 0.5, FRAMES, false},
          Step{(FRAMES + 5) * frameMs, FRAMES, false}}) {
        SCOPED_TRACE(step.atMs);
        // The table holds times since play(), but tick() takes a step, hence the difference from
        // the previous row.
        clock.tick(step.atMs - now);
        now = step.atMs;
        EXPECT_EQ(view->mossaClip()->currentFrame(), step.frame);
        EXPECT_EQ(view->mossaClip()->visible(), step.isVisible);
    }
    EXPECT_FALSE(view->isRunning());
}

TEST_F(MotivationAnimationViewTest, TheVoiceStartsOneAndAHalfSecondsIn) {
    view->play();
    clock.tick(1499);
    EXPECT_EQ(voices("encourage_mossa"), 0);
    clock.tick(1);
    EXPECT_EQ(voices("encourage_mossa"), 1);
    EXPECT_EQ(voices("encourage_tibbet"), 0);
}

TEST_F(MotivationAnimationViewTest, ASecondPlayGoesOnFromTheStandingFrameWithANewVoiceDelay) {
    view->play();
    clock.tick(1000); // 24 frames in, the voice still waiting
    const int standing = view->mossaClip()->currentFrame();
    EXPECT_EQ(standing, 24);
    view->play();
    EXPECT_TRUE(view->mossaClip()->visible());
    EXPECT_EQ(view->mossaClip()->currentFrame(), standing);
    // The new play leaves the old frame standing until its own first tick, which shows frame 1.
    clock.tick(1000.0 / 24 + 0.5);
    EXPECT_EQ(view->mossaClip()->currentFrame(), 1); // the count starts again
    clock.tick(1000);                                // 2 s after the first play
    EXPECT_EQ(voices("encourage_mossa"), 0);
    // The second play came at 1000 ms, so its voice is due at 2500. The checks fall at about 2042
    // ms, when the first play's voice would have been heard at 1500, and at about 2542.
    clock.tick(500);
    EXPECT_EQ(voices("encourage_mossa"), 1);
}

TEST_F(MotivationAnimationViewTest, SwitchingHidesAndRewindsTheOldClipAndResetsTheTimer) {
    view->play();
    clock.tick(500);
    view->useTibbet();
    EXPECT_FALSE(view->mossaClip()->visible());
    EXPECT_EQ(view->mossaClip()->currentFrame(), 1);
    EXPECT_EQ(view->currentClip(), view->tibbetClip());
    EXPECT_FALSE(view->tibbetClip()->visible());
    EXPECT_FALSE(view->isRunning());
    view->play();
    // The full 1.5 s count from this play(); the 500 ms that Mossa had run are not carried over.
    clock.tick(1500);
    EXPECT_EQ(voices("encourage_tibbet"), 1);
    EXPECT_TRUE(view->tibbetClip()->visible());
}

TEST_F(MotivationAnimationTest, SitsAtTheBottomLeftCornerHiddenUntilEntered) {
    mediator.initialize();
    EXPECT_DOUBLE_EQ(view->x(), 0);
    EXPECT_DOUBLE_EQ(view->y(), STAGE_HEIGHT);
    EXPECT_FALSE(view->visible());
    enter();
    EXPECT_TRUE(view->visible());
}

TEST_F(MotivationAnimationTest, TheFirstEncouragementComesHalfAMinuteToAMinuteAfterEntry) {
    mediator.initialize();
    for (std::uint64_t seed : {1u, 2u, 3u, 4u, 5u, 6u}) {
        SCOPED_TRACE(seed);
        // Seeding comes before enter(), so a wait drawn on entry belongs to the seed named in the
        // trace.
        framework::Rnd::seed(seed);
        enter();
        const double at = untilPlay();
        EXPECT_GE(at, 30000);
        EXPECT_LE(at, 60000);
        leave();
        // Leaving does not end a run in progress, so without stop() the next pass would find the
        // view still running and measure 0.
        view->stop();
    }
}

TEST_F(MotivationAnimationTest, EachNextEncouragementCountsFromTheStartOfTheLast) {
    framework::Rnd::seed(11);
    mediator.initialize();
    enter();
    untilPlay();
    const double first = clock.now();
    clock.tick(4000); // past the run's 3.5 s
    ASSERT_FALSE(view->isRunning());
    ASSERT_NE(untilPlay(), -1);
    EXPECT_GE(clock.now() - first, 30000);
    // Both starts are known only to the 100 ms step of untilPlay(), so the upper bound allows one
    // step more.
    EXPECT_LE(clock.now() - first, 60000 + 100);
    EXPECT_TRUE(mediator.hasPendingPlay());
}

TEST_F(MotivationAnimationTest, LeavingBeforeTheFirstCancelsIt) {
    mediator.initialize();
    enter();
    leave();
    EXPECT_FALSE(view->visible());
    EXPECT_FALSE(mediator.isOnRepeat());
    EXPECT_EQ(untilPlay(), -1);
}

TEST_F(MotivationAnimationTest, LeavingDuringARunHidesTheViewAtOnceAndTheVoiceStillPlays) {
    mediator.initialize();
    enter();
    untilPlay();
    clock.tick(500);
    leave();
    EXPECT_FALSE(view->visible());
    // The voice is due 1500 ms into the run: 500 passed before leaving, and these 1000 reach it
    // although the view is hidden.
    clock.tick(1000);
    EXPECT_EQ(voices("encourage_mossa"), 1);
}

TEST_F(MotivationAnimationTest, UnderAModalTheViewHidesButTheCountdownGoesOnAndIsHeard) {
    mediator.initialize();
    enter();
    navigator.request("/modal/");
    // The test passes the navigator's change on to the mediator by hand, here and again after the
    // modal is removed.
    mediator.updateState("", navigator.currentState().path());
    EXPECT_FALSE(view->visible());
    EXPECT_GT(untilPlay(), 0);
    clock.tick(1500);
    EXPECT_EQ(voices("encourage_mossa"), 1);
    navigator.removeDynamic();
    mediator.updateState("", navigator.currentState().path());
    EXPECT_TRUE(view->visible());
}

TEST_F(MotivationAnimationTest, ADeactivationCancelsTheCountdownAndActivationStartsItAfresh) {
    mediator.initialize();
    enter();
    // One second short of the earliest start, so no run can have begun before the deactivation.
    clock.tick(29000);
    device.onDeactivate().dispatch();
    EXPECT_FALSE(mediator.hasPendingPlay());
    EXPECT_TRUE(mediator.isOnRepeat());
    // The cancelled countdown had at most 31 s left, so 60 s would bring it out if it were still
    // alive.
    clock.tick(60000);
    EXPECT_FALSE(view->isRunning());
    device.onActivate().dispatch();
    const double at = untilPlay();
    // At least 30 s from the activation shows a new wait; the old one resumed could have ended
    // after 1 s.
    EXPECT_GE(at, 30000);
    EXPECT_LE(at, 60000);
}

TEST_F(MotivationAnimationTest, AnActivationAfterLeavingArmsNothing) {
    mediator.initialize();
    enter();
    leave();
    device.onActivate().dispatch();
    EXPECT_FALSE(mediator.hasPendingPlay());
}

TEST_F(MotivationAnimationTest, EntryTakesTheSelectedCharacterAndAChoiceWhilePaintingPlaysAtOnce) {
    mediator.initialize();
    characters.selectCharacter("tibbet");
    enter();
    EXPECT_EQ(view->currentClip(), view->tibbetClip());
    characters.selectCharacter("mossa");
    EXPECT_EQ(view->currentClip(), view->mossaClip());
    EXPECT_TRUE(view->isRunning());
    // The immediate run does not use up the repeat: a countdown to the next encouragement is
    // pending beside it.
    EXPECT_TRUE(mediator.hasPendingPlay());
    clock.tick(1500);
    EXPECT_EQ(voices("encourage_mossa"), 1);
    // Once left, a choice changes nothing here.
    leave();
    characters.selectCharacter("tibbet");
    EXPECT_EQ(view->currentClip(), view->mossaClip());
}

// A choice while painting replaces the pending countdown: after leaving, none is left to play.
TEST_F(MotivationAnimationTest, AChoiceWhilePaintingLeavesNoSecondCountdownBehind) {
    mediator.initialize();
    enter();
    clock.tick(10000);
    characters.selectCharacter("tibbet");
    // Outlasts the run that the choice started, so that untilPlay() below can only find a new one.
    clock.tick(4000);
    ASSERT_FALSE(view->isRunning());
    leave();
    EXPECT_FALSE(mediator.hasPendingPlay());
    // It is now 14 s since entry. A surviving first countdown, due 30 to 60 s after entry, would
    // show up here after 16 to 46 s, well within the limit.
    EXPECT_EQ(untilPlay(), -1);
}

} // namespace
} // namespace app
