/*
 * Builds a movie clip with a nested clip, runs both on a shared clock and reports when the movie
 * reaches its last frame. The order is `init`, `intro`, `dispose`; `jug` has to be set before
 * `intro`, while a null `snd` only drops the sounds. The movie pointer doubles as the sign that
 * the view is built.
 */
#include "app/view/surface/intro/IntroAnimation.h"

#include "app/assets/clips/characters/IntroAnimationFC.h"
#include "app/model/ids/SndId.h"
#include "framework/assets/SoundAssets.h"
#include "framework/basis/Log.h"
#include "framework/skyframe/NativePacer.h"

namespace app {

namespace {

const std::string VOICE_LINE = SndId::R(29);

} // namespace

IntroAnimation::IntroAnimation() {
    setMouseEnabled(false);
    setMouseChildren(false);
}

IntroAnimation::~IntroAnimation() {
    unregisterClips();
}

void IntroAnimation::init(const native::Rectangle& area) {
    if (_movie != nullptr) {
        return;
    }
    _area = area;
    _movie = std::make_shared<IntroAnimationFC>();
    _movie->gotoAndStop(1);
    // The script captures `this`, so `dispose` replaces it with an empty one before letting go of
    // the movie, which others may still hold through `movie()`.
    _movie->addFrameScript(IntroAnimationFC::VOICE_FRAME, [this] { playVoice(); });
    _mossa = _movie->getClipByName(IntroAnimationFC::MOSSA_NAME);
    if (_mossa != nullptr) {
        _mossa->gotoAndStop(1);
    }
    addChild(_movie);
    if (_mossa != nullptr) {
        // With an area at x -960 and 1920 wide, the clip starts at 960.
        _mossa->setX(area.x + area.width);
    }
}

void IntroAnimation::intro() {
    if (_movie == nullptr || jug == nullptr) {
        framework::log().warn("The intro animation is gone: it ends at once.");
        onIntroComplete.dispatch();
        return;
    }
    if (snd != nullptr) {
        snd->getGroup(std::string(SndId::FX))
            .play(std::string(SndId::TITLE_SPLATS), TITLE_SPLATS_DELAY_MS);
    }
    _frameEvents.disconnect();
    _frameEvents = _movie->onFrameEvent().connect(this, &IntroAnimation::movie_frameEvent_handler);
    jug->add(_movie, false);
    if (_mossa != nullptr) {
        jug->add(_mossa, false);
    }
}

void IntroAnimation::movie_frameEvent_handler(const clips::FrameEvent& event) {
    if (event.type != clips::FrameEventType::LastFrame) {
        return;
    }
    // Everything is unhooked before the dispatch, because a listener may dispose the view in
    // answer to it.
    _frameEvents.disconnect();
    unregisterClips();
    onIntroComplete.dispatch();
}

// Can be called again for clips already taken off. It needs `jug`, so `dispose` clears that
// pointer only after this call, and the destructor's later call then returns at once.
void IntroAnimation::unregisterClips() {
    if (jug == nullptr) {
        return;
    }
    if (_movie != nullptr) {
        jug->remove(*_movie);
    }
    if (_mossa != nullptr) {
        jug->remove(*_mossa);
    }
}

void IntroAnimation::playVoice() {
    if (snd != nullptr) {
        snd->getGroup(std::string(SndId::VOICE)).play(VOICE_LINE);
    }
}

void IntroAnimation::dispose() {
    _frameEvents.disconnect();
    unregisterClips();
    if (_movie != nullptr) {
        _movie->addFrameScript(IntroAnimationFC::VOICE_FRAME, {});
        removeChild(*_movie);
        _movie.reset();
    }
    _mossa.reset();
    snd = nullptr;
    jug = nullptr;
}

} // namespace app
