/*
 * Moves a clip between frames through enterFrame, which clamps the number, stores it, redraws and
 * then runs that frame's script. The goto pair also sets the playing flag, which changes even when
 * the frame already shows and enterFrame returns early. Frame events are sent separately, through
 * dispatchFrameEvent.
 */
#include "platform/clips/MovieClip.h"

#include <algorithm>
#include <cmath>

namespace clips {

MovieClip::MovieClip(int totalFrames, FrameDrawer drawer)
    : _totalFrames(std::max(1, totalFrames)), _drawer(std::move(drawer)),
      _scripts(static_cast<std::size_t>(_totalFrames)) {
    redraw();
}

void MovieClip::gotoAndStop(int frame) {
    _isPlaying = false;
    enterFrame(frame);
}

void MovieClip::gotoAndPlay(int frame) {
    // Set before entering, so a frame script calling stop() has the last word.
    _isPlaying = true;
    enterFrame(frame);
}

void MovieClip::nextFrame() {
    gotoAndStop(std::min(_currentFrame + 1, _totalFrames));
}

void MovieClip::prevFrame() {
    gotoAndStop(std::max(_currentFrame - 1, 1));
}

void MovieClip::step() {
    if (_isPlaying) {
        enterFrame(_currentFrame == _totalFrames ? 1 : _currentFrame + 1);
    }
}

void MovieClip::setCurrentFrame(double frame) {
    if (std::isnan(frame)) {
        return;
    }
    // Clamped while still a double, so infinite or huge values fit the int cast: of 10 frames, 3.5
    // gives 4 and 1e12 gives 10.
    const double clamped = std::clamp(std::round(frame), 1.0, static_cast<double>(_totalFrames));
    gotoAndStop(static_cast<int>(clamped));
}

void MovieClip::addFrameScript(int frame, FrameScript script) {
    if (frame < 1 || frame > _totalFrames) {
        return;
    }
    _scripts[static_cast<std::size_t>(frame - 1)] = std::move(script);
}

void MovieClip::redraw() {
    graphics().clear();
    if (_drawer) {
        _drawer(*this, _currentFrame);
    }
}

std::shared_ptr<MovieClip> MovieClip::getClipByName(const std::string& name) const {
    return std::dynamic_pointer_cast<MovieClip>(getChildByName(name));
}

void MovieClip::dispatchFrameEvent(FrameEventType type) {
    _onFrameEvent.dispatch({type, this});
}

void MovieClip::enterFrame(int frame) {
    frame = std::clamp(frame, 1, _totalFrames);
    if (frame == _currentFrame) {
        return;
    }
    // A frame script may take the clip out of the tree that owns it.
    const auto keepAlive = weak_from_this().lock();
    // Stored before the script runs, so a jump made inside the script stands.
    _currentFrame = frame;
    redraw();
    // A copy: the script may replace itself.
    const FrameScript script = _scripts[static_cast<std::size_t>(frame - 1)];
    if (script) {
        script();
    }
}

} // namespace clips
