#pragma once
// The common core of everything that plays on the tween engine's time: tweens, delayed calls
// and timelines.
//
// An animation is brought to a local time by render (seconds from its start, negative before
// it). Moving forward past its start starts it, reaching its end completes it; moving backward
// to its start puts it back before its start, so playing forward again starts it again. A
// parent maps its own time onto each child's, so a timeline renders its children at its local
// time less their start, and the engine renders its top-level animations at its clock's time.
// Seeking renders the same way with suppressEvents set: values move, callbacks stay silent.

#include <limits>
#include <optional>

namespace tween {

class PropertyTween;
class TimelineNode;
class Tweens;

// Times closer than this are the same time, so a tween placed at 0.15 s starts on the tick that
// reaches 150 ms, whatever the rounding of either side.
inline constexpr double TIME_EPSILON = 1e-9;
// A local time before every start: rendering it rewinds everything.
inline constexpr double BEFORE_START = -std::numeric_limits<double>::infinity();

class Animation {
public:
    explicit Animation(Tweens* engine, double delay);
    virtual ~Animation() = default;
    Animation(const Animation&) = delete;
    Animation& operator=(const Animation&) = delete;

    virtual void render(double time, bool suppressEvents) = 0;
    virtual double totalDuration() const = 0;
    virtual PropertyTween* asPropertyTween() { return nullptr; }
    virtual TimelineNode* asTimeline() { return nullptr; }

    // Stops for good: no more renders, values or callbacks.
    void kill() { _isKilled = true; }
    bool isKilled() const { return _isKilled; }

    double delay() const { return _delay; }
    // Where local time 0 lies in the parent's time: the placement plus the delay.
    double anchor() const { return _anchor; }
    TimelineNode* parentOrNull() const { return _parent; }
    void place(TimelineNode* parent, double anchor);

    Tweens* engineOrNull() const { return _engine; }
    void detachFromEngine() { _engine = nullptr; }

    // Playback of a top-level animation; a child follows its parent.
    bool isPaused() const { return _isPaused; }
    bool isReversed() const { return _isReversed; }
    // Whether it still moves in its direction: not at its end forward, nor at its start backward.
    bool isActive() const { return !_isKilled && _isActive; }
    void setPlayback(bool isPaused, bool isReversed);
    void setActive(bool isActive) { _isActive = isActive; }
    double time() const { return _time; }
    bool isBeforeStart() const { return _isBefore; }
    // The local time reached so far, kept through the delay (negative while it waits).
    double rawTime() const { return _rawTime; }
    // Its local time at the parent's time t, by its direction.
    double localTimeAt(double parentTime) const;
    // Re-places it so that it goes on from rawTime at the parent's time t.
    void anchorAt(double parentTime);
    void setAnchor(double anchor) { _anchor = anchor; }

protected:
    struct Step {
        double time;   // the new local time, within [0, total]
        bool isBefore; // whether it now lies before its start
        bool isForward;
    };
    // The move to raw, and records it; nullopt when nothing changes.
    std::optional<Step> stepTo(double raw);
    // Records the step; returns the serial that a nested render or seek will change.
    unsigned apply(const Step& step);
    bool isInterrupted(unsigned serial) const { return _isKilled || serial != _renderSerial; }

private:
    Tweens* _engine = nullptr;
    TimelineNode* _parent = nullptr;
    double _delay = 0.0;
    double _anchor = 0.0;
    double _time = 0.0;
    double _rawTime = 0.0;
    bool _isBefore = true;
    bool _isKilled = false;
    bool _isPaused = false;
    bool _isReversed = false;
    bool _isActive = true;
    unsigned _renderSerial = 0;
};

} // namespace tween
