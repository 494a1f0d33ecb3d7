/*
 * Drives tap and swipe gestures, and the manager that routes touches to them, with made-up pointer
 * input over two display layers. Layers holds the clock, both stages and the manager; its press,
 * move and release feed the native stage, and the GPU stage only for a touch that no native object
 * took. Target puts the same box on either layer, so one table of cases runs on both, and Recorder
 * counts what a gesture reports. A touch goes press, moves, release, and since time passes only in
 * move, a case that depends on duration has to move.
 */
#include "platform/gestures/DisplayListAdapter.h"
#include "platform/gestures/GestureManager.h"
#include "platform/gestures/GpuTouchHitTester.h"
#include "platform/gestures/ITouchInterceptor.h"
#include "platform/gestures/NativeInputAdapter.h"
#include "platform/gestures/SwipeGesture.h"
#include "platform/gestures/TapGesture.h"
#include "platform/gpu/Quad.h"
#include "platform/gpu/Sprite.h"
#include "platform/gpu/Stage.h"
#include "platform/native/Sprite.h"
#include "platform/native/Stage.h"
#include "platform/tween/Clock.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace gestures {
namespace {

// The square is drawn from the sprite's own origin and placed by its position, so nativeBox(300,
// 100, 100) spans x 300 to 400 and takes a press at (350, 150).
std::shared_ptr<native::Sprite> nativeBox(double x, double y, double size) {
    auto box = std::make_shared<native::Sprite>();
    box->graphics().beginFill(0xFF0000);
    box->graphics().drawRect(0, 0, size, size);
    box->graphics().endFill();
    box->setPosition(x, y);
    return box;
}

// Covers the same area as nativeBox does for the same arguments, which lets a case use one set of
// coordinates on both layers.
std::shared_ptr<gpu::Quad> gpuBox(double x, double y, double size) {
    auto box = std::make_shared<gpu::Quad>(size, size);
    box->setPosition(x, y);
    return box;
}

// Both display layers with the pointer wired as the app wires it: the runtime feeds the native
// stage; the GPU stage gets a press only when no native object took it. The manager reads the
// native stage and hit-tests the GPU tree below it.
struct Layers {
    // The negative priority puts the GPU tree behind the native layer in the manager's search;
    // AsksHitTestersByPriority adds another tree at 5, which comes before both.
    Layers() {
        manager.setInputAdapter(std::make_unique<NativeInputAdapter>(nativeStage));
        manager.addHitTester(std::make_unique<GpuTouchHitTester>(gpuStage), -1);
    }

    void press(double x, double y) {
        // Looked up before the press goes in, so it reflects the tree as the pointer found it,
        // whatever the press's listeners change.
        const bool isNativeHit = nativeStage->hitTarget(x, y) != nullptr;
        nativeStage->pointerDown(x, y);
        // The && keeps a press that a native object took away from the GPU stage. Otherwise the
        // flag holds the stage's own answer and decides whether later moves and the release reach
        // it.
        isGpuTouch = !isNativeHit && gpuStage->pointerDown({x, y});
    }
    // One frame: the pointer moves, the clock runs, the stage's frame reads the pointer.
    void move(double x, double y, double ms = 16) {
        nativeStage->pointerMove(x, y);
        if (isGpuTouch) {
            gpuStage->pointerMove({x, y});
        }
        // The new position is in place before the clock runs and the frame comes last, so whatever
        // reads the pointer in the frame sees both the new point and the time gone by.
        clock.tick(ms);
        nativeStage->enterFrame();
    }
    void release(double x, double y) {
        nativeStage->pointerUp(x, y);
        if (isGpuTouch) {
            // Cleared before the GPU stage hears the release: a listener that starts a new touch
            // from there sets the flag again, and clearing it afterwards would lose that.
            isGpuTouch = false;
            gpuStage->pointerUp({x, y});
        }
    }
    // No tick or frame lies between the two, so the press lasts zero milliseconds.
    void tap(double x, double y) {
        press(x, y);
        release(x, y);
    }

