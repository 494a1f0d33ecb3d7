/*
 * Drives clips of one to twelve frames through jumps, steps, frame scripts and events, and
 * compares the frames drawn or entered with the expected lists. Most tests build their clip
 * through a logging helper whose draw callback points back at the helper, so the helper is
 * declared first and outlives the clip. The callback draws a rectangle as wide as the frame
 * number, which lets the bounds of the graphics tell whose drawing stands. Order matters in the
 * logs, because a clip draws its first frame while it is being built.
 */
#include "platform/clips/MovieClip.h"

#include "platform/native/Shape.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

using clips::FrameEvent;
using clips::FrameEventType;
using clips::MovieClip;

namespace {

// A clip of `frames` frames that records each frame it draws and checks that it draws on
// cleared graphics.
struct DrawLog {
    std::vector<int> frames;
    // Sticky: one draw on graphics that still hold something leaves it false for the rest of the
    // test.
    bool isAlwaysCleared = true;

    // Clips made by one log share its record, and each holds the log's address, so the log must
    // not move or die before them.
    std::shared_ptr<MovieClip> make(int totalFrames) {
        return std::make_shared<MovieClip>(totalFrames, [this](MovieClip& clip, int frame) {
            // Has to come before the drawing below, which would make the graphics non-empty.
            isAlwaysCleared = isAlwaysCleared && clip.graphics().isEmpty();
            frames.push_back(frame);
            clip.graphics().beginFill(0xFFFFFF);
            clip.graphics().drawRect(0, 0, frame, 1);
            clip.graphics().endFill();
        });
    }
};

} // namespace

TEST(MovieClip, StartsOnFrameOnePlayingWithFrameOneDrawn) {
    DrawLog log;
    auto clip = log.make(5);
    EXPECT_EQ(clip->totalFrames(), 5);
    EXPECT_EQ(clip->currentFrame(), 1);
    EXPECT_TRUE(clip->isPlaying());
    EXPECT_EQ(log.frames, std::vector<int>{1});
    EXPECT_EQ(clip->graphics().bounds().width, 1);
    // A count of 0 is raised to 1, so frame 1 exists in an empty clip too.
    EXPECT_EQ(MovieClip(0).totalFrames(), 1);
}

