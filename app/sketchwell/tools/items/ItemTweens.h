#pragma once
// The tweens the item tools build again and again: a clip's frame played to its last frame on
// the clip clock's time, and the properties of an item (both scales, x, y, rotation) as tween
// properties. A tween holds its target weakly and writes nothing once the target is gone, so
// the setters may keep a plain pointer to it.

#include "app/Settings.h"
#include "platform/clips/MovieClip.h"
#include "platform/tween/TweenSpec.h"

#include <memory>

namespace app {

class ItemTweens {
public:
    ItemTweens() = delete;

    // The clip clock's rate: a clip's frames last 1/24 s each.
    static constexpr double FRAMES_PER_SECOND = Settings::FPS;

    // Seconds for the clip to play all its frames at the clip clock's rate.
    static double playSeconds(const clips::MovieClip& clip);
    // Moves the clip's current frame to its last frame over `playSeconds`, with the default
    // ease. With `isClipHeld` the tween keeps the clip alive until it ends, so that its end is
    // reported even when nothing else holds the clip any more.
    static tween::TweenSpec playToLastFrame(const std::shared_ptr<clips::MovieClip>& clip,
                                            tween::TweenOptions options = {},
                                            bool isClipHeld = false);
    static tween::Prop scaleX(native::DisplayObject& item, double value);
    static tween::Prop scaleY(native::DisplayObject& item, double value);
    static tween::Prop x(native::DisplayObject& item, double value, bool isRelative = false);
    static tween::Prop y(native::DisplayObject& item, double value, bool isRelative = false);
    static tween::Prop rotation(native::DisplayObject& item, double degrees);
};

} // namespace app
