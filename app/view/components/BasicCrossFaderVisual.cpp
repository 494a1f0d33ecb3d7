#include "app/view/components/BasicCrossFaderVisual.h"

#include "platform/tween/Tweens.h"

#include <cmath>

namespace components {

namespace {

// A missing frame is a programmer's slip; an empty container in its place keeps the fade sound.
template <typename Layer>
std::shared_ptr<typename Layer::Object> orEmpty(std::shared_ptr<typename Layer::Object> frame) {
    if (frame != nullptr) {
        return frame;
    }
    return std::make_shared<typename Layer::Container>();
}

} // namespace

template <typename Layer>
BasicCrossFaderVisual<Layer>::BasicCrossFaderVisual(tween::Tweens& tweens, ObjectPtr frame1,
                                                    ObjectPtr frame2)
    : _tweens(tweens), _obj1(orEmpty<Layer>(std::move(frame1))),
      _obj2(orEmpty<Layer>(std::move(frame2))) {
    _obj2->setVisible(false);
    _obj2->setAlpha(0);
    this->addChild(_obj2);
    this->addChild(_obj1);
}

template <typename Layer> BasicCrossFaderVisual<Layer>::~BasicCrossFaderVisual() {
    _fade.kill();
}

template <typename Layer> void BasicCrossFaderVisual<Layer>::showFrame1(double time) {
    // The incoming frame fades in over the outgoing one.
    this->setChildIndex(*_obj2, 0);
    _showing1 = true;
    fadeTo(0, time);
}

template <typename Layer> void BasicCrossFaderVisual<Layer>::showFrame2(double time) {
    this->setChildIndex(*_obj1, 0);
    _showing1 = false;
    fadeTo(1, time);
}

template <typename Layer> void BasicCrossFaderVisual<Layer>::toggle(double time) {
    if (_showing1) {
        showFrame2(time);
    } else {
        showFrame1(time);
    }
}

template <typename Layer> void BasicCrossFaderVisual<Layer>::setProgress(double p) {
    if (!(p >= 0 && p <= 1)) {
        return;
    }
    _obj1->setAlpha(1 - p);
    _obj1->setVisible(1 - p != 0);
    _obj2->setAlpha(p);
    _obj2->setVisible(p != 0);
    _progress = p;
}

template <typename Layer> void BasicCrossFaderVisual<Layer>::fadeTo(double target, double time) {
    // A running fade stops where it is; the new one starts from there (or jumps, with no time).
    _fade.kill();
    if (!(time > 0) || !std::isfinite(time)) {
        setProgress(target);
        return;
    }
    const tween::Target self(static_cast<const typename Layer::Object*>(this),
                             this->weak_from_this());
    tween::Prop progress{"progress", [this] { return _progress; },
                         [this](double v) { setProgress(v); }, target};
    // The last step lands exactly on the end, so the outgoing frame ends invisible.
    tween::TweenOptions options;
    options.onComplete = [this, target] { setProgress(target); };
    _fade = _tweens.to(self, time, {std::move(progress)}, std::move(options));
}

template class BasicCrossFaderVisual<GpuLayer>;
template class BasicCrossFaderVisual<NativeLayer>;

} // namespace components
