/*
 * Makes notes that shake, sound and play their clip, whether new or reached by a ripple. The
 * binding describes the shake as a tween and hangs the sound and the clip animation on its start,
 * so in a ripple each note sounds when its own turn comes. The tool grows, tints and invokes each
 * new note once the base class has made its binding.
 */
#include "app/sketchwell/tools/items/TrumpetTool.h"

#include "app/sketchwell/tools/items/ItemTweens.h"
#include "app/sketchwell/tools/items/RippleBinding.h"

#include "app/assets/clips/tools/NoteFC.h"
#include "app/model/ids/SndId.h"
#include "framework/math/Rnd.h"
#include "platform/native/ColorTransform.h"
#include "platform/tween/Tweens.h"

#include <string_view>

namespace app {

namespace {

class Binding : public RippleBinding {
public:
    static constexpr std::array<std::string_view, 5> SND_IDS = {
        SndId::TRUMPET1, SndId::TRUMPET2, SndId::TRUMPET3, SndId::TRUMPET4, SndId::TRUMPET5};

    Binding(tween::Tweens& tweens, std::weak_ptr<sketchwell::Sketchwell> owner,
            std::shared_ptr<clips::MovieClip> item, ChainPtr chain)
        : RippleBinding(tweens, std::move(owner), std::move(item), std::move(chain)) {
        // Drawn once per note, so it repeats the same sound at every shake.
        _sndId = SND_IDS[std::size_t(framework::Rnd::integer(int32_t(SND_IDS.size()) - 1))];
        if (!_item) {
            return;
        }
        _item->gotoAndStop(1);
        _note = _item->getClipByName(NoteFC::NOTE);
        const auto wave = _item->getClipByName(NoteFC::WAVE);
        const auto shadow = _item->getClipByName(NoteFC::SHADOW);
        // One shape, shown alike by the note, its sound lines and its shadow.
        const int shape = framework::Rnd::integer(1, _note ? _note->totalFrames() : 1);
        // The shape is drawn from the note's frame count and falls back to 1 without a note. Each
        // inner clip may be absent, hence the check.
        for (const auto& child : {_note, wave, shadow}) {
            if (child) {
                child->gotoAndStop(shape);
            }
        }
        // The sound lines take no mouse events.
        if (wave) {
            wave->setMouseEnabled(false);
            wave->setMouseChildren(false);
            wave->setCacheAsBitmap(true);
        }
        if (_note) {
            _note->setCacheAsBitmap(true);
        }
    }

    void setColour(uint32_t colour) override {
        if (_note) {
            _note->setColorTransform(native::ColorTransform::tint(colour));
        }
    }

    tween::TweenSpec getItemTwn() override {
        tween::TweenOptions options = itemTwnOptions(&tween::Ease::sineOut);
        // `repeat` counts the runs after the first, so 11 runs need 10. With yoyo the odd runs go
        // right and the even ones back: a note at x 100 goes to 105, then 100, and ends run 11 at
        // 105, after 0.55 s.
        options.repeat = TrumpetTool::SHAKE_RUNS - 1;
        options.isYoyo = true;
        return tween::to(_item, TrumpetTool::SHAKE_SECONDS,
                         {ItemTweens::x(*_item, TrumpetTool::SHAKE_DISTANCE, true)},
                         std::move(options));
    }

    void onItemTwnStart() override {
        // Rewound first, because an earlier play leaves the clip on its last frame and the tween
        // would have nothing to move. The caller has already checked `_item`.
        _item->gotoAndStop(1);
        _tweens.play(ItemTweens::playToLastFrame(_item));
        playSound(_sndId, 0, false);
    }

    void destroy() override {
        _note.reset();
        RippleBinding::destroy();
    }

private:
    std::shared_ptr<clips::MovieClip> _note;
    std::string_view _sndId;
};

} // namespace

TrumpetTool::TrumpetTool(tween::Tweens& tweens, assets::SoundAssets& snd)
    : ChainedItemTool(bindingsOf<Binding>(tweens), snd,
                      {[] { return std::make_shared<NoteFC>(); }}),
      _tweens(tweens) {
    setNewItemThreshold(NEW_ITEM_THRESHOLD);
}

std::shared_ptr<IChainItemBinding> TrumpetTool::createBinding(int32_t id, ChainPtr chain) {
    auto made = ChainedItemTool::createBinding(id, std::move(chain));
    // The colour is set through the concrete binding type; a binding of another type or without an
    // item goes back as the base made it.
    const auto binding = std::dynamic_pointer_cast<Binding>(made);
    if (!binding || !binding->item()) {
        return made;
    }
    // Growing and shaking can overlap, as one changes the scale and the other x.
    growItem(_tweens, binding->item(), GROW_SECONDS);
    binding->setColour(COLOURS[std::size_t(framework::Rnd::integer(int32_t(COLOURS.size()) - 1))]);
    // The note sounds when its shake starts.
    binding->invoke();
    return made;
}

} // namespace app
