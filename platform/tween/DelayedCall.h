#pragma once
// A call at one moment of tween time: a delayed call on the engine, or a call placed in a
// timeline. It lasts no time; it runs each time its moment is passed going forward (a rewound
// timeline runs it again), never going backward, and never while seeking.

#include "platform/tween/Animation.h"

#include <functional>

namespace tween {

class DelayedCall final : public Animation {
public:
    DelayedCall(Tweens* engine, double delay, std::function<void()> call)
        : Animation(engine, delay), _call(std::move(call)) {}

    void render(double time, bool suppressEvents) override {
        if (isKilled()) {
            return;
        }
        const bool wasBefore = isBeforeStart();
        const std::optional<Step> step = stepTo(time);
        if (!step) {
            return;
        }
        apply(*step);
        if (step->isForward && wasBefore && !suppressEvents && _call) {
            _call();
        }
    }
    double totalDuration() const override { return 0.0; }

private:
    std::function<void()> _call;
};

} // namespace tween
