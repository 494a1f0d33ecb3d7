#pragma once
// One row of the settings panel: an icon centred on the row's origin, a plate tinted with the
// row's colour to its right, and the label over the plate. The panel turns a tap on the row
// into its own signal. The corner button has a class of the same name in another namespace of
// meaning: this one is the panel's row.

#include "app/view/components/SuperSimpleButton.h"
#include "platform/gpu/Image.h"
#include "platform/text/TextEngine.h"
#include "platform/text/TextFormat.h"

#include <cstdint>
#include <memory>
#include <string>

namespace assets {
class TextureAssets;
}
namespace gputext {
class TextLabel;
}

namespace app {

// What every row shares: the text engine and the label's size in stage units.
struct SettingsRowStyle {
    text::TextEngine textEngine;
    double labelSize = 0;
};

class SettingsButton : public components::SuperSimpleButton {
public:
    static constexpr double PLATE_X = 150;
    static constexpr double LABEL_GAP = 40;
    static constexpr double LABEL_POINTS = 96;
    static constexpr uint32_t LABEL_COLOUR = 0x3A1601;
    static constexpr const char* PLATE = "settings_btn_gen_bg";

    // `bgColour`: 0xFFRRGGBB, the top byte ignored. The gesture manager and `gfx` outlive the
    // row.
    SettingsButton(gestures::GestureManager& gestures, assets::TextureAssets& gfx,
                   std::shared_ptr<gpu::DisplayObject> icon, uint32_t bgColour,
                   const std::string& labelCpy, const SettingsRowStyle& style);
    ~SettingsButton() override;

    const std::shared_ptr<gpu::DisplayObject>& icon() const { return _icon; }
    const std::shared_ptr<gpu::Image>& plate() const { return _bg; }
    const std::shared_ptr<gputext::TextLabel>& label() const { return _label; }

protected:
    void setLabel(const std::string& labelCpy);

    std::shared_ptr<gpu::DisplayObject> _icon;
    std::shared_ptr<gpu::Image> _bg;
    std::shared_ptr<gputext::TextLabel> _label;
    text::TextFormat _lblFormat;
};

} // namespace app
