#pragma once
// What every input of the drawing library shares: the three stroke signals and the number of
// pointers down. Internal to the input package; tools know an input by IInputMethod.

#include "sketchwell/input/IInputMethod.h"

namespace sketchwell {

class BaseInput : public IInputMethod {
public:
    signals::Signal<int32_t>& onStart() override { return _onStart; }
    signals::Signal<int32_t>& onUpdate() override { return _onUpdate; }
    signals::Signal<int32_t, bool>& onEnd() override { return _onEnd; }
    int32_t numPoints() const override { return _numPoints; }
    // Forgets every listener of the three signals.
    void destroy() override;

protected:
    int32_t _numPoints = 0;

private:
    signals::Signal<int32_t> _onStart;
    signals::Signal<int32_t> _onUpdate;
    signals::Signal<int32_t, bool> _onEnd;
};

} // namespace sketchwell
