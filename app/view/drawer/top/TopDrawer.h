#pragma once
// The category column of the painting screen's tools drawer, 420 units wide at the right edge:
// DONE and a toggle per category in a list that scrolls up and down. Its mediator gives it its
// assets, calls `init` once and turns its reports into app signals; the tools drawer (or the
// help screen's demo) plays its intro and its theme.
//
// A tap on a category highlights it and reports it on `onItemTrigger`, every time, also when it
// is highlighted already; a tap on DONE plays its voice line and reports `onDoneTrigger`.
// `select` highlights a category without reporting it (a tool changed elsewhere). Only the
// selected character's sticker and special-tool toggles stand in the list: the theme swaps
// them. The view's origin is its top-right corner; everything lies to its left.

#include "platform/gpu/Sprite.h"
#include "platform/native/Geometry.h"
#include "platform/signals/Connection.h"
#include "platform/signals/Signal.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace assets {
class SoundAssets;
class TextureAssets;
} // namespace assets
namespace components {
class SimpleButton;
class ToggleCrossFaderButton;
template <typename Layer> class BasicCrossFaderVisual;
struct GpuLayer;
} // namespace components
namespace controls {
class ScrollContainer;
}
namespace framework {
class AudioGroup;
}
namespace gestures {
class GestureManager;
}
namespace tween {
class Clock;
class Timeline;
} // namespace tween

namespace app {

class TopDrawer : public gpu::Sprite {
public:
    using Toggle = components::ToggleCrossFaderButton;

    static constexpr int WIDTH = 420;
    static constexpr double DEFAULT_THEME_TIME = 0.3;
    static constexpr double DEFAULT_SCROLL_TIME = 0.5;
    static constexpr double INTRO_SCROLL_TIME = 1.0;
    static constexpr double LIST_GAP = 30;
    static constexpr uint32_t PINK_LINE = 0xFFF35D9C;
    static constexpr uint32_t PINK_FILL = 0xFFF4D0E4;
    static constexpr uint32_t BLUE_LINE = 0xFF43AECE;
    static constexpr uint32_t BLUE_FILL = 0xFFC2EAF6;

    // The manager and the clock outlive the drawer.
    TopDrawer(gestures::GestureManager& gestures, tween::Clock& clock);
    ~TopDrawer() override;

    // Set before `init`; they outlive the drawer.
    assets::TextureAssets* gfx = nullptr;
    assets::SoundAssets* snd = nullptr;

    // Builds the drawer once; only the area's height is used. Without `gfx` it logs and builds
    // nothing.
    void init(const native::Rectangle& area);
    // 0 seconds jumps.
    void scrollToTop(double time = 0);
    // To the item's place, or the list's end when that comes first; "DONE" names the DONE
    // button. An id that names nothing is logged and ignored.
    void scrollToItem(std::string_view id, double time = DEFAULT_SCROLL_TIME);
    // The list jumps to its end and takes no touches; `delay` seconds later it scrolls to its
    // top in 1 s, then takes touches again and calls `onComplete`.
    void intro(double delay, std::function<void()> onComplete);
    void goPink(double time = DEFAULT_THEME_TIME);
    void goBlue(double time = DEFAULT_THEME_TIME);
    // Highlights the category without reporting it; the highlighted one again does nothing.
    void select(std::string_view id);

    int drawerWidth() const { return WIDTH; }
    // Empty until a category is highlighted.
    const std::string& selectedId() const { return _selectedId; }
    // Null before `init`.
    const std::shared_ptr<controls::ScrollContainer>& list() const { return _list; }
    const std::shared_ptr<components::BasicCrossFaderVisual<components::GpuLayer>>& bg() const {
        return _bg;
    }
    const std::shared_ptr<components::SimpleButton>& doneButton() const { return _doneBtn; }
    // The category's toggle, in the list or out of it; null for an unknown id.
    std::shared_ptr<Toggle> toggle(std::string_view id) const;
    // The ids of what the list shows, top to bottom; "DONE" for the DONE button.
    std::vector<std::string> listedIds() const;

    signals::Signal<const std::string&> onItemTrigger;
    signals::Signal<> onDoneTrigger;

protected:
    // Puts `withInactiveTool` where `activeTool` stands; nothing when that one is not listed.
    void swapTools(const std::shared_ptr<Toggle>& activeTool,
                   const std::shared_ptr<Toggle>& withInactiveTool);
    void addSimpleButton(const std::string& textureId, signals::Signal<>& signal,
                         const std::string& voiceId);
    std::shared_ptr<Toggle> addToggleButton(std::string_view id, std::string_view normalId,
                                            std::string_view selectedId);

private:
    struct Category {
        std::string id;
        std::shared_ptr<Toggle> toggle;
    };

    void buildList(double height);
    void addToggles();
    void toggle_trigger_handler(const std::string& id);
    void done_trigger_handler(signals::Signal<>& signal);

    gestures::GestureManager& _gestures;
    tween::Clock& _clock;
    std::shared_ptr<components::BasicCrossFaderVisual<components::GpuLayer>> _bg;
    std::shared_ptr<controls::ScrollContainer> _list;
    std::shared_ptr<components::SimpleButton> _doneBtn;
    std::shared_ptr<Toggle> _stickersMossaToggle;
    std::shared_ptr<Toggle> _interactiveMossaToggle;
    std::shared_ptr<Toggle> _stickersTibbetToggle;
    std::shared_ptr<Toggle> _interactiveTibbetToggle;
    std::vector<Category> _toggles;
    std::string _selectedId;
    framework::AudioGroup* _voice = nullptr;
    std::string _doneVoiceId;
    std::unique_ptr<tween::Timeline> _introTimeline;
    signals::ConnectionList _connections;
};

} // namespace app
