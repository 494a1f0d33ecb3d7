/*
 * Turns the pointer's press, moves and release into calls on the registered gestures. A press
 * hit-tests the layers and begins the gestures whose target contains the hit; moves and the
 * release then go to the whole list, and gestures that are not tracking ignore them. Every pass
 * runs through forEachGesture, whose depth count lets listeners add or destroy gestures, or start
 * another pass, midway.
 */
#include "platform/gestures/GestureManager.h"

#include "platform/gestures/Gesture.h"
#include "platform/tween/Clock.h"

#include <algorithm>

namespace gestures {

GestureManager::GestureManager(const tween::Clock& clock) : _clock(clock) {}

GestureManager::~GestureManager() {
    // Gestures may outlive the manager; without this their destructors would call remove on a dead
    // object.
    for (Gesture* g : _gestures) {
        if (g != nullptr) {
            g->forgetManager();
        }
    }
}

void GestureManager::setInputAdapter(std::unique_ptr<IInputAdapter> adapter) {
    cancelTouch();
    _input = std::move(adapter);
    if (_input != nullptr) {
        _input->attach(*this);
    }
}

void GestureManager::addHitTester(std::unique_ptr<ITouchHitTester> tester, int priority) {
    if (tester == nullptr) {
        return;
    }
    // Stops at the first strictly lower priority, so testers of equal priority keep the order in
    // which they were added.
    const auto at = std::find_if(_testers.begin(), _testers.end(),
                                 [&](const Tester& t) { return t.priority < priority; });
    _testers.insert(at, Tester{std::move(tester), priority});
}

// The input takes its turn just before the first tester of priority 0 or less. With testers at 5,
// 0 and -1 the order is 5, input, 0, -1; if all are above 0, the input comes last.
std::unique_ptr<IDisplayListAdapter> GestureManager::hitTest(Point stagePoint) const {
    bool isInputAsked = _input == nullptr;
    for (const Tester& t : _testers) {
        if (!isInputAsked && t.priority <= 0) {
            isInputAsked = true;
            if (auto hit = _input->hitTest(stagePoint)) {
                return hit;
            }
        }
        if (auto hit = t.tester->hitTest(stagePoint)) {
            return hit;
        }
    }
    return isInputAsked ? nullptr : _input->hitTest(stagePoint);
}

double GestureManager::now() const {
    return _clock.now();
}

template <typename Visit> void GestureManager::forEachGesture(Visit&& visit) {
    ++_depth;
    // Gestures added from a listener land past `n` and wait for the next touch.
    for (size_t i = 0, n = _gestures.size(); i < n; ++i) {
        if (Gesture* g = _gestures[i]) {
            visit(*g);
        }
    }
    // Only the outermost pass compacts the list, since erasing in a nested one would shift entries
    // under the outer loop's index.
    if (--_depth == 0) {
        std::erase(_gestures, nullptr);
    }
}

void GestureManager::pointerDown(Point stagePoint) {
    // A press without a release (a lost event) drops the touch that was going on.
    cancelTouch();
    _isTouching = true;
    const std::unique_ptr<IDisplayListAdapter> hit = hitTest(stagePoint);
    if (hit == nullptr) {
        return;
    }
    const TouchSample sample{stagePoint, now()};
    forEachGesture([&](Gesture& g) {
        if (g.enabled() && g.target().contains(*hit)) {
            g.begin(sample);
        }
    });
}

void GestureManager::pointerMove(Point stagePoint) {
    if (!_isTouching) {
        return;
    }
    const TouchSample sample{stagePoint, now()};
    forEachGesture([&](Gesture& g) { g.move(sample); });
}

void GestureManager::pointerUp(Point stagePoint) {
    if (!_isTouching) {
        return;
    }
    _isTouching = false;
    // Tested before any gesture ends, so listeners that change the display cannot alter the
    // result. A null hit still ends the touch, as a release off target.
    const std::unique_ptr<IDisplayListAdapter> hit = hitTest(stagePoint);
    const TouchSample sample{stagePoint, now()};
    forEachGesture([&](Gesture& g) { g.end(sample, hit.get()); });
}

void GestureManager::cancelTouch() {
    _isTouching = false;
    forEachGesture([](Gesture& g) { g.cancel(); });
}

void GestureManager::add(Gesture& gesture) {
    _gestures.push_back(&gesture);
}

void GestureManager::remove(Gesture& gesture) {
    const auto it = std::find(_gestures.begin(), _gestures.end(), &gesture);
    if (it == _gestures.end()) {
        return;
    }
    if (_depth > 0) {
        *it = nullptr;
    } else {
        _gestures.erase(it);
    }
}

} // namespace gestures
