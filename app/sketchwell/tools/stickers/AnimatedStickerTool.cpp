/*
 * Drives one sticker clip per stroke, from the touch to the release. The touch takes a clip from
 * the chosen sticker's controller and puts it into a fresh layer, moves drag it, and the release
 * hands both to a callback that the controller runs at the clip's last frame. The tool then
 * forgets the stroke, so a new touch can begin while earlier clips still play.
 */
#include "app/sketchwell/tools/stickers/AnimatedStickerTool.h"

#include "app/sketchwell/tools/stickers/AnimatedStickerFactory.h"

#include "sketchwell/Sketchwell.h"

namespace app {

AnimatedStickerTool::AnimatedStickerTool(framework::NativePacer& jug, assets::SoundAssets& snd)
    : _jug(jug), _snd(snd) {}

AnimatedStickerTool::~AnimatedStickerTool() = default;

void AnimatedStickerTool::clear() {
    _currentView.reset();
    _currentAnimation = nullptr;
    _prevPoint.reset();
    _layer.reset();
    // The controllers themselves stay in the map, so the next touch reuses them.
    for (auto& [name, animation] : _instances) {
        animation->clear();
    }
}

void AnimatedStickerTool::deactivate() {
    releaseCurrentView();
    BaseTool::deactivate();
}

IAnimatedSticker* AnimatedStickerTool::instanceOrNull(std::string_view animationClass) const {
    const auto found = _instances.find(animationClass);
    return found == _instances.end() ? nullptr : found->second.get();
}

IAnimatedSticker* AnimatedStickerTool::getAnimation() {
    if (_animationClass.empty() || _unknownClasses.contains(_animationClass)) {
        return nullptr;
    }
    auto found = _instances.find(_animationClass);
    if (found == _instances.end()) {
        auto made = makeAnimatedSticker(_animationClass, _jug, _snd);
        if (!made) {
            // Remembered so that later touches return above without calling the factory, which
            // would log again.
            _unknownClasses.insert(_animationClass);
            return nullptr;
        }
        found = _instances.emplace(_animationClass, std::move(made)).first;
    }
    // The surface the tool works on now: the one whose stroke the clip belongs to.
    if (_owner != nullptr) {
        found->second->setOwner(ownerHandle());
    }
    return found->second.get();
}

void AnimatedStickerTool::start(int32_t id) {
    if (!_input) {
        return;
    }
    IAnimatedSticker* animation = getAnimation();
    if (animation == nullptr || !animation->hasInstanceCapacity()) {
        return;
    }
    auto clip = animation->create();
    if (!clip) {
        return;
    }
    _layer = invokeLayerFactory();
    if (!_layer) {
        // The clip is already registered by create, so leaving it would use up a place in the
        // controller's capacity.
        animation->destroy(*clip);
        return;
    }
    clip->setScale(_size);
    const native::Point& point = _input->getPoint(id);
    clip->setPosition(point.x, point.y);
    _layer->enterEditMode(clip);
    _currentView = std::move(clip);
    _currentAnimation = animation;
    _prevPoint.reset();
}

void AnimatedStickerTool::update(int32_t id) {
    if (!_layer || !_currentView || !_input) {
        return;
    }
    const native::Point point = _input->getPoint(id);
    // With a touch at P and updates at A then B, the clip stays at P through A and jumps to B.
    if (_prevPoint) {
        _currentView->setPosition(point.x, point.y);
    }
    _prevPoint = point;
}

void AnimatedStickerTool::end(int32_t, bool) {
    releaseCurrentView();
}

void AnimatedStickerTool::releaseCurrentView() {
    if (_currentView && _currentAnimation != nullptr) {
        // Held weakly, so a clip still playing does not keep its layer alive.
        const std::weak_ptr<sketchwell::Layer> layer = _layer;
        IAnimatedSticker* animation = _currentAnimation;
        animation->invoke(_currentView, [layer, animation](clips::MovieClip& clip) {
            // A layer merged into the base layer meanwhile is disposed: the frame it showed at
            // the merge stays in the picture, and this bake changes nothing.
            if (const auto held = layer.lock()) {
                // Drawn while the clip is still in the layer, since exitEditMode lets go of it.
                held->draw();
                held->exitEditMode(clip);
            }
            // Runs even when the layer is gone, as this is what frees the controller's capacity.
            animation->destroy(clip);
        });
    }
    // With the clip forgotten, a deactivate after the end finds nothing to play a second time.
    _currentView.reset();
    _currentAnimation = nullptr;
    _prevPoint.reset();
    _layer.reset();
}

std::weak_ptr<sketchwell::Sketchwell> AnimatedStickerTool::ownerHandle() const {
    const auto self = _owner->weak_from_this().lock();
    return std::static_pointer_cast<sketchwell::Sketchwell>(self);
}

} // namespace app
