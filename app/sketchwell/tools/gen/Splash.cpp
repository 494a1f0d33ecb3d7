/*
 * Drives the splash by tweens alone: each part is stopped, and its frames are written from
 * outside. `create` constructs first and plays second, because `play` takes a weak handle that
 * exists only once a shared pointer owns the splash. The parts share the length read from the
 * first one, and the completion of the last part's tween leads to `dispose`.
 */
#include "app/sketchwell/tools/gen/Splash.h"

#include "framework/math/Rnd.h"
#include "platform/native/ColorTransform.h"
#include "platform/tween/Tweens.h"

namespace app {

namespace {

constexpr double FULL_TURN = 360;
// The clip has to contain the part at this index, since its tween alone carries the dispose.
constexpr int LAST_PART = int(Splash01FC::PART_NAMES.size()) - 1;

} // namespace

std::shared_ptr<Splash> Splash::create(tween::Tweens& tweens, uint32_t colour) {
    auto splash = std::make_shared<Splash>(colour);
    splash->play(tweens);
    return splash;
}

Splash::Splash(uint32_t colour) {
    setColorTransform(native::ColorTransform::tint(colour));
}

// 12 frames in the first part give 12 / 24 = 0.5 seconds. Without that part the result is 0, and
// `play` starts nothing.
double Splash::duration() const {
    const auto first = getClipByName(PART_NAMES[0]);
    return first ? double(first->totalFrames()) / FRAMES_PER_SECOND : 0;
}

void Splash::play(tween::Tweens& tweens) {
    const auto first = getClipByName(PART_NAMES[0]);
    if (!first) {
        return;
    }
    const double lastFrame = first->totalFrames();
    const double seconds = duration();
    const std::weak_ptr<Splash> weakSelf =
        std::static_pointer_cast<Splash>(weak_from_this().lock());
    for (int i = 0; i <= LAST_PART; ++i) {
        const auto part = getClipByName(PART_NAMES[std::size_t(i)]);
        if (!part) {
            continue;
        }
        part->setRotation(framework::Rnd::real(FULL_TURN));
        part->gotoAndStop(1);
        clips::MovieClip* clip = part.get();
        tween::TweenOptions options;
        if (i == LAST_PART) {
            options.onComplete = [weakSelf] {
                if (const auto self = weakSelf.lock()) {
                    self->dispose();
                }
            };
        }
        // The tween writes only while its target lives, so the plain pointer stays valid.
        tweens.to(part, seconds,
                  {tween::Prop{"currentFrame", [clip] { return double(clip->currentFrame()); },
                               [clip](double frame) { clip->setCurrentFrame(frame); }, lastFrame}},
                  std::move(options));
    }
}

void Splash::dispose() {
    if (_isDisposed) {
        return;
    }
    // Set before listeners run, so one that calls `dispose` again returns at once.
    _isDisposed = true;
    // Leaving the parent may drop the last owner.
    const auto keepAlive = weak_from_this().lock();
    removeFromParent();
    _onDispose.dispatch();
    _onDispose.removeAll();
}

} // namespace app
