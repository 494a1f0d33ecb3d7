/*
 * Fills the button's mask box with a picture, either a bitmap handed over or an image loaded from
 * a URL, and recolours the border. Both kinds slip in beneath the mask and are cut by it; each
 * holder is made on first use and reused afterwards. Colour changes all pass through one stored
 * border colour, so a new fade starts from what is on show. A recognised tap leaves as onTrigger
 * with the button itself as argument.
 */
#include "app/view/surface/confirmart/ArtBtn.h"

#include "app/assets/clips/ClipPen.h"
#include "app/view/surface/confirmart/LiveImage.h"
#include "platform/gestures/DisplayListAdapter.h"
#include "platform/native/Bitmap.h"
#include "platform/native/BitmapData.h"
#include "platform/tween/Tweens.h"

namespace app {

ArtBtn::ArtBtn(gestures::GestureManager& gestures, tween::Tweens& tweens, signals::Signal<>& frames)
    : _tweens(tweens), _frames(frames), _msk(getClipByName(MASK)), _border(getClipByName(BORDER)) {
    for (const char* name : {BG, BORDER, SHADOW}) {
        if (const auto child = getClipByName(name)) {
            child->setCacheAsBitmap(true);
        }
    }
    // The button owns its tap, so the tap may borrow the button as its target.
    _tap = std::make_unique<gestures::TapGesture>(gestures, gestures::borrowTarget(*this));
    _connections += _tap->onRecognized().connect(this, &ArtBtn::tapped_handler);
}

ArtBtn::~ArtBtn() {
    // The tint's setter captures this button, so it is stopped before the members it writes to go.
    _tint.kill();
    if (_picture && _picture->bitmapData()) {
        _picture->bitmapData()->dispose();
    }
}

void ArtBtn::setBitmapData(std::shared_ptr<native::BitmapData> bitmap) {
    if (bitmap == nullptr) {
        return;
    }
    // Later bitmaps keep the position and scale worked out for the first one.
    if (_picture) {
        const std::shared_ptr<native::BitmapData> shown = _picture->bitmapData();
        _picture->setBitmapData(std::move(bitmap));
        // Handing in the bitmap already on show must not dispose it.
        if (shown && shown != _picture->bitmapData()) {
            shown->dispose();
        }
        return;
    }
    const native::Rectangle box = this->box();
    // A 400x300 bitmap in a 200x100 box is scaled by 0.5, the larger ratio, to 200x150 at (-100,
    // -75); the mask cuts 25 off top and bottom.
    const native::Rectangle fitted = fitRectangle(
        bitmap->width(), bitmap->height(), {-box.width / 2, -box.height / 2, box.width, box.height},
        LiveImage::NO_BORDER);
    // Both factors are taken before the move below empties the pointer.
    const double scaleX = fitted.width / bitmap->width();
    const double scaleY = fitted.height / bitmap->height();
    _picture =
        std::make_shared<native::Bitmap>(std::move(bitmap), native::PixelSnapping::Auto, true);
    _picture->setScaleX(scaleX);
    _picture->setScaleY(scaleY);
    _picture->setPosition(fitted.x, fitted.y);
    slipBelowMask(_picture);
}

void ArtBtn::setSource(const std::string& url, bool crop) {
    const std::string mode = crop ? LiveImage::NO_BORDER : LiveImage::SHOW_ALL;
    const double inset = crop ? 0 : SHOW_ALL_INSET;
    const native::Rectangle box = this->box();
    // Uncropped, a 300 wide box gives 260, placed from -130 to 130: a margin of 20 on each side.
    const int width = int(box.width - inset);
    const int height = int(box.height - inset);
    if (!_liveImage) {
        _liveImage = std::make_shared<LiveImage>(_frames, width, height, mode);
        slipBelowMask(_liveImage);
    }
    _liveImage->setPosition(-width / 2.0, -height / 2.0);
    // Size and mode go in before the URL, because the finished load is drawn with them.
    _liveImage->setSize(width, height);
    _liveImage->setScaleMode(mode);
    _liveImage->setData(url);
}

native::Rectangle ArtBtn::box() const {
    return _msk->getBounds(_msk.get());
}

void ArtBtn::slipBelowMask(const std::shared_ptr<native::DisplayObject>& picture) {
    // Taking the mask's own index pushes the mask up by one, which leaves the picture directly
    // below it.
    addChildAt(picture, getChildIndex(*_msk));
    picture->setMask(_msk);
}

void ArtBtn::goPink(double time) {
    tintBorder(PINK, time);
}

void ArtBtn::goBlue(double time) {
    tintBorder(BLUE, time);
}

void ArtBtn::tintBorder(uint32_t rgb, double time) {
    _tint.kill();
    // Written as a negation so that NaN, like zero or less, sets the colour at once.
    if (!(time > 0)) {
        setBorderColour(rgb);
        return;
    }
    const uint32_t from = _borderColour;
    _tint = _tweens.to(
        _border, time,
        {tween::Prop{"tint", [] { return 0.0; },
                     [this, from, rgb](double t) { setBorderColour(clippen::mix(from, rgb, t)); },
                     1}});
}

void ArtBtn::setBorderColour(uint32_t rgb) {
    // Recorded on each step of a fade, so an interrupted one hands its halfway colour to the next.
    _borderColour = rgb;
    _border->setColorTransform(native::ColorTransform::tint(rgb));
}

void ArtBtn::tapped_handler(gestures::Gesture&) {
    onTrigger.dispatch(*this);
}

} // namespace app
