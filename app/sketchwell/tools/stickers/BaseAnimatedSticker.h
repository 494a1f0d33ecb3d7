#pragma once
// What every sticker controller shares: the registered clips, oldest first, the capacity, and
// the play on the clip clock.
//
// A clip's life: `add` registers it at frame 1, stopped, and listens for its last frame; the
// tool drags it; `invoke` puts it on the clock from frame 1 and reports onDrawStarted. At its
// last frame the controller's own listener runs first (the clip leaves the clock, onDrawEnded
// is reported, so the surface's snapshot timer starts), then the caller's on-complete function
// (which bakes the frame and destroys the clip). `remove` undoes all of it.
//
// The controller holds its clips; the clock holds them weakly. Both the clock and the sound
// assets outlive every controller.

#include "app/sketchwell/tools/stickers/IAnimatedSticker.h"

#include "framework/skyframe/NativePacer.h"

#include <map>
#include <string_view>
#include <vector>

namespace assets {
class SoundAssets;
}

namespace app {

class BaseAnimatedSticker : public IAnimatedSticker {
public:
    static constexpr int32_t DEFAULT_MAX_INSTANCES = 2;

    explicit BaseAnimatedSticker(framework::NativePacer& jug);
    // Takes every registered clip off the clock and the canvas.
    ~BaseAnimatedSticker() override;
    BaseAnimatedSticker(const BaseAnimatedSticker&) = delete;
    BaseAnimatedSticker& operator=(const BaseAnimatedSticker&) = delete;

    void invoke(const std::shared_ptr<clips::MovieClip>& clip, OnComplete onComplete = {}) override;
    void destroy(const clips::MovieClip& clip) override;
    void clear() override;
    void setOwner(std::weak_ptr<sketchwell::Sketchwell> owner) override {
        _owner = std::move(owner);
    }
    bool hasInstanceCapacity() const override;
    int32_t maxInstances() const override { return _maxInstances; }

    // The registered clips, oldest first.
    const std::vector<std::shared_ptr<clips::MovieClip>>& instances() const { return _instances; }

protected:
    // Registers the clip at frame 1, stopped, when there is capacity; returns it, or null.
    std::shared_ptr<clips::MovieClip> add(std::shared_ptr<clips::MovieClip> clip);
    // Unregisters the clip, stops listening to it, takes it out of its parent and off the clock.
    void remove(const clips::MovieClip& clip);
    // What `invoke` does for every controller; false for a clip the controller does not hold,
    // which is left alone. A controller with a sound plays it when this gives true.
    bool play(const std::shared_ptr<clips::MovieClip>& clip, OnComplete onComplete);
    // Plays a sound of the stickers' group ("fx", then "stickers"); nothing when it is missing.
    static void playSound(assets::SoundAssets& snd, std::string_view id, double delayMs,
                          bool killPreviousChannel);

    framework::NativePacer& _jug;
    int32_t _maxInstances = DEFAULT_MAX_INSTANCES;

private:
    // The controller's listeners on one registered clip.
    struct ClipConnections {
        signals::Connection lastFrame;
        signals::Connection onComplete;
    };

    void instance_lastFrame_handler(const clips::FrameEvent& event);
    bool isRegistered(const clips::MovieClip& clip) const;
    void stopCompletion(const clips::MovieClip& clip);

    std::weak_ptr<sketchwell::Sketchwell> _owner;
    std::vector<std::shared_ptr<clips::MovieClip>> _instances;
    std::map<const clips::MovieClip*, ClipConnections> _clipConnections;
};

} // namespace app