    // Declaration order matters: the manager is built from the clock, and the constructor body
    // then wires it to both stages. Destruction runs backwards, so the manager goes first, while
    // the stages and the clock still exist.
    tween::Clock clock;
    std::shared_ptr<native::Stage> nativeStage = std::make_shared<native::Stage>(1000, 1000);
    std::shared_ptr<gpu::Stage> gpuStage = std::make_shared<gpu::Stage>(1000, 1000);
    GestureManager manager{clock};
    bool isGpuTouch = false;
};

// Counts the recognitions of a gesture.
struct Recorder {
    // The listener captures this, so a Recorder must not be moved or destroyed while its gesture
    // can still report.
    explicit Recorder(Gesture& g) {
        g.onRecognized().add(signals::ListenerKey(this, 0), [this](Gesture&) { ++count; });
    }
    int count = 0;
};

enum class Layer { Gpu, Native };

struct Target {
    // A 100 × 100 box at (100, 100) on the chosen layer, and a neighbour at (300, 100).
    Target(Layers& layers, Layer layer) {
        if (layer == Layer::Gpu) {
            auto box = gpuBox(100, 100, 100);
            layers.gpuStage->addChild(box);
            layers.gpuStage->addChild(gpuBox(300, 100, 100));
            adapter = targetOf(box);
            held = box;
        } else {
            auto box = nativeBox(100, 100, 100);
            layers.nativeStage->addChild(box);
            layers.nativeStage->addChild(nativeBox(300, 100, 100));
            adapter = targetOf(box);
            held = box;
        }
    }
    // Moved into the gesture under test and empty afterwards, so a Target serves one gesture.
    std::unique_ptr<IDisplayListAdapter> adapter;
    // A shared_ptr to const void can own a box of either layer's type and still runs the right
    // destructor, so the struct needs no template.
    std::shared_ptr<const void> held;
};

struct TapCase {
    const char* name;
    double moveX, moveY; // a move in between, from the press at (150, 150)
    double releaseX, releaseY;
    // Split over the two moves: 1600 spends 800 ms at the point in between and 800 ms at the
    // release point.
    double heldMs;
    bool isTap;
};

// The wobble gets 15 units from the press and still counts, while the two strays get 30 and 25
// units away and do not. Both strays stay on the box, which spans 100 to 200, so it is the slop
// and not the target that rejects them.
constexpr TapCase TAP_CASES[] = {
    {"press and release in place", 150, 150, 150, 150, 100, true},
    {"a small wobble within the slop", 160, 155, 165, 150, 100, true},
    {"strays past the slop and comes back", 180, 150, 150, 150, 100, false},
    {"released past the slop, still on the target", 150, 150, 175, 150, 100, false},
    {"held too long", 150, 150, 150, 150, 1600, false},
};

TEST(TapGesture, RecognisesAShortPressAndReleaseOnBothLayers) {
    for (Layer layer : {Layer::Gpu, Layer::Native}) {
        for (const TapCase& c : TAP_CASES) {
            SCOPED_TRACE(std::string(layer == Layer::Gpu ? "gpu: " : "native: ") + c.name);
            // Layers, target and gesture are new for each case, so no count or half-finished touch
            // carries over.
            Layers layers;
            Target target(layers, layer);
            TapGesture tap(layers.manager, std::move(target.adapter));
            Recorder taps(tap);
            layers.press(150, 150);
            layers.move(c.moveX, c.moveY, c.heldMs / 2);
            layers.move(c.releaseX, c.releaseY, c.heldMs / 2);
            layers.release(c.releaseX, c.releaseY);
            EXPECT_EQ(taps.count, c.isTap ? 1 : 0);
        }
    }
}

// The box spans x 100 to 200 and the neighbour 300 to 400, so crossing over is a 200 unit move,
// well within the widened slop. The tap at the end shows that the two rejected touches left the
// gesture usable.
TEST(TapGesture, NeedsTheReleaseOnItsOwnTarget) {
    for (Layer layer : {Layer::Gpu, Layer::Native}) {
        SCOPED_TRACE(layer == Layer::Gpu ? "gpu" : "native");
        Layers layers;
        Target target(layers, layer);
        TapGesture tap(layers.manager, std::move(target.adapter));
        tap.setSlop(1000); // only the target decides here
        Recorder taps(tap);
        layers.press(150, 150);
        layers.release(350, 150); // on the neighbour
        layers.press(350, 150);   // begun on the neighbour
        layers.release(150, 150);
        EXPECT_EQ(taps.count, 0);
        layers.tap(150, 150);
        EXPECT_EQ(taps.count, 1);
        // In stage coordinates; in the box's own space the point would be (50, 50).
        EXPECT_EQ(tap.location(), (Point{150, 150}));
    }
}

// The hit lands on the inner box while the gesture is bound to its parent, so a count of one needs
// a walk up from the hit object.
TEST(TapGesture, ReachesAGestureOnAnAncestorOfWhatWasHit) {
    Layers layers;
    auto group = std::make_shared<gpu::Sprite>();
    group->addChild(gpuBox(100, 100, 100));
    layers.gpuStage->addChild(group);
    TapGesture tap(layers.manager, targetOf(group));
    Recorder taps(tap);
    layers.tap(150, 150);
    layers.tap(50, 50); // outside the group
    EXPECT_EQ(taps.count, 1);
}

// Disabling must drop the touch under way as well as refuse new ones: in the second half the
// release arrives at an enabled gesture and still counts for nothing.
TEST(TapGesture, RecognisesNothingWhileDisabled) {
    Layers layers;
    Target target(layers, Layer::Gpu);
    TapGesture tap(layers.manager, std::move(target.adapter));
    Recorder taps(tap);
    tap.setEnabled(false);
    layers.tap(150, 150);
    EXPECT_EQ(taps.count, 0);
    // Disabled half-way through a touch: that touch is lost too.
    tap.setEnabled(true);
    layers.press(150, 150);
    tap.setEnabled(false);
    tap.setEnabled(true);
    layers.release(150, 150);
    EXPECT_EQ(taps.count, 0);
    layers.tap(150, 150);
    EXPECT_EQ(taps.count, 1);
}

// Both boxes cover the same square, so the counts tell which layer won. Hiding the native box
// opens both routes: press finds no native target and passes the touch on, and the manager's
// search falls through to the GPU tree.
TEST(GestureManager, HitsTheNativeLayerAboveTheGpuTree) {
    Layers layers;
    auto gpu = gpuBox(100, 100, 100);
    auto native = nativeBox(100, 100, 100);
    layers.gpuStage->addChild(gpu);
    layers.nativeStage->addChild(native);
    TapGesture gpuTap(layers.manager, targetOf(gpu));
    TapGesture nativeTap(layers.manager, targetOf(native));
    Recorder gpuTaps(gpuTap), nativeTaps(nativeTap);

    layers.tap(150, 150);
    EXPECT_EQ(nativeTaps.count, 1);
    EXPECT_EQ(gpuTaps.count, 0);

    native->setVisible(false); // the GPU view shows through
    layers.tap(150, 150);
    EXPECT_EQ(nativeTaps.count, 1);
    EXPECT_EQ(gpuTaps.count, 1);

    layers.gpuStage->setTouchable(false); // an untouchable stage takes no touches
    layers.tap(150, 150);
    EXPECT_EQ(gpuTaps.count, 1);
}

struct SwipeCase {
    const char* name;
    // The whole stroke from the press at (500, 500), made in two moves of half the distance and
    // half of ms each.
    double dx, dy;
    double ms;
    unsigned directions;
    SwipeDirection expected; // None: not recognised
};

// Each None row breaks one condition. The short stroke is faster than the accepted one upwards, 80
// units in 50 ms against 150 in 100, so its length alone fails it; the slow one covers the same
// 200 units as the stroke to the right in four times the time.
constexpr SwipeCase SWIPE_CASES[] = {
    {"right", 200, 10, 100, SWIPE_ANY, SwipeDirection::Right},
    {"left", -200, -20, 100, SWIPE_ANY, SwipeDirection::Left},
    {"up", 5, -150, 100, SWIPE_ANY, SwipeDirection::Up},
    {"down", 0, 300, 100, SWIPE_ANY, SwipeDirection::Down},
    {"too short", 80, 0, 50, SWIPE_ANY, SwipeDirection::None},
    {"too slow", 200, 0, 400, SWIPE_ANY, SwipeDirection::None},
    {"diagonal", 150, 120, 100, SWIPE_ANY, SwipeDirection::None},
    {"a direction not asked for", 0, 200, 100, SWIPE_HORIZONTAL, SwipeDirection::None},
};

TEST(SwipeGesture, TellsTheDirectionOfAQuickStraightStroke) {
    for (const SwipeCase& c : SWIPE_CASES) {
        SCOPED_TRACE(c.name);
        Layers layers;
        // The pad fills the stage, so even the longest stroke, to (500, 800), stays on the target
        // and only its shape and speed decide.
        auto pad = gpuBox(0, 0, 1000);
        layers.gpuStage->addChild(pad);
        SwipeGesture swipe(layers.manager, targetOf(pad));
        swipe.setDirections(c.directions);
        Recorder swipes(swipe);
        layers.press(500, 500);
        layers.move(500 + c.dx / 2, 500 + c.dy / 2, c.ms / 2);
        layers.move(500 + c.dx, 500 + c.dy, c.ms / 2);
        layers.release(500 + c.dx, 500 + c.dy);
        EXPECT_EQ(swipes.count, c.expected == SwipeDirection::None ? 0 : 1);
        if (c.expected != SwipeDirection::None) {
            EXPECT_EQ(swipe.direction(), c.expected);
        }
    }
}

// The first move already makes a swipe, 150 units in 16 ms. The offset stays at that move's (150,
// 0) although the finger ends 500 units away, and neither the second move nor the release reports
// again.
TEST(SwipeGesture, IsRecognisedOnceAndMayEndOffItsTarget) {
    Layers layers;
    auto pad = gpuBox(0, 0, 300);
    layers.gpuStage->addChild(pad);
    SwipeGesture swipe(layers.manager, targetOf(pad));
    Recorder swipes(swipe);
    layers.press(100, 100);
    layers.move(250, 100);
    layers.move(600, 100); // on past the pad, still the same stroke
    layers.release(600, 100);
    EXPECT_EQ(swipes.count, 1);
    EXPECT_EQ(swipe.offset(), (Point{150, 0}));
}

// A container that takes the touch for itself when told to, as a dragged list does.
struct Interceptor : gpu::Sprite, ITouchInterceptor {
    bool interceptsTouch() const override { return isIntercepting; }
    bool isIntercepting = false;
};

TEST(Gesture, FailsWhenAnAncestorTakesTheTouch) {
    Layers layers;
    auto list = std::make_shared<Interceptor>();
    auto item = gpuBox(100, 100, 100);
    list->addChild(item);
    layers.gpuStage->addChild(list);
    TapGesture tap(layers.manager, targetOf(item));
    Recorder taps(tap);

    layers.press(150, 150);
    list->isIntercepting = true;
    list->isIntercepting = false; // only once it has seen the claim does it fail
    layers.release(150, 150);
    EXPECT_EQ(taps.count, 1);

    // Here the claim stands while a move arrives, so the gesture fails then, and dropping the
    // claim before the release does not revive it. Two units are far within the slop, so only the
    // claim can be the cause.
    layers.press(150, 150);
    list->isIntercepting = true;
    layers.move(152, 150);
    list->isIntercepting = false;
    layers.release(150, 150);
    EXPECT_EQ(taps.count, 1);
}

// A button that taps itself, made before any shared pointer to it exists.
struct SelfTappingButton : gpu::Quad {
    // No shared pointer exists during construction, so targetOf cannot be used; the Quad base is
    // complete by then and can be borrowed. The tap is a member and so does not outlive the button
    // it refers to.
    explicit SelfTappingButton(GestureManager& manager)
        : gpu::Quad(100, 100), tap(manager, borrowTarget(*this)) {}
    TapGesture tap;
};

TEST(Gesture, SurvivesAListenerThatDropsItsTarget) {
    Layers layers;
    auto button = std::make_shared<SelfTappingButton>(layers.manager);
    button->setPosition(100, 100);
    layers.gpuStage->addChild(button);
    std::weak_ptr<SelfTappingButton> watch = button;
    // The button is captured by reference so that reset() empties the test's own pointer; a copy
    // in the closure would be one more owner and keep the button alive.
    button->tap.onRecognized().add(signals::ListenerKey(&layers, 0), [&](Gesture&) {
        // The tree has to give up its share first, or the button would live on under the stage and
        // watch would not expire.
        button->removeFromParent();
        button.reset(); // the last owner lets go during the dispatch
    });
    layers.tap(150, 150);
    EXPECT_TRUE(watch.expired());
    layers.tap(150, 150); // nothing left to hit or to call
}

TEST(Gesture, IgnoresATargetThatIsGone) {
    Layers layers;
    auto box = gpuBox(100, 100, 100);
    TapGesture tap(layers.manager, targetOf(box));
    Recorder taps(tap);
    auto other = gpuBox(100, 100, 100);
    layers.gpuStage->addChild(other);
    // This was the only owner, as the box was never put on a stage. The other box lies in the same
    // place, so the tap does hit something, which must not be taken for the dead target.
    box.reset();
    layers.tap(150, 150);
    EXPECT_EQ(taps.count, 0);
    EXPECT_FALSE(tap.target().isAlive());
}

// Three boxes overlap, and the one at priority 5 must win over the native one and the tree at -1.
// The upper stage gets no pointer events of its own, so its tap rests on the manager's hit test
// and the native stage's events.
TEST(GestureManager, AsksHitTestersByPriority) {
    Layers layers;
    auto low = gpuBox(100, 100, 100);
    layers.gpuStage->addChild(low);
    // A second GPU tree above the native layer, by priority.
    auto upperStage = std::make_shared<gpu::Stage>(1000, 1000);
    auto high = gpuBox(100, 100, 100);
    upperStage->addChild(high);
    layers.manager.addHitTester(std::make_unique<GpuTouchHitTester>(upperStage), 5);
    layers.nativeStage->addChild(nativeBox(100, 100, 100));

    TapGesture highTap(layers.manager, targetOf(high));
    TapGesture lowTap(layers.manager, targetOf(low));
    Recorder highTaps(highTap), lowTaps(lowTap);
    layers.tap(150, 150);
    EXPECT_EQ(highTaps.count, 1);
    EXPECT_EQ(lowTaps.count, 0);
}

} // namespace
} // namespace gestures
