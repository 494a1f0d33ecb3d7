#pragma once
// The sliding panel of the painting screen that holds the seven item lists and shows one at a
// time, with a scroll button at its top and at its bottom. It lies in the tools drawer, behind
// the top drawer's column; its origin is its top-right corner and everything lies to its left.
// Closed (x = -80) only its tab shows beside the column; open (x = -360) it lies over the
// canvas. Its mediator gives it its assets, calls `init` once, forwards its reports and drives
// it from the app's signals; the help screen's demo drives an unmediated one.
//
// Movement. `open` waits 0.3 s, then slides out in 0.7 s; `close` slides in in 0.5 s at once;
// either does nothing when the drawer is already that way. The drawer holds one handle to its
// own movement (and one to its delayed close): each open, close and silent close stops that one
// movement, running or still waiting, before it starts its own, and nothing else of the
// drawer's. While the tools drawer slides it in or out (`holdMovements` to `releaseMovements`)
// a movement asked for waits for the slide to end, so the two never fight over x; one asked
// for while it slides out for good is dropped, as is an opening.
//
// Reports, in order of a round trip: `onOpen` when an opening is asked for (before its wait),
// `onOpenComplete` when it has slid out, `onClose` as a closing starts and `onCloseComplete`
// when it is shut. Choosing another list on an open drawer closes it silently (no report),
// switches the list and opens again; a `close` during that cancels the reopening and reports
// the close. Every new x is reported on `onSetX` before the drawer takes it.

#include "platform/gpu/Sprite.h"
#include "platform/native/Geometry.h"
#include "platform/signals/Connection.h"
#include "platform/signals/Signal.h"
#include "platform/tween/Clock.h"
#include "platform/tween/TweenHandle.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

namespace assets {
class TextureAssets;
}
namespace components {
template <typename Layer> class BasicCrossFaderVisual;
struct GpuLayer;
} // namespace components
namespace gestures {
class GestureManager;
}
namespace tween {
class Timeline;
}

namespace app {

class ArtScroller;
class BrushScroller;
class BucketScroller;
class ItemScroller;
class MossaInteractiveScroller;
class MossaStickerScroller;
class TibbetInteractiveScroller;
class TibbetStickerScroller;

namespace lower {
class ArrowBtn;
}

class LowerDrawer : public gpu::Sprite {
public:
    static constexpr int WIDTH = 360;
    static constexpr double CLOSED_X = -80;
    static constexpr double OPEN_X = -360;
    static constexpr double OPEN_DELAY = 0.3;
    static constexpr double OPEN_TIME = 0.7;
    static constexpr double CLOSE_TIME = 0.5;
    static constexpr double ITEM_CLOSE_DELAY_MS = 500;
    static constexpr double ART_CLOSE_DELAY_MS = 1000;
    static constexpr int ARROW_SCROLL_AMOUNT = 300;
    static constexpr double ARROW_SCROLL_TIME = 0.3;
    static constexpr double DEFAULT_THEME_TIME = 0.3;
    // The first-visit intro, from the end of its delay.
    static constexpr double INTRO_OPEN_AT = 0.3;
    static constexpr double INTRO_SCROLL_AT = 1.05;
    static constexpr double INTRO_SCROLL_TIME = 1.0;
    static constexpr double INTRO_SELECT_AT = 2.05;
    static constexpr double INTRO_CLOSE_AT = 3.05;

    static constexpr uint32_t PINK_LINE = 0xFFF35D9C;
    static constexpr uint32_t PINK_FILL_1 = 0xFFF2B7D5;
    static constexpr uint32_t PINK_FILL_2 = 0xFFE78EBC;
    static constexpr uint32_t BLUE_LINE = 0xFF43AECE;
    static constexpr uint32_t BLUE_FILL_1 = 0xFFA1D8E5;
    static constexpr uint32_t BLUE_FILL_2 = 0xFF6BC2DD;

    // The manager and the clock outlive the drawer.
    LowerDrawer(gestures::GestureManager& gestures, tween::Clock& clock);
    ~LowerDrawer() override;

    // Set before `init`; it outlives the drawer.
    assets::TextureAssets* gfx = nullptr;

    // Builds the drawer once; only the area's height is used. Without `gfx` it logs and builds
    // nothing.
    void init(const native::Rectangle& area);
    // The first visit's show: opens, scrolls the active list from its end to its top, selects
    // its first item and closes; `onComplete` is called as it starts closing, 3.05 s after
    // `delay`.
    void intro(double delay, std::function<void()> onComplete);

    void open();
    // `delayMs` above 0 closes that much later; a new delayed close replaces the pending one.
    void close(double delayMs = 0);
    // Nothing while the drawer moves.
    void toggle();

    void showArtSet();
    void showBrushSet();
    void showBucketSet();
    void showStickersMossaSet();
    void showStickersTibbetSet();
    void showInteractiveMossaSet();
    void showInteractiveTibbetSet();

    void goPink(double time = DEFAULT_THEME_TIME);
    void goBlue(double time = DEFAULT_THEME_TIME);

    // Reports the new x on `onSetX`, then moves the drawer there. Every movement of the
    // drawer's x goes through here.
    void setDrawerX(double x);
    double drawerX() const { return x(); }

