#pragma once
// An image clip: a sequence of textures shown at a frame rate. It moves only while it is on an
// animation clock (Juggler) and playing. Frames are counted from 0.
//
// - play() runs from the current frame; on a clip that has completed it starts again from
//   frame 0.
// - pause() holds the current frame; stop() pauses and rewinds to frame 0.
// - A clip that does not loop completes once its last frame has been shown for its full time:
//   it stays on the last frame, stops playing and dispatches onComplete once. A looping clip
//   dispatches onComplete each time it wraps around, and goes on.
// The clip takes the size of its first frame.

#include "platform/gpu/Image.h"
#include "platform/gpu/Juggler.h"

#include <vector>

namespace gpu {

class MovieClip : public Image, public IAnimatable {
public:
    // `fps` below or at 0 counts as 1. An empty frame list makes a clip that shows nothing.
    MovieClip(std::vector<SubTexture> frames, double fps = 12.0);

    int numFrames() const { return int(_frames.size()); }
    int currentFrame() const { return _currentFrame; }
    // Clamped to the frames there are; the clip is no longer complete.
    void setCurrentFrame(int frame);
    double fps() const { return _fps; }
    void setFps(double fps);
    bool loop() const { return _loop; }
    void setLoop(bool loop) { _loop = loop; }
    double totalTime() const { return numFrames() / _fps; }

    void play();
    void pause();
    void stop();
    bool isPlaying() const { return _isPlaying; }
    bool isComplete() const { return _isComplete; }

    signals::Signal<MovieClip&>& onComplete() { return _onComplete; }

    void advanceTime(double seconds) override;

private:
    void showFrame(int frame);

    std::vector<SubTexture> _frames;
    double _fps;
    double _currentTime = 0;
    int _currentFrame = 0;
    bool _loop = true;
    bool _isPlaying = true;
    bool _isComplete = false;
    signals::Signal<MovieClip&> _onComplete;
};

} // namespace gpu
