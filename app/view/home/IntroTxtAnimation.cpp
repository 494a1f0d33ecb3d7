/*
 * Plays two non-looping clips one after the other. `play` starts the lead clip, its completion
 * handler rests it and sets a timer, and the timer starts the second clip through the same `start`
 * and `rest` pair. Each clip has its own completion connection, and one timer id links the two
 * halves, so `stop` can break the chain at whatever point it has reached.
 */
#include "app/view/home/IntroTxtAnimation.h"

#include "app/model/ids/GfxId.h"
#include "framework/assets/TextureAssets.h"
#include "platform/gpu/Juggler.h"

namespace app {

namespace {

// Sets the pivot to half the clip's size, so x and y give its centre: a 200 x 60 clip gets the
// pivot 100, 30. Looping is off because the chain depends on the clip coming to an end.
std::shared_ptr<gpu::MovieClip> makeCaption(assets::TextureAssets& gfx, std::string_view id,
                                            double x, double y) {
    auto clip = gfx.movie(std::string(id), IntroTxtAnimation::FPS);
    const gpu::Rectangle bounds = clip->localBounds();
    clip->setPivot(bounds.width / 2, bounds.height / 2);
    clip->setPosition(x, y);
    clip->setLoop(false);
    clip->stop();
    clip->setVisible(false);
    return clip;
}

} // namespace

IntroTxtAnimation::IntroTxtAnimation(assets::TextureAssets& gfx, gpu::Juggler& jug,
                                     tween::Clock& clock)
    : _jug(jug), _clock(clock),
      _mossa(makeCaption(gfx, GfxId::HOME_MOSSA_INTRO_TXT, MOSSA_X, MOSSA_Y)),
      _tibbet(makeCaption(gfx, GfxId::HOME_TIBBET_INTRO_TXT, TIBBET_X, TIBBET_Y)) {
    setTouchable(false);
    addChild(_mossa);
    addChild(_tibbet);
}

// The pending timer and the completion connections call back into this object, so they must go
// before it does.
IntroTxtAnimation::~IntroTxtAnimation() {
    stop();
}

void IntroTxtAnimation::play() {
    start(_mossa, _mossaComplete, &IntroTxtAnimation::mossa_complete_handler);
}

void IntroTxtAnimation::playTibbet() {
    // This timer has just fired, so its id is dropped and a later `stop` has no spent id to
    // cancel.
    _tibbetDelayId = {};
    start(_tibbet, _tibbetComplete, &IntroTxtAnimation::tibbet_complete_handler);
}

void IntroTxtAnimation::start(const std::shared_ptr<gpu::MovieClip>& clip,
                              signals::Connection& completion,
                              void (IntroTxtAnimation::*handler)(gpu::MovieClip&)) {
    // A connection replaced by one of the same key would take the new listener with it.
    completion.disconnect();
    completion = clip->onComplete().connectOnce(this, handler);
    // Rewound before it is shown, or a replay could flash the last frame, where `rest` left the
    // clip.
    clip->setCurrentFrame(0);
    clip->play();
    clip->setVisible(true);
    _jug.add(clip);
}

// The clip has shown its last frame and stays there.
void IntroTxtAnimation::rest(const std::shared_ptr<gpu::MovieClip>& clip,
                             signals::Connection& completion) {
    completion.disconnect();
    clip->pause();
    // Frames count from 0, so a clip of 10 frames rests on frame 9.
    clip->setCurrentFrame(clip->numFrames() - 1);
    _jug.remove(clip.get());
}

void IntroTxtAnimation::mossa_complete_handler(gpu::MovieClip&) {
    rest(_mossa, _mossaComplete);
    // Keeps at most one second caption pending, should the lead clip finish again within the
    // delay.
    _clock.cancel(_tibbetDelayId);
    _tibbetDelayId = _clock.setTimeout(SECOND_DELAY_MS, [this] { playTibbet(); });
}

void IntroTxtAnimation::tibbet_complete_handler(gpu::MovieClip&) {
    rest(_tibbet, _tibbetComplete);
}

// Leaves visibility and the current frame alone, so a caption cut short stays on screen as it is;
// hiding is left to `reset`.
void IntroTxtAnimation::stop() {
    _mossaComplete.disconnect();
    _tibbetComplete.disconnect();
    _clock.cancel(_tibbetDelayId);
    _tibbetDelayId = {};
    _jug.remove(_mossa.get());
    _jug.remove(_tibbet.get());
}

void IntroTxtAnimation::reset() {
    stop();
    setScale(1);
    setAlpha(1);
    _mossa->setVisible(false);
    _tibbet->setVisible(false);
}

} // namespace app