    // For the tools drawer's slides: from `holdMovements` to `releaseMovements` the drawer's own
    // movements wait (a running one is stopped and waits too); the last one asked for starts
    // at the release. While it slides out (`isLeaving`), and until the next slide in, nothing
    // opens it.
    void holdMovements(bool isLeaving);
    void releaseMovements();
    // The tools drawer's outro: closes the drawer, which nothing opens again until the next
    // slide in, so the close the outro waits for always comes to its end.
    void closeToLeave();

    int drawerWidth() const { return WIDTH; }
    bool isOpen() const { return _isOpen; }
    // A movement of the drawer is under way (not one that still waits to start).
    bool isMoving() const { return _isMoving; }
    bool isIntroComplete() const { return _introComplete; }
    // A silent close runs: the drawer slides shut to open again with another list.
    bool isClosingSilently() const { return _reopenScroller != nullptr; }

    // Null before `init`.
    const std::shared_ptr<ArtScroller>& artScroller() const { return _artScroller; }
    const std::shared_ptr<BrushScroller>& brushScroller() const { return _brushScroller; }
    const std::shared_ptr<BucketScroller>& bucketScroller() const { return _bucketScroller; }
    // The lead character's sticker list.
    const std::shared_ptr<MossaStickerScroller>& sheepScroller() const {
        return _stickersMossaScroller;
    }
    // The second character's sticker list.
    const std::shared_ptr<TibbetStickerScroller>& dinoScroller() const {
        return _stickersTibbetScroller;
    }
    // The lead character's special-tool list.
    const std::shared_ptr<MossaInteractiveScroller>& bubbleScroller() const {
        return _interactiveMossaScroller;
    }
    // The second character's special-tool list.
    const std::shared_ptr<TibbetInteractiveScroller>& hopperScroller() const {
        return _interactiveTibbetScroller;
    }
    const std::shared_ptr<ItemScroller>& activeScroller() const { return _activeScroller; }
    const native::Rectangle& scrollerDimentions() const { return _scrollerDimentions; }
    const std::shared_ptr<lower::ArrowBtn>& upArrowBtn() const { return _upArrowBtn; }
    const std::shared_ptr<lower::ArrowBtn>& downArrowBtn() const { return _downArrowBtn; }
    const std::shared_ptr<components::BasicCrossFaderVisual<components::GpuLayer>>& bg() const {
        return _bg;
    }

    signals::Signal<> onOpen;
    signals::Signal<> onOpenComplete;
    signals::Signal<> onClose;
    signals::Signal<> onCloseComplete;
    signals::Signal<double> onSetX;

protected:
    void closeInternal(std::function<void()> onComplete);
    void showScroller(const std::shared_ptr<ItemScroller>& scroller);
    void changeScroller(const std::shared_ptr<ItemScroller>& scroller);
    void standardScroller_itemSelected_handler();
    void artScroller_itemSelected_handler();
    void upArrow_trigger_handler();
    void downArrow_trigger_handler();

private:
    struct Movement {
        double x = 0;
        double time = 0;
        double delay = 0;
        std::function<void()> onComplete;
    };

    void addArrows(double height);
    void addScrollers();
    void addScroller(const std::shared_ptr<ItemScroller>& scroller, bool isArt);
    // Stops the drawer's own movement, running, waiting or held, and starts this one (or holds
    // it while a slide runs).
    void moveTo(Movement movement);
    void startMovement();
    void stopMovement();
    void cancelDelayedClose();
    void closeSilentCloseForGood();

    gestures::GestureManager& _gestures;
    tween::Clock& _clock;
    std::shared_ptr<components::BasicCrossFaderVisual<components::GpuLayer>> _bg;
    std::shared_ptr<lower::ArrowBtn> _upArrowBtn;
    std::shared_ptr<lower::ArrowBtn> _downArrowBtn;
    native::Rectangle _scrollerDimentions;
    std::shared_ptr<ArtScroller> _artScroller;
    std::shared_ptr<BrushScroller> _brushScroller;
    std::shared_ptr<BucketScroller> _bucketScroller;
    std::shared_ptr<MossaStickerScroller> _stickersMossaScroller;
    std::shared_ptr<TibbetStickerScroller> _stickersTibbetScroller;
    std::shared_ptr<MossaInteractiveScroller> _interactiveMossaScroller;
    std::shared_ptr<TibbetInteractiveScroller> _interactiveTibbetScroller;
    std::shared_ptr<ItemScroller> _activeScroller;
    // The list a silent close opens the drawer again with; null when none runs.
    std::shared_ptr<ItemScroller> _reopenScroller;
    tween::TimerId _closeDelayId;
    bool _isOpen = false;
    bool _introComplete = true;
    // The drawer's own movement: the one running (or waiting out its delay), or held.
    std::optional<Movement> _movement;
    tween::TweenHandle _move;
    unsigned _moveSerial = 0;
    bool _isMoving = false;
    bool _isSliding = false;
    bool _isLeaving = false;
    std::unique_ptr<tween::Timeline> _introTimeline;
    signals::ConnectionList _connections;
};

} // namespace app
