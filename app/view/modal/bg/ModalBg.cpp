/*
 * Keeps a stretched solid texture, a version label and a tap together as one view whose alpha is
 * the only thing animated. `init` comes first, since it stores the area that the label is placed
 * by. `intro` and `outro` then act on the whole view, while `setColour` swaps the texture beneath
 * the same image. Taps leave through `onClick`; nothing here closes anything.
 */
#include "app/view/modal/bg/ModalBg.h"

#include "app/model/ids/FntId.h"
#include "framework/basis/Log.h"
#include "platform/gestures/DisplayListAdapter.h"
#include "platform/gpu/RenderDevice.h"
#include "platform/gputext/TextLabel.h"
#include "platform/tween/Tweens.h"

namespace app {

namespace {

// A single colour looks the same at any stretch, so the texture can be tiny.
constexpr int TEXTURE_SIDE = 2;

} // namespace

ModalBg::ModalBg(gpu::RenderDevice& device, gestures::GestureManager& gestures,
                 tween::Tweens& tweens, const text::TextEngine& textEngine)
    : _device(device), _gestures(gestures), _tweens(tweens), _textEngine(textEngine) {}

ModalBg::~ModalBg() {
    // The fade's getter and setter use a bare `this`, so it is ended before the members go.
    _fadeIn.kill();
    if (_texture) {
        _texture->release();
    }
}

void ModalBg::init(const native::Rectangle& area) {
    // A second call changes nothing, not even the stored area.
    if (_image) {
        return;
    }
    _area = area;
    gpu::TextureResult made = _device.createSolidTexture(TEXTURE_SIDE, TEXTURE_SIDE, _colour);
    // Without a texture the view is still built, image and tap included; a later `setColour` with
    // another colour tries again.
    if (!made.isOk()) {
        framework::log().warn("Modal backdrop has no colour: " + made.error().message());
    }
    _texture = std::move(made).valueOr(nullptr);
    _image = std::make_shared<gpu::Image>(gpu::SubTexture(_texture));
    _image->setPosition(area.x, area.y);
    _image->setWidth(area.width);
    _image->setHeight(area.height);
    addChild(_image);
    // The view owns the tap, so the tap may borrow the view as its target.
    _tap = std::make_unique<gestures::TapGesture>(_gestures, gestures::borrowTarget(*this));
    _connections += _tap->onRecognized().connect(this, &ModalBg::tapped_handler);
    setAlpha(0);
}

// Fades from the current alpha to 1 and is done 0.55 s after the call (0.25 delay + 0.3 fade). An
// earlier fade is killed first, so two never drive the alpha together.
void ModalBg::intro() {
    _fadeIn.kill();
    tween::TweenOptions options;
    options.delay = INTRO_DELAY;
    _fadeIn = _tweens.to(
        shared_from_this(), INTRO_TIME,
        {tween::Prop{"alpha", [this] { return alpha(); }, [this](double v) { setAlpha(v); }, 1}},
        std::move(options));
}

void ModalBg::outro() {
    // Killed before the alpha is cleared, or a waiting fade would bring the backdrop back.
    _fadeIn.kill();
    setAlpha(0);
}

void ModalBg::setVersion(const std::string& version) {
    if (!_version) {
        _version = std::make_shared<gputext::TextLabel>(_textEngine);
        text::TextFormat format;
        format.family = std::string(FntId::Calibri_Bold());
        format.size = VERSION_SIZE;
        format.color = VERSION_COLOUR;
        format.align = text::Align::Right;
        _version->setFormat(format);
        addChild(_version);
    }
    // The text goes in before the box is measured, since the pivot depends on its size. With a box
    // of 80 x 24 and an area of 1000 x 700 at 0, 0, the label covers x 920 to 1000 and y 676 to
    // 700.
    _version->setText(version);
    // Its bottom-right corner on the area's, whatever the text's size.
    _version->setPivot(_version->boxWidth(), _version->boxHeight());
    _version->setPosition(_area.x + _area.width, _area.y + _area.height);
}

// Before `init` this only stores the colour, which `init` then uses. The top byte is opacity: 0xCC
// in DARK_BLUE is 204 of 255, or 80 %.
void ModalBg::setColour(uint32_t argb) {
    if (argb == _colour) {
        return;
    }
    _colour = argb;
    if (!_image) {
        return;
    }
    gpu::TextureResult made = _device.createSolidTexture(TEXTURE_SIDE, TEXTURE_SIDE, argb);
    if (!made.isOk()) {
        framework::log().warn("Modal backdrop kept its colour: " + made.error().message());
        return;
    }
    // The old texture is released only once the new one exists, so a failure above leaves the
    // image as it was.
    gpu::TexturePtr fresh = std::move(made.value());
    if (_texture) {
        _texture->release();
    }
    _texture = std::move(fresh);
    _image->setTexture(gpu::SubTexture(_texture));
}

void ModalBg::tapped_handler(gestures::Gesture&) {
    onClick.dispatch();
}

} // namespace app
