#pragma once
// The description of one tween: what it moves, how far, how long and what it reports.
//
// A spec is a plain value. It becomes a running tween when it is played on the engine
// (Tweens::play, or the shorthands Tweens::to and Tweens::from) or placed in a timeline
// (Timeline::add); until then nothing is read or written.

#include "platform/tween/Ease.h"
#include "platform/tween/Target.h"

#include <functional>
#include <string>
#include <vector>

namespace tween {

// One animated property: a name (a later tween of the same name on the same target takes over),
// how to read and write it, and its end value (or, in a from tween, its start value).
struct Prop {
    std::string name{};
    std::function<double()> get{};
    std::function<void(double)> set{};
    double value = 0.0;
    // The value is an offset from what the property holds when the tween starts.
    bool isRelative = false;
};

struct TweenOptions {
    double delay = 0.0; // seconds before the tween starts
    EaseFn ease = DEFAULT_EASE;
    int repeat = 0;      // extra cycles after the first; negative repeats for ever
    bool isYoyo = false; // every second cycle runs backwards
    std::function<void()> onStart{};
    std::function<void()> onUpdate{};
    std::function<void()> onComplete{};
};

struct TweenSpec {
    Target target{};
    double duration = 0.0; // seconds of one cycle
    std::vector<Prop> props{};
    TweenOptions options{};
    // Starts at the props' values and ends at what the properties hold when it is created;
    // the start values are shown at once.
    bool isFrom = false;
};

// From the present values (read when the tween starts, after its delay) to the props' values.
inline TweenSpec to(Target target, double duration, std::vector<Prop> props,
                    TweenOptions options = {}) {
    return {std::move(target), duration, std::move(props), std::move(options), false};
}

// From the props' values to the present ones.
inline TweenSpec from(Target target, double duration, std::vector<Prop> props,
                      TweenOptions options = {}) {
    return {std::move(target), duration, std::move(props), std::move(options), true};
}

} // namespace tween
