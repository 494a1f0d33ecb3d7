/*
 * Runs the button as a small cycle: a tap on the background starts the clip and disables the
 * button, and the clip's completion enables it again and dispatches the trigger. The juggler is
 * given the clip for that run and loses it at the end. Apart from this, two methods build
 * timelines over the button's own scale for a parent to place or keep; the splats join the intro
 * unless they have been removed.
 */
#include "app/view/home/CharacterBtn.h"

#include "framework/assets/TextureAssets.h"
#include "framework/skyframe/RestoreScale.h"
#include "platform/gestures/DisplayListAdapter.h"
#include "platform/gestures/TapGesture.h"
#include "platform/gpu/Juggler.h"
#include "platform/tween/Tweens.h"

namespace app {

namespace {

// The closures hold a bare pointer and keep nothing alive, so the tween's target must stand for
// the same object.
std::vector<tween::Prop> scaleProps(gpu::DisplayObject* object, double scale) {
    return {tween::Prop{"scaleX", [object] { return object->scaleX(); },
                        [object](double v) { object->setScaleX(v); }, scale},
            tween::Prop{"scaleY", [object] { return object->scaleY(); },
                        [object](double v) { object->setScaleY(v); }, scale}};
}

tween::Prop alphaProp(gpu::DisplayObject* object, double alpha) {
    return {"alpha", [object] { return object->alpha(); },
            [object](double v) { object->setAlpha(v); }, alpha};
}

// Shown for any progress past the start: hidden until its tween begins, and again whenever a
// rewind puts the tween back before its start.
tween::Prop shownProp(gpu::DisplayObject* object) {
    // Used in a from tween, so 0 is the start and the end is the 1 read from splats that are
    // visible when the tween is made.
    return {"visible", [object] { return object->visible() ? 1.0 : 0.0; },
            [object](double v) { object->setVisible(v > 0); }, 0};
}

void centre(gpu::DisplayObject& object) {
    const gpu::Rectangle bounds = object.localBounds();
    // The bounds' x and y are not read, so this suits art that starts at its local origin: 300 by
    // 200 gets the pivot (150, 100).
    object.setPivot(bounds.width / 2, bounds.height / 2);
}

} // namespace

// The image is made here, as an argument, because the base is built before the members: its tap
// needs the image before `_bg` exists to hold it.
CharacterBtn::CharacterBtn(assets::TextureAssets& gfx, assets::SoundAssets& snd, gpu::Juggler& jug,
                           gestures::GestureManager& gestures, tween::Tweens& tweens,
                           const std::string& bgId, const std::string& charId)
    : CharacterBtn(gfx, snd, jug, gestures, tweens, gfx.imageAlign(bgId), charId) {}

// The tap is made on the background alone, before the base needs it.
CharacterBtn::CharacterBtn(assets::TextureAssets& gfx, assets::SoundAssets& snd, gpu::Juggler& jug,
                           gestures::GestureManager& gestures, tween::Tweens& tweens,
                           std::shared_ptr<gpu::Image> bg, const std::string& charId)
    : components::SuperSimpleButton(
          gestures, std::make_unique<gestures::TapGesture>(gestures, gestures::targetOf(bg))),
      _gfx(gfx), _snd(snd), _jug(jug), _tweens(tweens), _splats(std::make_shared<gpu::Sprite>()),
      _bg(std::move(bg)), _character(gfx.movie(charId, CLIP_FPS)) {
    _splats->setTouchable(false);
    addChild(_splats);
    addChild(_bg);
    centre(*_character);
    framework::restoreScale(ART_SCALE, *_character);
    // The clip lies over the background and must not take the touches meant for it.
    _character->setTouchable(false);
    _character->setLoop(false);
    _character->stop();
    addChild(_character);
}

CharacterBtn::~CharacterBtn() {
    // Covers a button destroyed in the middle of its clip.
    _jug.remove(_character.get());
}

tween::Target CharacterBtn::self() {
    // Empty until a shared_ptr owns the button, so no timeline can be made from a constructor.
    return tween::Target(this, weak_from_this());
}

std::shared_ptr<gpu::Image> CharacterBtn::addSplat(const std::string& id, double x, double y,
                                                   double scale, double rotation) {
    auto splat = _gfx.imageAlign(id);
    splat->setPosition(x, y);
    splat->setScale(scale);
    splat->setRotation(rotation);
    _splats->addChild(splat);
    return splat;
}

void CharacterBtn::flattenSplats() {
    _splats->flatten();
}

void CharacterBtn::removeSplats() {
    if (_splats == nullptr) {
        return;
    }
    // Before the reset: the intro's splat tween writes through a bare pointer to this sprite.
    _tweens.killTweensOf(_splats);
    _splats->removeFromParent();
    _splats.reset();
}

tween::Timeline CharacterBtn::createIntroTimeline(double delay, FromVars from) {
    tween::Timeline timeline(_tweens, {delay, true});
    std::vector<tween::Prop> props = scaleProps(this, from.scale);
    props.push_back(alphaProp(this, from.alpha));
    tween::TweenOptions options;
    options.ease = &tween::Ease::backOut;
    timeline.add(tween::from(self(), INTRO_TIME, std::move(props), std::move(options)), 0);
    // The splats run from 0.15 s to 0.35 s, inside the button's own 0.4 s, so the timeline is
    // equally long without them.
    if (_splats != nullptr) {
        std::vector<tween::Prop> splatProps = scaleProps(_splats.get(), SPLATS_FROM_SCALE);
        splatProps.push_back(shownProp(_splats.get()));
        tween::TweenOptions splatOptions;
        splatOptions.ease = &tween::Ease::quartOut;
        splatOptions.onStart = [this] { triggerSplatSnd(); };
        timeline.add(
            tween::from(_splats, SPLATS_TIME, std::move(splatProps), std::move(splatOptions)),
            SPLATS_DELAY);
    }
    return timeline;
}

tween::Timeline CharacterBtn::createHighlightTimeline(double delay) {
    tween::Timeline timeline(_tweens, {delay, false});
    struct Step {
        double scale;
        tween::EaseFn ease;
    };
    // Added without a position, the steps follow one another: 1 to 0.8, to 1.1 and back to 1, 0.75
    // s in all. The last must be 1, the button's scale at rest.
    for (const Step& step : {Step{0.8, &tween::Ease::backIn}, Step{1.1, &tween::Ease::backOut},
                             Step{1, &tween::Ease::sineOut}}) {
        tween::TweenOptions options;
        options.ease = step.ease;
        timeline.add(
            tween::to(self(), BOUNCE_STEP_TIME, scaleProps(this, step.scale), std::move(options)));
    }
    return timeline;
}

void CharacterBtn::gesture_recognized_handler(gestures::Gesture&) {
    // A connection replaced by one of the same key would take the new listener with it.
    _characterComplete.disconnect();
    _characterComplete =
        _character->onComplete().connectOnce(this, &CharacterBtn::character_complete_handler);
    _character->setCurrentFrame(0);
    _character->play();
    _jug.add(_character);
    triggerInvokeSnd();
    // Only the clip's completion enables the button again, so the clip has to be on the juggler by
    // now.
    setEnabled(false);
}

void CharacterBtn::character_complete_handler(gpu::MovieClip&) {
    _characterComplete.disconnect();
    _character->stop();
    _jug.remove(_character.get());
    setEnabled(true);
    // Last, so that a listener which disables the button or changes the screen is not overruled
    // afterwards.
    onTrigger().dispatch(*this);
}

} // namespace app
