#pragma once
// What a clip clock tells about a clip it steps: a frame was shown, and whether it is the first
// or the last one. The clock dispatches these on the clip (MovieClip::dispatchFrameEvent).

#include <cstdint>

namespace clips {

class MovieClip;

enum class FrameEventType : uint8_t { FirstFrame, EnterFrame, LastFrame };

struct FrameEvent {
    FrameEventType type = FrameEventType::EnterFrame;
    MovieClip* movie = nullptr; // the clip the event is dispatched on
};

} // namespace clips
