/*
 * Builds the tween descriptions that item tools hand to the tween engine. Each property pairs a
 * getter and a setter on the item with a target value; nothing moves until the engine runs them.
 */
#include "app/sketchwell/tools/items/ItemTweens.h"

namespace app {

double ItemTweens::playSeconds(const clips::MovieClip& clip) {
    return double(clip.totalFrames()) / FRAMES_PER_SECOND;
}

tween::TweenSpec ItemTweens::playToLastFrame(const std::shared_ptr<clips::MovieClip>& clip,
                                             tween::TweenOptions options, bool isClipHeld) {
    // A raw pointer keeps nothing alive, so by default the clip's lifetime is left to its other
    // holders.
    clips::MovieClip* raw = clip.get();
    tween::Prop frame{"currentFrame", [raw] { return double(raw->currentFrame()); },
                      [raw](double value) { raw->setCurrentFrame(value); },
                      double(clip->totalFrames())};
    if (isClipHeld) {
        // The setter now shares ownership, so the clip lives as long as the property does, which
        // also keeps the raw pointer in the getter valid.
        frame.set = [clip](double value) { clip->setCurrentFrame(value); };
    }
    return tween::to(clip, playSeconds(*clip), {std::move(frame)}, std::move(options));
}

// The functions keep only a pointer, so the item must outlive their use; the same holds for the
// properties below.
tween::Prop ItemTweens::scaleX(native::DisplayObject& item, double value) {
    native::DisplayObject* raw = &item;
    return {"scaleX", [raw] { return raw->scaleX(); }, [raw](double v) { raw->setScaleX(v); },
            value};
}

tween::Prop ItemTweens::scaleY(native::DisplayObject& item, double value) {
    native::DisplayObject* raw = &item;
    return {"scaleY", [raw] { return raw->scaleY(); }, [raw](double v) { raw->setScaleY(v); },
            value};
}

tween::Prop ItemTweens::x(native::DisplayObject& item, double value, bool isRelative) {
    native::DisplayObject* raw = &item;
    return {"x", [raw] { return raw->x(); }, [raw](double v) { raw->setX(v); }, value, isRelative};
}

// When relative, the value is a distance from where the item stands: from y 100, a value of 20
// ends at 120.
tween::Prop ItemTweens::y(native::DisplayObject& item, double value, bool isRelative) {
    native::DisplayObject* raw = &item;
    return {"y", [raw] { return raw->y(); }, [raw](double v) { raw->setY(v); }, value, isRelative};
}

tween::Prop ItemTweens::rotation(native::DisplayObject& item, double degrees) {
    native::DisplayObject* raw = &item;
    return {"rotation", [raw] { return raw->rotation(); }, [raw](double v) { raw->setRotation(v); },
            degrees};
}

} // namespace app
