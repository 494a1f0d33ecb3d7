#pragma once
// The done screen's side menu, on the GPU layer: a column at the right edge of the stage,
// themed in the selected character's colour, with Back, Save and a button for each character
// to start a new picture with. Its origin is the stage's top-right corner; everything lies to
// its left. Its mediator gives it its assets, calls `init` once and themes it before each
// `intro`.
//
// Each visit: `intro` offers Save again and slides the menu in from the right; a tap on Save
// greys Save out before it reports, so a visit saves at most once unless the save fails and the
// mediator offers Save again (`setSaveEnabled`). `outro` slides the menu back out from wherever
// the slide stands and reports its end once, whether the slide was still coming in, at rest or
// never played.

#include "app/view/done/menu/CharacterButton.h"
#include "app/view/done/menu/LabelledArrowButton.h"

#include "platform/inject/Dependencies.h"
#include "platform/native/Geometry.h"
#include "platform/navigation/StateView.h"
#include "platform/signals/Connection.h"
#include "platform/signals/Signal.h"
#include "platform/text/TextEngine.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace assets {
class SoundAssets;
class TextAssets;
class TextureAssets;
} // namespace assets
namespace components {
template <typename Layer> class BasicCrossFaderVisual;
struct GpuLayer;
} // namespace components
namespace gpu {
class Juggler;
class Skyframe;
class Sprite;
} // namespace gpu
namespace tween {
class Clock;
class Timeline;
} // namespace tween

namespace app {

class DoneSideMenu : public navigation::StateView {
public:
    using Button = components::SuperSimpleButton;

    static constexpr double WIDTH = 326;
    static constexpr double COLUMN_X = -153;
    // The rows, from the area's vertical middle plus MIDDLE_OFFSET.
    static constexpr double MIDDLE_OFFSET = 25;
    static constexpr double BACK_ROW = -490;
    static constexpr double SAVE_ROW = -160;
    static constexpr double LEAD_ROW = 160;
    static constexpr double PLATE_ROW = 300;
    static constexpr double SECOND_ROW = 440;
    static constexpr double SLIDE_DISTANCE = 500;
    static constexpr double SLIDE_TIME = 0.5;
    static constexpr double DEFAULT_THEME_TIME = 0.3;
    static constexpr uint32_t PINK_LINE = 0xFFF35D9C;
    static constexpr uint32_t PINK_FILL = 0xFFF2B7D5;
    static constexpr uint32_t BLUE_LINE = 0xFF43AECE;
    static constexpr uint32_t BLUE_FILL = 0xFFA1D8E5;
    static constexpr int BACK_VOICE = 68;
    static constexpr int SAVE_VOICE = 67;

    using Dependencies =
        inject::Deps<gestures::GestureManager, gpu::Skyframe, text::TextEngine, tween::Clock>;

    // Filled by the state map before the mediator's initialize; they outlive the view.
    assets::TextureAssets* gfx = nullptr;
    assets::SoundAssets* snd = nullptr;
    assets::TextAssets* txt = nullptr;
    // The GPU layer's animation clock, given by the mediator.
    gpu::Juggler* jug = nullptr;

    // Everything given outlives the view.
    DoneSideMenu(gestures::GestureManager& gestures, const gpu::Skyframe& skyframe,
                 text::TextEngine engine, tween::Clock& clock);
    ~DoneSideMenu() override;

    // `area`: the visible stage relative to the view's origin. Once; without its assets or its
    // clock it logs and builds nothing.
    void init(const native::Rectangle& area);
    void intro();
    void outro(std::function<void()> onComplete);
    // 0 seconds switches at once.
    void goPink(double time = DEFAULT_THEME_TIME);
    void goBlue(double time = DEFAULT_THEME_TIME);
    void setSaveEnabled(bool isEnabled);
    // Each trigger of the button plays the "voice" item after `delayMs`; an item the sounds do
    // not hold registers nothing.
    void registerBtnSound(Button& button, const std::string& item, double delayMs = 0);

    // Null before `init`.
    const std::shared_ptr<components::BasicCrossFaderVisual<components::GpuLayer>>& bg() const {
        return _bg;
    }
    const std::shared_ptr<gpu::Sprite>& panel() const { return _panel; }
    const std::shared_ptr<LabelledArrowButton>& backBtn() const { return _backBtn; }
    const std::shared_ptr<LabelledArrowButton>& saveBtn() const { return _saveBtn; }
    const std::shared_ptr<donemenu::MossaBtn>& mossaBtn() const { return _mossaBtn; }
    const std::shared_ptr<donemenu::TibbetBtn>& tibbetBtn() const { return _tibbetBtn; }

    signals::Signal<> onBackClick;
    signals::Signal<> onSaveClick;
    signals::Signal<> onMossaClick;
    signals::Signal<> onTibbetClick;

private:
    void buildBackground(const native::Rectangle& area);
    void buildButtons(double middle);
    void buildIntroTween();
    std::shared_ptr<LabelledArrowButton> addArrowButton(const LabelledArrowButton::Skins& skins,
                                                        double y);
    void placeCharacterButton(Button& button, double y);
    void btn_trigger_handler(Button& button);
    void introTwn_reverseComplete_handler();

    gestures::GestureManager& _gestures;
    const gpu::Skyframe& _skyframe;
    text::TextEngine _engine;
    tween::Clock& _clock;
    std::shared_ptr<gpu::Sprite> _panel;
    std::shared_ptr<components::BasicCrossFaderVisual<components::GpuLayer>> _bg;
    std::shared_ptr<LabelledArrowButton> _backBtn;
    std::shared_ptr<LabelledArrowButton> _saveBtn;
    std::shared_ptr<donemenu::MossaBtn> _mossaBtn;
    std::shared_ptr<donemenu::TibbetBtn> _tibbetBtn;
    std::unique_ptr<tween::Timeline> _introTwn;
    // The reports of the outros under way, called in order when the menu is out.
    std::vector<std::function<void()>> _outroReports;
    signals::Connection _outroWait;
    signals::ConnectionList _connections;
};

} // namespace app
