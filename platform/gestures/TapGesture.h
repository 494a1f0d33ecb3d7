#pragma once
// A tap: a press and a release on the same target, close together in place and time. It fails
// as soon as the pointer strays further than `slop` from the press or the press lasts longer
// than `maxDurationMs`, and when the release lands off the target. A button triggers on it.

#include "platform/gestures/Gesture.h"

namespace gestures {

class TapGesture : public Gesture {
public:
    // Stage units (the stage is about 2048 units wide) and clock milliseconds.
    static constexpr double DEFAULT_SLOP = 20;
    static constexpr double DEFAULT_MAX_DURATION_MS = 1500;

    TapGesture(GestureManager& manager, std::unique_ptr<IDisplayListAdapter> target);

    double slop() const { return _slop; }
    void setSlop(double v) { _slop = v; }
    double maxDurationMs() const { return _maxDurationMs; }
    void setMaxDurationMs(double v) { _maxDurationMs = v; }

protected:
    void touchBegan(const TouchSample& sample) override { _start = sample; }
    void touchMoved(const TouchSample& sample) override;
    void touchEnded(const TouchSample& sample, bool isOnTarget) override;

private:
    bool isStillATap(const TouchSample& sample) const;

    double _slop = DEFAULT_SLOP;
    double _maxDurationMs = DEFAULT_MAX_DURATION_MS;
    TouchSample _start;
};

} // namespace gestures
