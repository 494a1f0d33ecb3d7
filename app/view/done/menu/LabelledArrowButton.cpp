/*
 * Stacks a shadow, two skins and a label into one button and keeps its look in step with touches
 * and the enabled state. The constructor fixes the drawing order; later changes come from the
 * touch handler and `setEnabled`, both of which switch skins with a time of 0 and so skip the
 * fade.
 */
#include "app/view/done/menu/LabelledArrowButton.h"

#include "app/model/ids/FntId.h"
#include "app/model/ids/GfxId.h"
#include "framework/assets/TextAssets.h"
#include "framework/assets/TextureAssets.h"
#include "framework/skyframe/FontUtil.h"
#include "platform/gpu/ColorMatrix.h"
#include "platform/gpu/Image.h"
#include "platform/gputext/TextLabel.h"

namespace app {

LabelledArrowButton::LabelledArrowButton(assets::TextureAssets& gfx, const assets::TextAssets* txt,
                                         gestures::GestureManager& gestures, tween::Tweens& tweens,
                                         const gpu::Skyframe& skyframe, text::TextEngine engine,
                                         const Skins& skins)
    : components::CrossFaderButton(gestures, tweens, gfx.imageAlign(skins.upSkinId),
                                   gfx.imageAlign(skins.downSkinId)),
      _label(std::make_shared<gputext::TextLabel>(std::move(engine))) {
    auto shadow = gfx.imageAlign(std::string(GfxId::DONE_MENU_BTN_BG));
    shadow->setY(SHADOW_Y);
    // The skins are already children here, so a plain `addChild` would lay the shadow over them.
    addChildAt(shadow, 0);

    text::TextFormat format;
    format.family = std::string(FntId::Mossa());
    format.size = framework::FontUtil::ptToPx(LABEL_PT, skyframe);
    format.color = 0xFFFFFF;
    format.align = text::Align::Center;
    _label->setFormat(format);
    _label->setHtmlText(txt != nullptr ? txt->html(skins.labelId) : "");
    _label->setPivot(_label->boxWidth() / 2, 0);
    // Half the height is the lower edge of a skin centred on the origin: a skin 200 high puts the
    // label's top at 100 - 10 = 90.
    _label->setY(fader()->frame1()->height() / 2 - LABEL_OVERLAP);
    _label->setTouchable(false);
    addChild(_label);

    _connections += onTouch().connect(this, &LabelledArrowButton::press_touch_handler);
}

LabelledArrowButton::~LabelledArrowButton() = default;

void LabelledArrowButton::setEnabled(bool v) {
    components::CrossFaderButton::setEnabled(v);
    // Without this a disabled button would still receive touches, and the press handler would show
    // its down skin.
    setTouchable(v);
    showFrame1(0);
    if (v) {
        setFilter(std::nullopt);
    } else {
        setFilter(gpu::ColorMatrix::saturation(-1));
    }
}

void LabelledArrowButton::press_touch_handler(const gpu::TouchEvent& event) {
    // Other phases leave the skin alone, so it stays down while the finger moves.
    if (event.phase == gpu::TouchPhase::Began) {
        showFrame2(0);
    } else if (event.phase == gpu::TouchPhase::Ended) {
        showFrame1(0);
    }
}

} // namespace app
