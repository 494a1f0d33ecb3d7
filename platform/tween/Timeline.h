#pragma once
// A timeline: tweens, calls and other timelines placed at times of its own, played as one.
//
// Whoever builds a timeline holds it; dropping the Timeline kills it. Built on the engine it
// plays from now (after its delay) unless built paused. Children are placed at a time given in
// seconds from the timeline's start, or appended at its present end; a child's own delay comes
// on top. A timeline added into another becomes a child and plays as part of its parent; the
// playback calls (play, pause, reverse, restart, seek) are for the timeline at the top.
//
// Rewinding (restart, a backward seek) puts every value back and fires no callback of what it
// passes over; the start values of the tweens, read at their first start, are kept.

#include "platform/signals/Signal.h"
#include "platform/tween/TweenSpec.h"

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace tween {

class Animation;
class TimelineNode;
class Tweens;

struct TimelineOptions {
    double delay = 0.0; // seconds before it starts, also its offset inside a parent
    bool isPaused = false;
};

class Timeline {
public:
    explicit Timeline(Tweens& engine, TimelineOptions options = {});
    ~Timeline();
    Timeline(Timeline&&) noexcept;
    Timeline& operator=(Timeline&&) noexcept;

    // `at` is seconds from the timeline's start; none appends at its present end.
    Timeline& add(TweenSpec tween, std::optional<double> at = std::nullopt);
    // The k-th tween, counting from 0, is placed at (at + k * stagger).
    Timeline& addStaggered(std::vector<TweenSpec> tweens, double stagger,
                           std::optional<double> at = std::nullopt);
    // Takes the child over; the child plays as part of this timeline from then on.
    Timeline& add(Timeline child, std::optional<double> at = std::nullopt);
    Timeline& call(std::function<void()> call, std::optional<double> at = std::nullopt);

    // Plays forward from where it stands (a completed timeline stays at its end).
    void play();
    // Jumps to `from` seconds, silently, and plays forward.
    void play(double from);
    void pause();
    // Goes on in its present direction.
    void resume();
    // Plays backward from where it stands; reports onReverseComplete at its start. A timeline
    // that stands before its start already reports at once.
    void reverse();
    // Rewinds to its start and plays it forward, waiting out its delay first when asked.
    void restart(bool includeDelay = false);
    // Jumps to `time` seconds (0 to duration), keeping its direction and pause.
    void seek(double time, bool suppressEvents = true);
    void kill();

    double duration() const;
    double time() const;
    bool isActive() const;
    bool isPaused() const;
    bool isReversed() const;

    // Dispatched when forward play reaches the end.
    signals::Signal<>& onComplete();
    // Dispatched when backward play reaches the start.
    signals::Signal<>& onReverseComplete();

private:
    double engineTime() const;
    void placeChild(const std::shared_ptr<Animation>& child, std::optional<double> at);

    std::shared_ptr<TimelineNode> _node; // empty once moved from or added into a parent
};

} // namespace tween
