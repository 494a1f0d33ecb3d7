#pragma once
// The controller of one animated sticker, as the animated sticker tool sees it. It makes the
// sticker's clips, limits how many of them may be registered at once, plays a clip once on the
// clip clock when the finger lifts (with the sticker's sound) and reports the play to the
// drawing surface: onDrawStarted when it starts, onDrawEnded at its last frame.
//
// A clip is registered from its creation at a touch until it is destroyed after its last frame
// (or by clear); registered clips, dragged or playing, count against the capacity.

#include "platform/clips/MovieClip.h"

#include <cstdint>
#include <functional>
#include <memory>

namespace sketchwell {
class Sketchwell;
}

namespace app {

class IAnimatedSticker {
public:
    // Runs at the clip's last frame, given the clip.
    using OnComplete = std::function<void(clips::MovieClip& clip)>;

    virtual ~IAnimatedSticker() = default;

    // A new clip, registered and at its frame 1; null when the controller is at capacity.
    virtual std::shared_ptr<clips::MovieClip> create() = 0;
    // Plays a registered clip once from frame 1 on the clip clock; `onComplete` runs at its
    // last frame. A clip the controller does not hold is left alone.
    virtual void invoke(const std::shared_ptr<clips::MovieClip>& clip,
                        OnComplete onComplete = {}) = 0;
    // Unregisters the clip and takes it off the canvas and the clock.
    virtual void destroy(const clips::MovieClip& clip) = 0;
    // Destroys every registered clip, without baking; their on-complete functions never run.
    virtual void clear() = 0;
    // The surface to report to; held weakly, as it may go first.
    virtual void setOwner(std::weak_ptr<sketchwell::Sketchwell> owner) = 0;
    // Whether fewer clips are registered than maxInstances.
    virtual bool hasInstanceCapacity() const = 0;
    virtual int32_t maxInstances() const = 0;
};

} // namespace app
