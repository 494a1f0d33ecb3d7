#pragma once
// A running tween of properties through their setters (the engine's node for a TweenSpec).
//
// It reads its start values when it first starts (after its delay), or for a from tween when it
// is made; later starts, after a rewind, reuse them. Each start takes over the same properties
// of the same target from any other tween still running on them. At every render it maps its
// local time to progress through its cycle, eases it, and writes each property. Once its target
// is gone it kills itself instead: no setters, no callbacks.

#include "platform/tween/Animation.h"
#include "platform/tween/Progress.h"
#include "platform/tween/TweenSpec.h"

#include <vector>

namespace tween {

class PropertyTween final : public Animation {
public:
    PropertyTween(Tweens* engine, TweenSpec spec);

    void render(double time, bool suppressEvents) override;
    double totalDuration() const override { return _cycle.total(); }
    PropertyTween* asPropertyTween() override { return this; }

    const void* targetKey() const { return _target.key(); }
    // Started, not yet complete and not killed: the tweens that a newcomer takes over from.
    bool isRunning() const;
    // Gives up the properties that the newcomer animates; kills itself when none is left.
    void yieldTo(const PropertyTween& newcomer);

private:
    struct Channel {
        Prop prop;
        double start = 0.0;
        double end = 0.0;
        bool isLive = true;
    };

    void readStartValues();
    void writeValues();
    bool animates(const std::string& name) const;

    Target _target;
    Cycle _cycle;
    TweenOptions _options;
    std::vector<Channel> _channels;
    bool _hasStartValues = false;
};

} // namespace tween
