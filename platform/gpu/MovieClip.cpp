/*
 * Turns elapsed time into a frame index and shows that frame through Image::setTexture.
 * _currentTime is the position in the sequence, and the calls that pick a frame set it to that
 * frame's start. State is settled before onComplete is dispatched, so a listener sees the final
 * frame and flags.
 */
#include "platform/gpu/MovieClip.h"

#include <algorithm>
#include <cmath>

namespace gpu {
namespace {

// Sums of frame times drift below exact multiples; this keeps the 24th step of 1/24 s on frame 24.
constexpr double EPSILON = 1e-9;

SubTexture firstOf(const std::vector<SubTexture>& frames) {
    return frames.empty() ? SubTexture() : frames.front();
}

} // namespace

// The base is built first, so firstOf reads the list before it is moved into _frames.
MovieClip::MovieClip(std::vector<SubTexture> frames, double fps)
    : Image(firstOf(frames)), _frames(std::move(frames)),
      _fps(fps > 0 && std::isfinite(fps) ? fps : 1.0) {}

void MovieClip::setFps(double fps) {
    if (fps > 0 && std::isfinite(fps)) {
        _fps = fps;
        // The frame stays and the time already spent on it is dropped: frame 6 going from 12 to 24
        // fps moves from 0.5 s to 0.25 s.
        _currentTime = _currentFrame / _fps;
    }
}

void MovieClip::setCurrentFrame(int frame) {
    if (_frames.empty()) {
        return;
    }
    const int f = std::clamp(frame, 0, numFrames() - 1);
    _currentTime = f / _fps;
    _isComplete = false;
    showFrame(f);
}

void MovieClip::play() {
    if (_isComplete) {
        _isComplete = false;
        _currentTime = 0;
        showFrame(0);
    }
    _isPlaying = true;
}

void MovieClip::pause() {
    _isPlaying = false;
}

void MovieClip::stop() {
    _isPlaying = false;
    _isComplete = false;
    _currentTime = 0;
    showFrame(0);
}

void MovieClip::showFrame(int frame) {
    if (_frames.empty()) {
        return;
    }
    // The texture is compared too, so one set from outside through setTexture is replaced.
    if (frame == _currentFrame && texture() == _frames[size_t(frame)]) {
        return;
    }
    _currentFrame = frame;
    setTexture(_frames[size_t(frame)]);
}

void MovieClip::advanceTime(double seconds) {
    if (!_isPlaying || _frames.empty() || !(seconds > 0) || !std::isfinite(seconds)) {
        return;
    }
    _currentTime += seconds;
    const double total = totalTime();
    bool hasWrapped = false;
    if (_currentTime + EPSILON >= total) {
        if (!_loop) {
            _currentTime = total;
            _isPlaying = false;
            _isComplete = true;
            showFrame(numFrames() - 1);
            _onComplete.dispatch(*this);
            return;
        }
        // With 24 frames at 12 fps, 1.9 s plus 0.3 s wraps to 0.2 s, which is frame 2; a step
        // spanning several loops still dispatches once.
        _currentTime = std::fmod(_currentTime + EPSILON, total);
        hasWrapped = true;
    }
    showFrame(std::min(numFrames() - 1, int(std::floor(_currentTime * _fps + EPSILON))));
    if (hasWrapped) {
        _onComplete.dispatch(*this);
    }
}

} // namespace gpu
