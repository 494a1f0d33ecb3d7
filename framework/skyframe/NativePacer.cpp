/*
 * Drives the registered clips from one interval timer: a tick asks for the next unstepped clip
 * until none is left, steps it, tells its listeners, then dispatches the tick signal. Listeners
 * may change the list meanwhile, so the loop searches it afresh after each step. Call init before
 * start: without a period no timer is made, and init restarts only a timer that already runs.
 */
#include "framework/skyframe/NativePacer.h"

#include "framework/basis/Log.h"

#include <algorithm>
#include <exception>
#include <string>

namespace framework {

NativePacer::NativePacer(tween::Clock& clock) : _clock(clock) {}

NativePacer::~NativePacer() {
    stopTimer();
}

void NativePacer::init(int fps) {
    // A rate of 24 gives about 41.67 ms; 0 or a negative rate gives 1000 ms.
    _periodMs = 1000.0 / std::max(1, fps);
    if (isRunning()) {
        stopTimer();
        startTimer();
    }
}

void NativePacer::start() {
    _isStarted = true;
    if (!isRunning() && !_movies.empty()) {
        startTimer();
    }
}

void NativePacer::stop() {
    _isStarted = false;
    stopTimer();
}

void NativePacer::add(const std::shared_ptr<clips::MovieClip>& clip, bool loop) {
    if (clip == nullptr || contains(*clip)) {
        return;
    }
    _movies.push_back({clip, loop});
    if (clip->isPlaying()) {
        clip->stop();
    }
    if (_isStarted && !isRunning()) {
        startTimer();
    }
}

void NativePacer::remove(const clips::MovieClip& clip) {
    const auto found = std::find_if(_movies.begin(), _movies.end(), [&clip](const Movie& m) {
        // An entry whose clip has gone locks to null and matches nothing here; nextToStep clears
        // it out.
        return m.clip.lock().get() == &clip;
    });
    if (found == _movies.end()) {
        return;
    }
    _movies.erase(found);
    // A listener may cause this inside a tick: the timer is cancelled but the tick runs to its
    // end, and a clip added later in it starts a new timer.
    if (_isStarted && _movies.empty()) {
        stopTimer();
    }
}

void NativePacer::dispose() {
    stop();
    // Blocks startTimer for good, so a later start or add makes no timer.
    _isDisposed = true;
    _movies.clear();
}

bool NativePacer::contains(const clips::MovieClip& clip) const {
    return std::any_of(_movies.begin(), _movies.end(),
                       [&clip](const Movie& m) { return m.clip.lock().get() == &clip; });
}

void NativePacer::tick() {
    _steppedThisTick.clear();
    while (Movie* movie = nextToStep()) {
        // Held for the whole step: a listener may drop the last other reference.
        const std::shared_ptr<clips::MovieClip> clip = movie->clip.lock();
        // Copied out before the step, because a listener's add or remove can shift the vector and
        // leave `movie` dangling.
        const bool loop = movie->loop;
        _steppedThisTick.push_back(clip.get());
        step(*clip, loop);
    }
    _steppedThisTick.clear();
    if (_isStarted && _movies.empty()) {
        stopTimer();
    }
    _onTick.dispatch();
}

NativePacer::Movie* NativePacer::nextToStep() {
    std::erase_if(_movies, [](const Movie& m) { return m.clip.expired(); });
    for (Movie& movie : _movies) {
        if (!wasSteppedThisTick(movie.clip.lock().get())) {
            return &movie;
        }
    }
    return nullptr;
}

void NativePacer::step(clips::MovieClip& clip, bool loop) {
    // A throwing listener must not unwind through the clock's timer: it costs its own clip the
    // rest of this tick's events, and the other clips go on.
    try {
        if (loop && clip.currentFrame() == clip.totalFrames()) {
            clip.gotoAndStop(1);
        } else {
            clip.nextFrame();
        }
        clip.dispatchFrameEvent(clips::FrameEventType::EnterFrame);
        // The frame is read again after EnterFrame, whose listeners may have moved the clip. A
        // clip of one frame gets FirstFrame and not LastFrame, as frame 1 is tested first. A clip
        // resting on its last frame is told LastFrame on each tick until it is removed.
        if (clip.currentFrame() == 1) {
            clip.dispatchFrameEvent(clips::FrameEventType::FirstFrame);
        } else if (clip.currentFrame() == clip.totalFrames()) {
            clip.dispatchFrameEvent(clips::FrameEventType::LastFrame);
        }
    } catch (const std::exception& e) {
        log().critical(std::string("A clip's frame listener failed: ") + e.what());
    } catch (...) {
        log().critical("A clip's frame listener failed");
    }
}

void NativePacer::startTimer() {
    if (_isDisposed || _periodMs <= 0 || isRunning()) {
        return;
    }
    _timer = _clock.setInterval(_periodMs, [this] { tick(); });
}

void NativePacer::stopTimer() {
    if (!isRunning()) {
        return;
    }
    _clock.cancel(_timer);
    _timer = {};
}

bool NativePacer::wasSteppedThisTick(const clips::MovieClip* clip) const {
    return std::find(_steppedThisTick.begin(), _steppedThisTick.end(), clip) !=
           _steppedThisTick.end();
}

} // namespace framework
