#pragma once
// The hub of the gesture library, one per app: it takes the one pointer from its input adapter,
// finds what the press hit across the display layers, and hands the touch to every enabled
// gesture whose target holds that object.
//
// A touch, in order:
// 1. press: the hit testers are asked in order of priority (the input's own display list at 0,
//    so the native layer comes before the GPU tester at -1); every enabled gesture whose target
//    contains the hit object begins to track the touch;
// 2. moves: each tracking gesture sees the pointer, in stage units, with the clock's time;
// 3. release: the layers are hit-tested again, so a gesture can tell whether the touch ended on
//    its own target; then every tracking gesture ends.
// A gesture may recognise during any of these and dispatch its onRecognized. Gestures made or
// destroyed while this runs are safe: a new one waits for the next touch, a destroyed one is
// skipped.
//
// Time comes from the app's one clock, so tests drive taps and swipes on a manual clock. The
// manager must outlive its gestures' use; if it goes first, the gestures simply stop.

#include "platform/gestures/IInputAdapter.h"

#include <memory>
#include <vector>

namespace tween {
class Clock;
}

namespace gestures {

class Gesture;

class GestureManager {
public:
    explicit GestureManager(const tween::Clock& clock);
    ~GestureManager();
    GestureManager(const GestureManager&) = delete;
    GestureManager& operator=(const GestureManager&) = delete;

    // Replaces the pointer source (a touch going on is cancelled).
    void setInputAdapter(std::unique_ptr<IInputAdapter> adapter);
    bool hasInputAdapter() const { return _input != nullptr; }
    void addHitTester(std::unique_ptr<ITouchHitTester> tester, int priority);

    // The pointer, in stage units; the input adapter calls these, a test may too.
    void pointerDown(Point stagePoint);
    void pointerMove(Point stagePoint);
    void pointerUp(Point stagePoint);

    // The topmost object under a stage point over all layers, or null.
    std::unique_ptr<IDisplayListAdapter> hitTest(Point stagePoint) const;
    // Milliseconds of the app's clock.
    double now() const;

private:
    friend class Gesture;
    void add(Gesture& gesture);
    void remove(Gesture& gesture);

    template <typename Visit> void forEachGesture(Visit&& visit);
    void cancelTouch();

    struct Tester {
        std::unique_ptr<ITouchHitTester> tester;
        int priority = 0;
    };

    const tween::Clock& _clock;
    std::unique_ptr<IInputAdapter> _input;
    std::vector<Tester> _testers; // highest priority first
    // Entries are cleared, not erased, while a touch is being handed out.
    std::vector<Gesture*> _gestures;
    int _depth = 0;
    bool _isTouching = false;
};

} // namespace gestures
