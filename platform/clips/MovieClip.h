#pragma once
// A timeline clip on the native display list: a Sprite whose frames (1 to totalFrames) are drawn
// in code. A frame drawer, given at construction, draws a frame into the clip's graphics; the
// clip clears and redraws only when the frame it shows actually changes.
//
// Who moves the frames: the clip itself while it plays, one frame per `step` (the app's clip
// clock calls it at 24 frames per second, looping at the end); a clip clock that drives the
// clip with nextFrame / gotoAndStop; or a tween of `setCurrentFrame`. A frame script runs each
// time its frame is entered by any of these. Named children found with getClipByName are the
// clip's sub-timelines; each is stepped by whoever steps it.

#include "platform/clips/FrameEvent.h"
#include "platform/native/Sprite.h"
#include "platform/signals/Signal.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace clips {

class MovieClip : public native::Sprite {
public:
    // Draws `frame` into clip.graphics(), which the clip has just cleared. It may also place
    // the clip's children for that frame.
    using FrameDrawer = std::function<void(MovieClip& clip, int frame)>;
    using FrameScript = std::function<void()>;

    // Frame 1 is drawn at once. A count below 1 counts as 1.
    explicit MovieClip(int totalFrames = 1, FrameDrawer drawer = {});

    int totalFrames() const { return _totalFrames; }
    int currentFrame() const { return _currentFrame; }
    bool isPlaying() const { return _isPlaying; }

    void play() { _isPlaying = true; }
    void stop() { _isPlaying = false; }
    // Frames outside 1..totalFrames are clamped into it.
    void gotoAndStop(int frame);
    void gotoAndPlay(int frame);
    // One frame on (back), and stop; the last (first) frame stays where it is.
    void nextFrame();
    void prevFrame();
    // While playing, one frame on, from the last frame back to the first.
    void step();

    // The frame as a number, for tweens: rounded to the nearest frame, clamped to
    // 1..totalFrames, and the clip stops there (a NaN is ignored). A clip tweened past its
    // last frame rests on it.
    void setCurrentFrame(double frame);

    // Runs `script` whenever `frame` is entered (the frame the clip shows now only when it
    // comes back to it). One script a frame: a new one replaces the old, an empty one removes
    // it. Frames out of range are ignored.
    void addFrameScript(int frame, FrameScript script);

    // Clears the graphics and draws the current frame again.
    void redraw();

    // The child clip of that name, or null when there is none or it is not a clip.
    std::shared_ptr<MovieClip> getClipByName(const std::string& name) const;

    signals::Signal<const FrameEvent&>& onFrameEvent() { return _onFrameEvent; }
    // For a clip clock: tells the clip's listeners about the frame it shows.
    void dispatchFrameEvent(FrameEventType type);

private:
    void enterFrame(int frame);

    int _totalFrames;
    int _currentFrame = 1;
    bool _isPlaying = true;
    FrameDrawer _drawer;
    std::vector<FrameScript> _scripts;
    signals::Signal<const FrameEvent&> _onFrameEvent;
};

} // namespace clips
