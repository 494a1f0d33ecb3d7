/*
 * The tests drive a mediator by hand through initialize, transitionIn, transitionOut and destroy,
 * and compare what happened with an expected list. The fake view, the overridden animations and
 * the completion callbacks all append to one journal, so a single comparison checks their order
 * against each other. An animation ends only when the test calls introComplete or outroComplete,
 * which leaves room to look at the state in between. The last test swaps the fake for a native
 * sprite and lets the mediator map create the mediator.
 */
#include "framework/basis/StateMediator.h"
#include "platform/inject/Injector.h"
#include "platform/inject/MediatorMap.h"
#include "platform/native/Sprite.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using framework::StateMediator;

// A view that writes its visibility changes into a shared journal.
struct FakeView {
    // Must be set before the first setVisible, which writes through it without a check.
    std::vector<std::string>* journal = nullptr;
    bool isVisible = true;

    void setVisible(bool v) {
        isVisible = v;
        journal->push_back(v ? "show" : "hide");
    }
};

// Intro and outro are animations that the test finishes by hand; the deferred kind reports its
// outro at its start and hides the view later itself.
class AnimatedMediator : public StateMediator<FakeView> {
public:
    AnimatedMediator(std::shared_ptr<FakeView> view, bool isDeferred = false)
        : StateMediator(std::move(view)), _isDeferred(isDeferred) {}

    void intro() override { viewComponent()->journal->push_back("intro"); }
    void outro() override {
        viewComponent()->journal->push_back("outro");
        if (_isDeferred) {
            // Runs the stored callback while transitionOut is still on the stack and, unlike
            // outroComplete, does not hide the view.
            notifyOutroComplete();
        }
    }

private:
    bool _isDeferred;
};

class StateMediatorTest : public testing::Test {
protected:
    std::function<void()> note(std::string text) {
        // The text is copied into the callback, but the journal is reached through the fixture, so
        // the callback must not outlive the test.
        return [this, text] { journal.push_back(text); };
    }

    std::vector<std::string> journal;
    std::shared_ptr<FakeView> view = std::make_shared<FakeView>(FakeView{&journal});
};

TEST_F(StateMediatorTest, ByDefaultHidesOnInitializeAndCompletesAtOnce) {
    StateMediator<FakeView> mediator(view);
    mediator.initialize();
    mediator.transitionIn(note("in done"));
    mediator.transitionOut(note("out done"));
    mediator.destroy();
    // Just one "hide" follows "out done", so transitionOut and destroy together hide the view
    // once, not twice.
    EXPECT_EQ(journal, (std::vector<std::string>{"hide", "show", "in done", "out done", "hide"}));
    EXPECT_FALSE(view->isVisible);
}

TEST_F(StateMediatorTest, ShowsTheViewBeforeTheIntroAndReportsItsEndOnce) {
    AnimatedMediator mediator(view);
    mediator.initialize();
    mediator.transitionIn(note("in done"));
    mediator.introComplete();
    // The first call used up the callback, so this one adds no second "in done".
    mediator.introComplete();
    EXPECT_EQ(journal, (std::vector<std::string>{"hide", "show", "intro", "in done"}));
}

TEST_F(StateMediatorTest, HidesTheViewOnlyAfterReportingTheOutro) {
    AnimatedMediator mediator(view);
    // An empty callback is allowed: the transition runs and nothing is reported at its end.
    mediator.transitionIn({});
    mediator.transitionOut(
        [this] { journal.push_back(view->isVisible ? "out done, shown" : "out done, hidden"); });
    mediator.outroComplete();
    mediator.outroComplete(); // no callback left: only hides again
    EXPECT_EQ(journal, (std::vector<std::string>{"show", "intro", "outro", "out done, shown",
                                                 "hide", "hide"}));
}

TEST_F(StateMediatorTest, ADeferredOutroReportsAtOnceAndLeavesTheViewShown) {
    AnimatedMediator mediator(view, true);
    mediator.transitionIn({});
    mediator.transitionOut(note("out done"));
    EXPECT_EQ(journal, (std::vector<std::string>{"show", "intro", "outro", "out done"}));
    EXPECT_TRUE(view->isVisible);
}

TEST_F(StateMediatorTest, KeepsTheCallbackOfATransitionStartedFromACompletion) {
    AnimatedMediator mediator(view);
    // The callback starts a new transition while the old one is still being reported. The mediator
    // has to let go of the old callback before calling it; clearing it afterwards would wipe out
    // "in again".
    mediator.transitionIn([&] { mediator.transitionIn(note("in again")); });
    mediator.introComplete();
    mediator.transitionOut([&] { mediator.transitionOut(note("out again")); });
    // Reports, which starts the second outro, and then still hides the view; "out again" waits for
    // the next call.
    mediator.outroComplete();
    mediator.outroComplete();
    EXPECT_EQ(journal, (std::vector<std::string>{"show", "intro", "show", "intro", "outro", "outro",
                                                 "hide", "out again", "hide"}));
    // The intro callback stored at the start has survived both outros, so the two directions do
    // not share one slot.
    mediator.introComplete();
    EXPECT_EQ(journal.back(), "in again");
}

TEST_F(StateMediatorTest, KeepsTheViewShownWhenTheOutroReportBringsItBackIn) {
    AnimatedMediator mediator(view);
    mediator.transitionIn({});
    mediator.transitionOut([&] { mediator.transitionIn(note("in again")); });
    // The report brings the view back in, so the hide that otherwise follows it must be skipped,
    // or the new intro would play on a hidden view.
    mediator.outroComplete();
    EXPECT_TRUE(view->isVisible);
    mediator.introComplete();
    EXPECT_EQ(journal,
              (std::vector<std::string>{"show", "intro", "outro", "show", "intro", "in again"}));
}

TEST(StateMediator, IsMadeAndInitializedByTheMediatorMapForANativeView) {
    inject::Injector injector;
    inject::MediatorMap mediatorMap(injector);
    mediatorMap.map<native::Sprite, StateMediator<native::Sprite>>();
    auto view = std::make_shared<native::Sprite>();

    // The view is hidden right after mediate, which shows that the map has also called initialize
    // on the new mediator.
    ASSERT_TRUE(mediatorMap.mediate(view));
    EXPECT_FALSE(view->visible());

    auto* transition =
        dynamic_cast<inject::TransitionBehaviour*>(mediatorMap.mediatorOrNull(*view));
    ASSERT_NE(transition, nullptr);
    bool isDone = false;
    // The default intro completes inside this call, so the flag can be read on the next lines
    // without ticking anything.
    transition->transitionIn([&isDone] { isDone = true; });
    EXPECT_TRUE(view->visible());
    EXPECT_TRUE(isDone);
    EXPECT_NE(dynamic_cast<inject::InitializeBehaviour*>(mediatorMap.mediatorOrNull(*view)),
              nullptr);
}

} // namespace
