#pragma once
// The clip clock: steps native timeline clips at a fixed rate on a timer of the app's one clock,
// apart from the display frame rate, and tells each clip's listeners (MovieClip::onFrameEvent)
// when it shows a frame, its first frame or its last one.
//
// The boot makes it, calls init(24) and start(); the intro animation and the animated stickers
// add their clips and remove them on the last frame. The timer runs only while the clock is
// started and holds at least one clip; stop keeps the clips where they stand.
//
// One tick steps every registered clip once, in registration order:
//   1. a looping clip on its last frame goes back to frame 1 and rests there; any other clip
//      moves one frame on (a clip that does not loop rests on its last frame);
//   2. EnterFrame is told, then FirstFrame when the clip shows frame 1, else LastFrame when it
//      shows its last;
//   3. after the last clip, onTick.
// Listeners may add and remove clips during a tick: a clip added is stepped in the same tick; a
// clip removed is not stepped again, and every other one is stepped exactly once all the same.
//
// The clock holds its clips weakly: a clip that goes away unregistered is dropped at the next
// tick. A clip being stepped is kept alive until its listeners are done.

#include "platform/clips/MovieClip.h"
#include "platform/inject/Dependencies.h"
#include "platform/signals/Signal.h"
#include "platform/tween/Clock.h"

#include <memory>
#include <vector>

namespace framework {

class NativePacer {
public:
    using Dependencies = inject::Deps<tween::Clock>;

    // `clock` must outlive the pacer.
    explicit NativePacer(tween::Clock& clock);
    NativePacer(const NativePacer&) = delete;
    NativePacer& operator=(const NativePacer&) = delete;
    ~NativePacer();

    // Sets the rate, 1000 / fps ms a tick; a rate below 1 counts as 1. A running timer takes
    // the new rate at once.
    void init(int fps);
    void start();
    void stop();
    // Ignored for a null clip or one registered already (its first loop flag stands). Stops the
    // clip's own playback: from now on the clock moves its frames.
    void add(const std::shared_ptr<clips::MovieClip>& clip, bool loop = false);
    // Ignored for a clip that is not registered.
    void remove(const clips::MovieClip& clip);
    // Stops the clock and drops every clip; the clock is not used afterwards.
    void dispose();

    bool isRunning() const { return static_cast<bool>(_timer); }
    bool isStarted() const { return _isStarted; }
    bool contains(const clips::MovieClip& clip) const;
    int numMovies() const { return static_cast<int>(_movies.size()); }

protected:
    signals::Signal<>& onTick() { return _onTick; }

private:
    struct Movie {
        std::weak_ptr<clips::MovieClip> clip;
        bool loop = false;
    };

    void tick();
    // The first registered clip not yet stepped in this tick, dropping clips that went away.
    Movie* nextToStep();
    void step(clips::MovieClip& clip, bool loop);
    void startTimer();
    void stopTimer();
    bool wasSteppedThisTick(const clips::MovieClip* clip) const;

    tween::Clock& _clock;
    tween::TimerId _timer;
    double _periodMs = 0; // 0 until init
    bool _isStarted = false;
    bool _isDisposed = false;
    std::vector<Movie> _movies;
    // The clips stepped in the running tick. It tells which clips are left to step however the
    // list changes, and a clip taken out and put back during the tick is not stepped twice (a
    // listener doing that on every frame would otherwise never let the tick end).
    std::vector<const clips::MovieClip*> _steppedThisTick;
    signals::Signal<> _onTick;
};

} // namespace framework
