/*
 * Checks how movie clips step, complete, loop and clamp their frame, and how a juggler advances
 * the objects it holds. The fixture gives each frame a region whose x is its index, so the region
 * tells which frame a clip shows, and it counts completion events. The first clip test runs
 * through a juggler and the others call the clip directly; the juggler's own tests use a counter
 * that sums its time and can run a callback in the middle of an advance.
 */
#include "SceneFixture.h"

#include "platform/gpu/MovieClip.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

namespace gpu {
namespace {

// Frames without pixels: a clip only needs them to be told apart.
std::vector<SubTexture> frames(const TexturePtr& page, int count) {
    // Frame i is the single pixel at x = i, so the 32-pixel page of the fixture has room for 32
    // frames.
    std::vector<SubTexture> out;
    for (int i = 0; i < count; ++i) {
        out.emplace_back(page, IntRect{i, 0, 1, 1});
    }
    return out;
}

// The page is declared after the scene and is therefore released before it, while the renderer
// still exists. A failed assertion in SetUp keeps the test body from running.
struct ClipFixture : ::testing::Test {
    testkit::Scene scene{8, 8};
    TexturePtr page;
    void SetUp() override {
        ASSERT_TRUE(scene.window.isReady()) << scene.window.error();
        page = scene.skyframe->device().createSolidTexture(32, 1, 0xFFFFFFFF).valueOr(nullptr);
    }
    std::shared_ptr<MovieClip> clip(int count, double fps) {
        auto c = std::make_shared<MovieClip>(frames(page, count), fps);
        c->onComplete().add(signals::ListenerKey(this, 0), [this](MovieClip&) { ++completions; });
        return c;
    }
    int completions = 0;
};

// 22 frames at 24 fps stepped by 1/24 s: sums of thirds of eighths drift, and the clip must
// still show frame k after k steps and complete on step 22, not 21 or 23.
TEST_F(ClipFixture, PlaysOnceOnTheClockAndCompletesAfterItsLastFrame) {
    auto c = clip(22, 24);
    c->setLoop(false);
    Juggler juggler;
    juggler.add(c);
    // After step 21 the clip shows index 21, its last frame, which still has 1/24 s to run; only
    // step 22 uses that up.
    for (int step = 1; step <= 21; ++step) {
        juggler.advanceTime(1.0 / 24);
        ASSERT_EQ(c->currentFrame(), step);
        ASSERT_EQ(completions, 0) << "at step " << step;
    }
    juggler.advanceTime(1.0 / 24);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(c->currentFrame(), 21);
    EXPECT_TRUE(c->isComplete());
    EXPECT_FALSE(c->isPlaying());
    // More time after completion must neither report again nor move the clip off its last frame.
    juggler.advanceTime(1.0);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(c->texture().region().x, 21);
}

// Four frames at 4 fps last 0.25 s each, so 0.5 s leads to frame 2. After stop the clip stays at 0
// however much time passes, until play is called.
TEST_F(ClipFixture, StopRewindsPauseHoldsAndPlayRestartsACompletedClip) {
    auto c = clip(4, 4);
    c->setLoop(false);
    c->advanceTime(0.5);
    EXPECT_EQ(c->currentFrame(), 2);
    c->pause();
    c->advanceTime(0.5);
    EXPECT_EQ(c->currentFrame(), 2);
    c->stop();
    EXPECT_EQ(c->currentFrame(), 0);
    c->advanceTime(0.5);
    EXPECT_EQ(c->currentFrame(), 0);
    c->play();
    // 5 s is far past the 1 s length, yet it counts as one completion; the next play starts again
    // from frame 0.
    c->advanceTime(5);
    EXPECT_TRUE(c->isComplete());
    c->play();
    EXPECT_EQ(c->currentFrame(), 0);
    c->advanceTime(0.25);
    EXPECT_EQ(c->currentFrame(), 1);
    EXPECT_EQ(completions, 1);
}

// Looping is the default here. 0.75 s and 0.5 s make 1.25 s, one full round of 1 s plus 0.25 s,
// hence frame 1 and one completion.
TEST_F(ClipFixture, ALoopingClipWrapsAndReportsEachRound) {
    auto c = clip(4, 4);
    c->advanceTime(0.75);
    EXPECT_EQ(c->currentFrame(), 3);
    c->advanceTime(0.5);
    EXPECT_EQ(c->currentFrame(), 1);
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(c->isPlaying());
}

TEST_F(ClipFixture, SetsItsFrameWithinRange) {
    auto c = clip(5, 10);
    // Pairs of the frame asked for and the frame shown: -2 is raised to 0, and 9 is lowered to 4,
    // the last index of five.
    const std::array<std::pair<int, int>, 3> cases{{{3, 3}, {-2, 0}, {9, 4}}};
    for (const auto& [asked, shown] : cases) {
        c->setCurrentFrame(asked);
        EXPECT_EQ(c->currentFrame(), shown);
        EXPECT_EQ(c->texture().region().x, shown);
    }
}

struct Counter : IAnimatable {
    void advanceTime(double seconds) override {
        total += seconds;
        if (onAdvance) {
            onAdvance();
        }
    }
    double total = 0;
    std::function<void()> onAdvance;
};

TEST(Juggler, HoldsItsObjectsWeaklyAndOnce) {
    Juggler juggler;
    auto counter = std::make_shared<Counter>();
    juggler.add(counter);
    juggler.add(counter);
    juggler.advanceTime(0.5);
    EXPECT_DOUBLE_EQ(counter->total, 0.5);
    EXPECT_TRUE(juggler.contains(counter.get()));
    // Kept only to compare addresses; it must not be dereferenced once the counter is gone.
    const Counter* gone = counter.get();
    counter.reset();
    juggler.advanceTime(0.5); // the destroyed object just drops out
    EXPECT_FALSE(juggler.contains(gone));
    // A negative step leaves the clock alone: the two steps of 0.5 s still make 1.0.
    juggler.advanceTime(-3);
    EXPECT_DOUBLE_EQ(juggler.elapsedTime(), 1.0);
}

TEST(Juggler, IsSafeAgainstChangesDuringAnAdvance) {
    Juggler juggler;
    auto first = std::make_shared<Counter>();
    auto second = std::make_shared<Counter>();
    auto late = std::make_shared<Counter>();
    first->onAdvance = [&] {
        juggler.remove(second.get());
        juggler.add(late);
    };
    // The first counter has to be added before the second, so that its callback removes the second
    // before that one is reached.
    juggler.add(first);
    juggler.add(second);
    juggler.advanceTime(1);
    EXPECT_DOUBLE_EQ(second->total, 0); // removed before its turn
    EXPECT_DOUBLE_EQ(late->total, 0);   // added during the advance: next time
    // The callback runs again and adds the late counter a second time, yet it advances once, by 1.
    juggler.advanceTime(1);
    EXPECT_DOUBLE_EQ(late->total, 1);
    EXPECT_DOUBLE_EQ(first->total, 2);
}

} // namespace
} // namespace gpu
