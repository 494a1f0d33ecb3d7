#pragma once
// The help screen, the view of "/bg/help_screen/" on the GPU layer: four pages the child swipes
// through sideways, a row of page dots, and on the right a copy of the painting screen's tools
// drawer that acts out what each page explains. Its mediator gives it the animation clock and
// calls `init` once; `reset` on every leave brings it back to page 1.
//
// The flow of a page change:
//   1. a swipe settles on a page, or a tap on the dots scrolls the pages there (0.5 s);
//   2. when the pages come to rest, the dots follow the page and the demo drawer acts it out:
//      out on page 1; in on pages 2 to 4, its lower drawer open only on page 2 (550 ms after
//      the drawer came in, at once when it was in already).
// The demo has no mediators: nothing it shows can be touched, and nothing follows from it.

#include "platform/inject/Dependencies.h"
#include "platform/native/Geometry.h"
#include "platform/navigation/StateView.h"
#include "platform/signals/Connection.h"
#include "platform/text/TextEngine.h"
#include "platform/text/TextFormat.h"
#include "platform/tween/Clock.h"

#include <memory>
#include <string>
#include <string_view>

namespace assets {
class SoundAssets;
class TextAssets;
class TextureAssets;
} // namespace assets
namespace controls {
class PageIndicator;
class ScrollContainer;
} // namespace controls
namespace gestures {
class GestureManager;
}
namespace gpu {
class Juggler;
class Skyframe;
class Sprite;
} // namespace gpu
namespace gputext {
class TextLabel;
}

namespace app {

class MossaBtn;
class TibbetBtn;
class ToolsDrawer;

class HelpScreen : public navigation::StateView {
public:
    static constexpr int PAGE_COUNT = 4;
    static constexpr uint32_t BACKGROUND_COLOUR = 0xBBE4EA;
    static constexpr uint32_t BODY_COLOUR = 0x217783;
    static constexpr uint32_t TITLE_COLOUR = 0x240B2D;
    static constexpr double BODY_POINTS = 105;
    static constexpr double TITLE_POINTS = 138;
    static constexpr double TOP_BAR_HEIGHT = 240;
    static constexpr double BOTTOM_BAR_HEIGHT = 150;
    static constexpr double TITLE_X = 100;
    static constexpr double TITLE_WIDTH = 2048;
    static constexpr double DOTS_GAP = 30;
    static constexpr double DOTS_FROM_BOTTOM = 75;
    static constexpr double DRAWER_SCALE = 0.75;
    static constexpr double DRAWER_OVERHANG = 10;
    static constexpr double LOWER_DRAWER_DELAY_MS = 550;
    static constexpr double SCROLL_TIME = 0.5;

    using Dependencies =
        inject::Deps<gestures::GestureManager, tween::Clock, text::TextEngine, gpu::Skyframe>;

    // Everything given outlives the view; the text sizes follow the skyframe's scale.
    HelpScreen(gestures::GestureManager& gestures, tween::Clock& clock,
               const text::TextEngine& textEngine, const gpu::Skyframe& skyframe);
    ~HelpScreen() override;

    // Filled by the asset service before the mediator's initialize.
    assets::TextureAssets* gfx = nullptr;
    assets::SoundAssets* snd = nullptr;
    assets::TextAssets* txt = nullptr;
    // The GPU layer's animation clock, set by the mediator before `init`; page 1's character
    // buttons play on it.
    gpu::Juggler* jug = nullptr;

    // Builds the screen within `area` (relative to the view's origin, the stage's top-left
    // corner) on page 1 with the demo drawer out. Once; needs gfx, snd, txt and jug.
    void init(const native::Rectangle& area);
    // Back to page 1 and its first dot at once, the pending opening of the lower drawer
    // cancelled, a page scroll under way stopped, and the demo drawer brought out.
    void reset();

    // Null before init.
    const std::shared_ptr<controls::ScrollContainer>& pages() const { return _pages; }
    const std::shared_ptr<controls::PageIndicator>& indicator() const { return _indicator; }
    const std::shared_ptr<ToolsDrawer>& drawer() const { return _drawer; }
    const std::shared_ptr<gputext::TextLabel>& title() const { return _title; }
    const std::shared_ptr<MossaBtn>& mossaBtn() const { return _mossaBtn; }
    const std::shared_ptr<TibbetBtn>& tibbetBtn() const { return _tibbetBtn; }
    const native::Rectangle& pageSize() const { return _pageSize; }
    bool isDrawerShowing() const { return _drawerIsShowing; }
    bool isLowerDrawerPending() const { return bool(_lowerDrawerShowDelayId); }

private:
    void buildPages(double top);
    void buildDrawer(double top);
    void buildIndicator();
    std::shared_ptr<gpu::Sprite> createPageContainer() const;
    std::shared_ptr<gpu::Sprite> addCentredContent(gpu::Sprite& page) const;
    void fitAbovePageBottom(gputext::TextLabel& label, double below) const;
    std::shared_ptr<gpu::Sprite> createPage01();
    std::shared_ptr<gpu::Sprite> createPage02();
    std::shared_ptr<gpu::Sprite> createPage03();
    std::shared_ptr<gpu::Sprite> createPage04();
    // A body text of the locale as HTML, its box `width` wide (0: as wide as the text).
    std::shared_ptr<gputext::TextLabel> createText(std::string_view id, double points, double width,
                                                   text::Align align) const;
    // A page's left-aligned body text at `position` of the page's content, fitted above the
    // page's bottom with `below` left free under it, and added to the content.
    std::shared_ptr<gputext::TextLabel> addPageText(gpu::Sprite& content, std::string_view id,
                                                    double points, double width,
                                                    native::Point position, double below = 0) const;

    void scrollComplete_handler();
    void indicator_change_handler();
    bool introDrawerIfNeeded();
    void outroDrawerIfNeeded();
    void openLowerDrawerLater();
    void cancelLowerDrawerShowDelay();

    gestures::GestureManager& _gestures;
    tween::Clock& _clock;
    text::TextEngine _textEngine;
    double _contentScaleFactor;
    text::TextFormat _defaultFormat;
    text::TextFormat _titleFormat;
    native::Rectangle _area;
    native::Rectangle _pageSize;
    std::shared_ptr<controls::ScrollContainer> _pages;
    std::shared_ptr<controls::PageIndicator> _indicator;
    std::shared_ptr<ToolsDrawer> _drawer;
    bool _drawerIsShowing = false;
    tween::TimerId _lowerDrawerShowDelayId;
    std::shared_ptr<gputext::TextLabel> _title;
    std::shared_ptr<MossaBtn> _mossaBtn;
    std::shared_ptr<TibbetBtn> _tibbetBtn;
    signals::ConnectionList _connections;
};

} // namespace app
