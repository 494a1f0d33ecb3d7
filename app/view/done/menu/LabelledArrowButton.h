#pragma once
// A button of the done screen's side menu: an up and a down skin on a cross-fader, a label
// under the skin's lower edge and a shadow plate behind both. A touch that begins on it shows
// the down skin at once, its end the up skin; a tap triggers.
//
// Disabled, it takes no touch, recognises nothing and is drawn fully grey. Switching it either
// way shows the up skin, so a button disabled while pressed does not come back pressed.

#include "app/view/components/CrossFaderButton.h"
#include "platform/gpu/TouchEvent.h"
#include "platform/signals/Connection.h"
#include "platform/text/TextEngine.h"

#include <memory>
#include <string>

namespace assets {
class TextAssets;
class TextureAssets;
} // namespace assets
namespace gpu {
class Image;
class Skyframe;
} // namespace gpu
namespace gputext {
class TextLabel;
}

namespace app {

class LabelledArrowButton : public components::CrossFaderButton {
public:
    static constexpr double LABEL_PT = 80;
    // How far the label's top reaches up over the up skin's lower edge.
    static constexpr double LABEL_OVERLAP = 10;
    static constexpr double SHADOW_Y = 30;

    struct Skins {
        std::string upSkinId;
        std::string downSkinId;
        std::string labelId;
    };

    // Everything given outlives the button; `txt` may be null (the label stays empty).
    LabelledArrowButton(assets::TextureAssets& gfx, const assets::TextAssets* txt,
                        gestures::GestureManager& gestures, tween::Tweens& tweens,
                        const gpu::Skyframe& skyframe, text::TextEngine engine, const Skins& skins);
    ~LabelledArrowButton() override;

    void setEnabled(bool v) override;

    const std::shared_ptr<gputext::TextLabel>& label() const { return _label; }

private:
    void press_touch_handler(const gpu::TouchEvent& event);

    std::shared_ptr<gputext::TextLabel> _label;
    signals::ConnectionList _connections;
};

} // namespace app
