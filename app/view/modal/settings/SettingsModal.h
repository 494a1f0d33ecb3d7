#pragma once
// The settings panel: Home, Help and Sound rows on a panel that rises from below the screen.
// Its mediator (SettingsModalMediator.h) turns the rows' signals into requests and store
// writes, and tells it the stored volume.
//
// The view stands on the stage's centre column, the rows centred on its origin and the panel
// behind them; the intro brings it up to the centre line, the outro sinks it out of sight again
// and reports when it has gone. Either takes over from the other at once, also from an intro
// still waiting out its delay.

#include "app/view/modal/settings/SettingsButton.h"

#include "platform/inject/Dependencies.h"
#include "platform/native/Geometry.h"
#include "platform/navigation/StateView.h"
#include "platform/signals/Connection.h"
#include "platform/signals/Signal.h"
#include "platform/text/TextEngine.h"
#include "platform/tween/TweenHandle.h"
#include "platform/tween/TweenSpec.h"

#include <functional>
#include <memory>
#include <vector>

namespace assets {
class SoundAssets;
class TextAssets;
class TextureAssets;
} // namespace assets
namespace components {
class EasyNineSliceImage;
}
namespace gpu {
class Skyframe;
}
namespace tween {
class Tweens;
}

namespace app {

class SoundBtn;

class SettingsModal : public navigation::StateView {
public:
    static constexpr const char* PANEL = "settings_bg";
    static constexpr double PANEL_BORDER = 0.25;
    static constexpr double PANEL_WIDTH = 1300;
    static constexpr double PANEL_HEIGHT = 900;
    static constexpr double PANEL_SHIFT_X = 5;
    static constexpr int ROWS_HEIGHT = 560;
    static constexpr double INTRO_DELAY = 0.25;
    static constexpr double INTRO_TIME = 0.5;
    static constexpr double OUTRO_TIME = 0.3;

    // Filled by the asset service before the mediator's initialize.
    assets::TextureAssets* gfx = nullptr;
    assets::SoundAssets* snd = nullptr;
    assets::TextAssets* txt = nullptr;

    using Dependencies =
        inject::Deps<gestures::GestureManager, tween::Tweens, text::TextEngine, gpu::Skyframe>;

    // Everything given outlives the view; the label size follows the skyframe's scale.
    SettingsModal(gestures::GestureManager& gestures, tween::Tweens& tweens,
                  const text::TextEngine& textEngine, const gpu::Skyframe& skyframe);
    ~SettingsModal() override;

    // Once; needs gfx and txt. `area`: the visible stage, centred; `position`: the stage centre.
    void init(bool muted, const native::Rectangle& area, const native::Point& position);
    void intro();
    // `onComplete` runs once the panel has sunk out of sight.
    void outro(std::function<void()> onComplete);
    void setMuted(bool muted);

    // totalHeight / maxIndex × index, cut to an integer.
    static int getY(int index, int maxIndex, int totalHeight);

    signals::Signal<> onHomeClick;
    signals::Signal<> onHelpClick;
    signals::Signal<> onSoundClick;

    const std::vector<std::shared_ptr<SettingsButton>>& buttons() const { return _btns; }
    const std::shared_ptr<SoundBtn>& soundButton() const { return _soundBtn; }
    const std::shared_ptr<components::EasyNineSliceImage>& panel() const { return _panel; }
    double shownY() const { return _position.y; }
    double hiddenY() const { return _position.y + _area.height; }

private:
    std::shared_ptr<SettingsButton> addButton(std::shared_ptr<SettingsButton> row,
                                              signals::Signal<>& signal);
    void moveTo(double y, double time, tween::TweenOptions options);

    gestures::GestureManager& _gestures;
    tween::Tweens& _tweens;
    SettingsRowStyle _style;
    native::Rectangle _area;
    native::Point _position;
    std::shared_ptr<components::EasyNineSliceImage> _panel;
    std::vector<std::shared_ptr<SettingsButton>> _btns;
    std::shared_ptr<SoundBtn> _soundBtn;
    tween::TweenHandle _move;
    signals::ConnectionList _connections;
};

} // namespace app
