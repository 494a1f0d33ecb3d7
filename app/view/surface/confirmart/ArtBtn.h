#pragma once
// One picture button of the confirm-art modal: the frame clip ArtBtnFC with a picture slipped
// in below its mask, so the frame lies over the picture's cut edges. The left button shows the
// current picture (setBitmapData), the right one the chosen art as it loads (setSource). A tap
// dispatches onTrigger; the frame follows the theme.

#include "app/assets/clips/ui/ArtBtnFC.h"

#include "platform/gestures/TapGesture.h"
#include "platform/native/Geometry.h"
#include "platform/signals/Connection.h"
#include "platform/signals/Signal.h"
#include "platform/tween/TweenHandle.h"

#include <cstdint>
#include <memory>
#include <string>

namespace native {
class Bitmap;
class BitmapData;
} // namespace native
namespace tween {
class Tweens;
}

namespace app {

class LiveImage;

class ArtBtn : public ArtBtnFC {
public:
    static constexpr uint32_t PINK = 0xF35D9C;
    static constexpr uint32_t BLUE = 0x43AECE;
    static constexpr double DEFAULT_TINT_TIME = 0.3;
    static constexpr double SHOW_ALL_INSET = 40;

    // Everything given outlives the button.
    ArtBtn(gestures::GestureManager& gestures, tween::Tweens& tweens, signals::Signal<>& frames);
    ~ArtBtn() override;

    // Shows the bitmap cut to the picture box; the bitmap shown before is released.
    void setBitmapData(std::shared_ptr<native::BitmapData> bitmap);
    // Loads the image: covering the box when cropping, else whole inside it with a margin.
    void setSource(const std::string& url, bool crop = false);
    void goPink(double time = DEFAULT_TINT_TIME);
    void goBlue(double time = DEFAULT_TINT_TIME);

    signals::Signal<ArtBtn&> onTrigger;

    // Null until first set.
    const std::shared_ptr<native::Bitmap>& picture() const { return _picture; }
    const std::shared_ptr<LiveImage>& liveImage() const { return _liveImage; }
    uint32_t borderColour() const { return _borderColour; }
    // The picture box: the mask's size, centred on the origin.
    native::Rectangle box() const;
    // The button's own height, frame and shadow included.
    double height() const { return getBounds(this).height; }

private:
    void tintBorder(uint32_t rgb, double time);
    void setBorderColour(uint32_t rgb);
    void slipBelowMask(const std::shared_ptr<native::DisplayObject>& picture);
    void tapped_handler(gestures::Gesture& gesture);

    tween::Tweens& _tweens;
    signals::Signal<>& _frames;
    std::shared_ptr<clips::MovieClip> _msk;
    std::shared_ptr<clips::MovieClip> _border;
    std::shared_ptr<native::Bitmap> _picture;
    std::shared_ptr<LiveImage> _liveImage;
    uint32_t _borderColour = BORDER_COLOUR;
    tween::TweenHandle _tint;
    std::unique_ptr<gestures::TapGesture> _tap;
    signals::ConnectionList _connections;
};

} // namespace app
