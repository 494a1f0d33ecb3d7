#pragma once
// The home screen, where the child picks the character to paint with: the view of
// "/bg/home_screen/", on the GPU layer. Its mediator gives it the animation clock and calls
// `init` once at boot; every visit replays the same objects.
//
// A visit:
//   1. intro: the corner splats, the pen and the brush fly in, the lead button pops in with
//      its caption, the second button follows (2.34 s in all);
//   2. at its end the spoken invitation (500 ms later) and one bounce of each button, at the
//      moments the locale file gives (a missing or unreadable moment drops that bounce);
//   3. a tap on a button plays its character's clip; at the clip's end the view dispatches
//      onMossaClick or onTibbetClick;
//   4. outro: everything flies back out (0.7 s). Left during its intro, the intro is first
//      brought to its end in silence and the bounces stopped, so nothing of it runs on.

#include "app/view/home/CharacterButtons.h"
#include "app/view/home/IntroTxtAnimation.h"
#include "platform/gpu/Image.h"
#include "platform/inject/Dependencies.h"
#include "platform/native/Geometry.h"
#include "platform/navigation/StateView.h"
#include "platform/signals/Connection.h"
#include "platform/signals/Signal.h"
#include "platform/tween/Clock.h"
#include "platform/tween/Timeline.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace assets {
class SoundAssets;
class TextAssets;
class TextureAssets;
} // namespace assets
namespace gestures {
class GestureManager;
}

namespace app {

class HomeScreen : public navigation::StateView {
public:
    static constexpr double CORNER_OVERHANG = 5;
    static constexpr double LEAD_X = -400;
    static constexpr double LEAD_Y = -20;
    static constexpr double SECOND_X = 450;
    static constexpr double SECOND_Y = 60;
    static constexpr double PEN_X = -20;
    static constexpr double PEN_FROM_TOP = 120;
    static constexpr double PEN_ROTATION = -33;
    static constexpr double BRUSH_X = 60;
    static constexpr double BRUSH_FROM_BOTTOM = 40;
    static constexpr double BRUSH_ROTATION = 135;
    static constexpr double VOICE_DELAY_MS = 500;
    static constexpr double OUTRO_SCALE = 0.2;

    using Dependencies = inject::Deps<gestures::GestureManager, tween::Clock>;

    // Both outlive the view.
    HomeScreen(gestures::GestureManager& gestures, tween::Clock& clock);
    ~HomeScreen() override;

    // Filled by the asset service before the mediator's initialize.
    assets::TextureAssets* gfx = nullptr;
    assets::SoundAssets* snd = nullptr;
    assets::TextAssets* txt = nullptr;
    // The GPU layer's animation clock, set by the mediator before `init`.
    gpu::Juggler* jug = nullptr;

    // Builds the screen within `area` (relative to the view's origin, the stage's centre) and
    // both timelines, paused. Once only.
    void init(const native::Rectangle& area);
    // Hides the captions and plays the intro from its very start.
    void intro();
    // Plays the outro from its start; `onComplete` runs once when it ends.
    void outro(std::function<void()> onComplete);

    const std::shared_ptr<MossaBtn>& mossaBtn() const { return _mossaBtn; }
    const std::shared_ptr<TibbetBtn>& tibbetBtn() const { return _tibbetBtn; }
    const std::shared_ptr<IntroTxtAnimation>& introTxtAni() const { return _introTxtAni; }
    // Top right, bottom left, bottom right.
    const std::vector<std::shared_ptr<gpu::Image>>& cornerSplats() const { return _corners; }
    const std::shared_ptr<gpu::Image>& pen() const { return _pen; }
    const std::shared_ptr<gpu::Image>& brush() const { return _brush; }
    double introDuration() const { return _introTwn ? _introTwn->duration() : 0; }
    double outroDuration() const { return _outroTwn ? _outroTwn->duration() : 0; }

    signals::Signal<> onMossaClick;
    signals::Signal<> onTibbetClick;

protected:
    void onIntroComplete();

private:
    struct Offset {
        double x;
        double y;
    };

    void buildIntro();
    void buildOutro();
    void bounce(CharacterBtn& button, std::string_view triggerId);
    // The seconds of a locale entry, or none (with one warning) when it is missing or no number.
    std::optional<double> readSeconds(std::string_view id) const;
    // Where each corner splat comes from and goes to, from where it stands.
    std::vector<Offset> cornerOffsets() const;
    void button_trigger_handler(components::SuperSimpleButton& button);

    gestures::GestureManager& _gestures;
    tween::Clock& _clock;
    native::Rectangle _area;
    std::vector<std::shared_ptr<gpu::Image>> _corners;
    std::shared_ptr<gpu::Image> _pen;
    std::shared_ptr<gpu::Image> _brush;
    std::shared_ptr<MossaBtn> _mossaBtn;
    std::shared_ptr<TibbetBtn> _tibbetBtn;
    std::shared_ptr<IntroTxtAnimation> _introTxtAni;
    std::optional<tween::Timeline> _introTwn;
    std::optional<tween::Timeline> _outroTwn;
    std::vector<tween::Timeline> _bounces;
    signals::ConnectionList _connections;
    signals::Connection _outroComplete;
};

} // namespace app
