#pragma once
// The backdrop of the modals: a translucent colour over the whole visible stage, with the app's
// version in its bottom-right corner. Both modals lie over it; a tap that reaches it asks its
// mediator to close whichever modal is up. Its mediator sets the colour on each state update:
// dark blue under the settings panel, a pale white under the confirm-art modal.
//
// The colour is one 2 x 2 texture stretched over the area; a new colour makes a new texture
// and releases the old one, the same colour keeps it.

#include "platform/gestures/TapGesture.h"
#include "platform/gpu/Image.h"
#include "platform/gpu/Texture.h"
#include "platform/inject/Dependencies.h"
#include "platform/native/Geometry.h"
#include "platform/navigation/StateView.h"
#include "platform/signals/Connection.h"
#include "platform/signals/Signal.h"
#include "platform/text/TextEngine.h"
#include "platform/tween/TweenHandle.h"

#include <cstdint>
#include <memory>
#include <string>

namespace gestures {
class GestureManager;
}
namespace gpu {
class RenderDevice;
}
namespace gputext {
class TextLabel;
}
namespace tween {
class Tweens;
}

namespace app {

class ModalBg : public navigation::StateView {
public:
    static constexpr uint32_t DARK_BLUE = 0xCC003366;
    static constexpr uint32_t PALE_WHITE = 0x88FFFFFF;
    static constexpr double INTRO_DELAY = 0.25;
    static constexpr double INTRO_TIME = 0.3;
    static constexpr double VERSION_SIZE = 20;
    static constexpr uint32_t VERSION_COLOUR = 0xFFFFFF;

    using Dependencies =
        inject::Deps<gpu::RenderDevice, gestures::GestureManager, tween::Tweens, text::TextEngine>;

    // Everything given outlives the view.
    ModalBg(gpu::RenderDevice& device, gestures::GestureManager& gestures, tween::Tweens& tweens,
            const text::TextEngine& textEngine);
    ~ModalBg() override;

    // `area`: relative to the view's origin. Once only; alpha 0 afterwards.
    void init(const native::Rectangle& area);
    // Fades in after a delay.
    void intro();
    // Gone at once, also when the fade-in is still waiting out its delay.
    void outro();
    // Shows `version` right-aligned in the area's bottom-right corner; later calls replace it.
    void setVersion(const std::string& version);

    // ARGB, alpha in the top byte.
    uint32_t colour() const { return _colour; }
    void setColour(uint32_t argb);

    signals::Signal<> onClick;

    // Null before init.
    const std::shared_ptr<gpu::Image>& image() const { return _image; }
    // Null before setVersion.
    const std::shared_ptr<gputext::TextLabel>& versionLabel() const { return _version; }
    const native::Rectangle& area() const { return _area; }

private:
    void tapped_handler(gestures::Gesture& gesture);

    gpu::RenderDevice& _device;
    gestures::GestureManager& _gestures;
    tween::Tweens& _tweens;
    text::TextEngine _textEngine;
    native::Rectangle _area;
    uint32_t _colour = DARK_BLUE;
    gpu::TexturePtr _texture;
    std::shared_ptr<gpu::Image> _image;
    std::shared_ptr<gputext::TextLabel> _version;
    std::unique_ptr<gestures::TapGesture> _tap;
    tween::TweenHandle _fadeIn;
    signals::ConnectionList _connections;
};

} // namespace app
