/*
 * Builds one row from three children added in drawing order: icon, tinted plate, then label on
 * top. The label gets its format before its first text. Both the constructor and later text
 * changes go through setLabel, which measures the new text and centres it again.
 */
#include "app/view/modal/settings/SettingsButton.h"

#include "app/model/ids/FntId.h"
#include "framework/assets/TextureAssets.h"
#include "platform/gputext/TextLabel.h"

namespace app {

SettingsButton::SettingsButton(gestures::GestureManager& gestures, assets::TextureAssets& gfx,
                               std::shared_ptr<gpu::DisplayObject> icon, uint32_t bgColour,
                               const std::string& labelCpy, const SettingsRowStyle& style)
    : components::SuperSimpleButton(gestures), _icon(std::move(icon)) {
    _icon->setX(0);
    addChild(_icon);

    _bg = gfx.imageAlign(PLATE, "left", "center");
    _bg->setX(PLATE_X);
    _bg->setColor(bgColour);
    addChild(_bg);

    _lblFormat.family = std::string(FntId::Calibri_Bold());
    _lblFormat.size = style.labelSize;
    _lblFormat.color = LABEL_COLOUR;
    _label = std::make_shared<gputext::TextLabel>(style.textEngine);
    _label->setFormat(_lblFormat);
    // With the pivot's x at 0, the text starts at 150 + 40 = 190.
    _label->setX(PLATE_X + LABEL_GAP);
    addChild(_label);
    setLabel(labelCpy);
}

SettingsButton::~SettingsButton() = default;

// The label's pivot stays on its left-centre point whatever the text's height.
void SettingsButton::setLabel(const std::string& labelCpy) {
    _label->setHtmlText(labelCpy);
    // Read after the text is set, since the height follows from it: a box 120 high gets pivot y
    // 60.
    _label->setPivot(0, _label->boxHeight() / 2);
}

} // namespace app