TEST(MovieClip, MovesBetweenFramesWithinItsRange) {
    struct Case {
        const char* name;
        void (*move)(MovieClip&);
        int startFrame;
        int frame;
        bool isPlaying;
    };
    const Case cases[] = {
        {"gotoAndStop", [](MovieClip& c) { c.gotoAndStop(3); }, 1, 3, false},
        {"gotoAndStop past the end", [](MovieClip& c) { c.gotoAndStop(9); }, 1, 5, false},
        {"gotoAndStop before the start", [](MovieClip& c) { c.gotoAndStop(-2); }, 3, 1, false},
        {"gotoAndPlay", [](MovieClip& c) { c.gotoAndPlay(4); }, 1, 4, true},
        {"nextFrame", [](MovieClip& c) { c.nextFrame(); }, 2, 3, false},
        {"nextFrame on the last", [](MovieClip& c) { c.nextFrame(); }, 5, 5, false},
        {"prevFrame", [](MovieClip& c) { c.prevFrame(); }, 3, 2, false},
        {"prevFrame on the first", [](MovieClip& c) { c.prevFrame(); }, 1, 1, false},
        {"step while playing", [](MovieClip& c) { c.step(); }, 2, 3, true},
        {"step from the last", [](MovieClip& c) { c.step(); }, 5, 1, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        DrawLog log;
        auto clip = log.make(5);
        // Leaves the clip playing, so a false isPlaying afterwards can only come from the move
        // under test.
        clip->gotoAndPlay(c.startFrame);
        c.move(*clip);
        EXPECT_EQ(clip->currentFrame(), c.frame);
        EXPECT_EQ(clip->isPlaying(), c.isPlaying);
        EXPECT_EQ(log.frames.back(), c.frame);
        EXPECT_TRUE(log.isAlwaysCleared);
    }
}

TEST(MovieClip, StepsOnlyWhilePlaying) {
    DrawLog log;
    auto clip = log.make(3);
    for (int i = 0; i < 4; ++i) {
        clip->step();
    }
    // The 1 drawn at construction, then four steps: 2, 3, round to 1, and 2.
    EXPECT_EQ(log.frames, (std::vector<int>{1, 2, 3, 1, 2}));
    clip->stop();
    clip->step();
    EXPECT_EQ(clip->currentFrame(), 2);
    clip->play();
    clip->step();
    EXPECT_EQ(clip->currentFrame(), 3);
}

TEST(MovieClip, RedrawsOnlyWhenTheFrameChanges) {
    DrawLog log;
    auto clip = log.make(4);
    clip->gotoAndStop(1);
    // Rounds to 1, the frame already shown, so nothing is drawn.
    clip->setCurrentFrame(1.2);
    clip->gotoAndStop(3);
    clip->gotoAndStop(3);
    clip->nextFrame();
    // The clip is on 4, its last frame, by now; this call stays there and adds no entry.
    clip->nextFrame();
    // Writes to the same log: its construction adds the closing 1, and its step goes from 1 to 1
    // without a redraw.
    auto single = log.make(1);
    single->step();
    EXPECT_EQ(log.frames, (std::vector<int>{1, 3, 4, 1}));
    EXPECT_EQ(clip->graphics().bounds().width, 4);
    clip->redraw();
    // The last entry was the single clip's 1, so a 4 here proves that redraw() draws even when the
    // frame is unchanged.
    EXPECT_EQ(log.frames.back(), 4);
}

TEST(MovieClip, TakesATweenedFrameRoundedAndClamped) {
    const std::pair<double, int> cases[] = {
        {1.0, 1}, {1.49, 1}, {1.5, 2},      {3.7, 4},       {12.0, 6},
        {0.0, 1}, {-3.0, 1}, {INFINITY, 6}, {-INFINITY, 1},
    };
    for (const auto& [value, frame] : cases) {
        SCOPED_TRACE(value);
        DrawLog log;
        auto clip = log.make(6);
        // Starts away from both ends and playing, so that landing on 1 or 6 is a real move and the
        // stop can be seen.
        clip->gotoAndPlay(2);
        clip->setCurrentFrame(value);
        EXPECT_EQ(clip->currentFrame(), frame);
        EXPECT_FALSE(clip->isPlaying());
    }
    DrawLog log;
    auto clip = log.make(6);
    clip->gotoAndStop(3);
    // NaN leaves the frame alone. Starting from 3 tells this apart from a clamp to 1 or 6.
    clip->setCurrentFrame(std::nan(""));
    EXPECT_EQ(clip->currentFrame(), 3);
}

TEST(MovieClip, RunsAFrameScriptEachTimeItsFrameIsEntered) {
    DrawLog log;
    auto clip = log.make(4);
    std::vector<int> entered;
    // Added while the clip stands on frame 1, and not run for that: the first entry below is 3.
    clip->addFrameScript(1, [&] { entered.push_back(1); });
    clip->addFrameScript(3, [&] { entered.push_back(3); });
    clip->addFrameScript(9, [&] { entered.push_back(9); }); // out of range: ignored
    clip->addFrameScript(0, [&] { entered.push_back(0); });
    for (int i = 0; i < 4; ++i) {
        clip->step(); // 2, 3, 4, 1
    }
    clip->gotoAndStop(3);
    clip->gotoAndStop(3); // already there
    clip->setCurrentFrame(1);
    // The steps enter 3 and then 1, the first jump enters 3, its repeat enters nothing, and the
    // tweened move enters 1.
    EXPECT_EQ(entered, (std::vector<int>{3, 1, 3, 1}));
    // Replaces the earlier script of frame 3: the next visit adds 30 and no second 3.
    clip->addFrameScript(3, [&] { entered.push_back(30); });
    clip->gotoAndStop(3);
    // An empty function removes the script, so entering frame 1 adds nothing.
    clip->addFrameScript(1, {});
    clip->gotoAndStop(1);
    EXPECT_EQ(entered, (std::vector<int>{3, 1, 3, 1, 30}));
}

TEST(MovieClip, LetsAFrameScriptStopPlayGoOnOrRemoveTheClip) {
    DrawLog log;
    auto clip = log.make(5);
    // Captures the variable by reference; a copied shared_ptr stored in the clip's own script
    // would keep the clip alive for good.
    clip->addFrameScript(3, [&] { clip->stop(); });
    clip->gotoAndPlay(2);
    clip->step();
    // Does nothing, because the script has stopped the clip on 3 during the step before.
    clip->step();
    EXPECT_EQ(clip->currentFrame(), 3);
    EXPECT_FALSE(clip->isPlaying());
    // A script that moves on: the later frame's drawing stands.
    clip->addFrameScript(4, [&] { clip->gotoAndStop(5); });
    // The script runs inside this call and jumps to 5, so the outer move to 4 must not set the
    // frame or draw again afterwards.
    clip->gotoAndPlay(4);
    EXPECT_EQ(clip->currentFrame(), 5);
    EXPECT_EQ(log.frames.back(), 5);

    // A script that takes its clip out of the parent that owned it.
    auto parent = std::make_shared<MovieClip>();
    std::weak_ptr<MovieClip> child;
    {
        auto owned = log.make(3);
        // A raw pointer, since an owning one would make the clip own itself and the weak pointer
        // would never expire.
        owned->addFrameScript(2, [raw = owned.get()] { raw->removeFromParent(); });
        parent->addChild(owned);
        child = owned;
    }
    MovieClip* const borrowed = child.lock().get(); // the parent is the only owner now
    // Enters frame 2, whose script drops the last owner while step() is still running. The pointer
    // is dangling once this returns.
    borrowed->step();
    EXPECT_TRUE(child.expired());
    EXPECT_EQ(parent->numChildren(), 0);
}

TEST(MovieClip, FindsNamedChildClips) {
    MovieClip parent;
    auto e0 = std::make_shared<MovieClip>(12);
    e0->setName("e0");
    auto shape = std::make_shared<native::Shape>();
    shape->setName("shape");
    parent.addChild(e0);
    parent.addChild(shape);
    EXPECT_EQ(parent.getClipByName("e0"), e0);
    // The name matches, but the child is a Shape and not a MovieClip, so the typed lookup gives
    // null.
    EXPECT_EQ(parent.getClipByName("shape"), nullptr);
    EXPECT_EQ(parent.getClipByName("e9"), nullptr);
    EXPECT_EQ(parent.getChildByName("e0"), e0);
}

TEST(MovieClip, TellsItsListenersAboutFrameEvents) {
    MovieClip clip(3);
    std::vector<std::pair<FrameEventType, MovieClip*>> seen;
    clip.onFrameEvent().add(signals::ListenerKey(&seen, 0),
                            [&](const FrameEvent& e) { seen.emplace_back(e.type, e.movie); });
    clip.dispatchFrameEvent(FrameEventType::EnterFrame);
    clip.dispatchFrameEvent(FrameEventType::LastFrame);
    EXPECT_EQ(seen, (std::vector<std::pair<FrameEventType, MovieClip*>>{
                        {FrameEventType::EnterFrame, &clip}, {FrameEventType::LastFrame, &clip}}));
}
