#pragma once
// A scrolling list of the GPU layer: a clipped view over a row or column of items, laid out at
// once by a LinearLayout, so the greatest scroll position is known as soon as the items are in.
//
// The flow of a drag, from the GPU stage's touches (which bubble up from the item under the
// finger):
// 1. press: a list that is still moving (a throw, a bounce, a page snap, an animated scroll)
//    stops under the finger, and the press is taken (the item's tap fails);
// 2. moves: once the finger has gone `minimumDragDistance` along an axis that scrolls, the list
//    takes the touch (see gestures::ITouchInterceptor) and follows the finger, elastically past
//    either end;
// 3. release: the list throws on with the finger's speed, springs back inside its ends, or
//    settles on a page when it snaps to pages; a throw that reaches an end stops there, or,
//    with `throwsPastEnds`, goes on past it and springs back;
// 4. when the movement has come to rest, onScrollComplete is dispatched once.
// A scroll is any such movement, or an animated `scrollToPosition`; one that never moves the
// position reports nothing. A direct jump (a setter, or a scroll of no time) is not a scroll; it
// ends one in progress, which then reports.
//
// Items outside the view are hidden while they are out (culling); an item that its owner hid
// stays hidden, but hiding one while it is culled lasts only until it comes into view. The
// content is drawn at whole units when `snapScrollPositionsToPixels` is on. On every frame of
// the clock the container looks at its items' sizes and lays them out again when one has
// changed, so an item that grows after it was added takes its new place; an item that its owner
// moves without changing size (a bob) is left where it is until then.
//
// The container listens to the clock's frames and tweens on its engine: the clock must outlive it.

#include "platform/controls/LinearLayout.h"
#include "platform/controls/VelocityTracker.h"
#include "platform/gestures/ITouchInterceptor.h"
#include "platform/gpu/Sprite.h"
#include "platform/tween/Ease.h"
#include "platform/tween/TweenHandle.h"

#include <functional>
#include <vector>

namespace gpu {
class Quad;
}

namespace tween {
class Clock;
}

namespace controls {

// Auto: scrolls when the content is larger than the view; On: always (it can be dragged, and
// springs back, even when everything fits); Off: never.
enum class ScrollPolicy : uint8_t { Auto, On, Off };

class ScrollContainer : public gpu::Sprite, public gestures::ITouchInterceptor {
public:
    // Container units, seconds, and container units per second.
    static constexpr double DEFAULT_MINIMUM_DRAG_DISTANCE = 20;
    static constexpr double ELASTICITY = 0.33;
    static constexpr double THROW_DURATION = 0.5;
    static constexpr double BOUNCE_DURATION = 0.5;
    static constexpr double PAGE_THROW_DURATION = 0.5;
    static constexpr double MINIMUM_THROW_VELOCITY = 100;
    static constexpr double MINIMUM_PAGE_THROW_VELOCITY = 300;
    // The farthest a throw goes past an end, as a share of the view's size.
    static constexpr double MAXIMUM_THROW_OVERSHOOT = 0.25;

    explicit ScrollContainer(tween::Clock& clock);
    ~ScrollContainer() override;

    // ---- items: the container's content, in layout order ----
    // Items go in through these; the container's own children are its touch area and content.
    void addItem(gpu::DisplayObjectPtr item);
    void addItemAt(gpu::DisplayObjectPtr item, int index);
    gpu::DisplayObjectPtr removeItem(const gpu::DisplayObject& item);
    gpu::DisplayObjectPtr removeItemAt(int index);
    int numItems() const;
    gpu::DisplayObjectPtr itemAt(int index) const;
    int itemIndex(const gpu::DisplayObject& item) const;

    // ---- view and layout ----
    virtual void setSize(double width, double height);
    double viewWidth() const { return _viewWidth; }
    double viewHeight() const { return _viewHeight; }
    const LinearLayout& layout() const { return _layout; }
    void setLayout(const LinearLayout& layout);
    ScrollPolicy horizontalScrollPolicy() const { return _horizontalPolicy; }
    void setHorizontalScrollPolicy(ScrollPolicy p) { _horizontalPolicy = p; }
    ScrollPolicy verticalScrollPolicy() const { return _verticalPolicy; }
    void setVerticalScrollPolicy(ScrollPolicy p) { _verticalPolicy = p; }
    // Releases settle on a whole page (a page is the view's size).
    bool snapToPages() const { return _snapToPages; }
    void setSnapToPages(bool v) { _snapToPages = v; }
    // Off by default: a throw that reaches an end stops there. On: it goes on past the end,
    // slowing, by a part of the way it had left to go, and springs back (not with page snaps).
    bool throwsPastEnds() const { return _throwsPastEnds; }
    void setThrowsPastEnds(bool v) { _throwsPastEnds = v; }
    bool snapScrollPositionsToPixels() const { return _snapsToPixels; }
    void setSnapScrollPositionsToPixels(bool v);
    // On by default: the items show only inside the view.
    bool clipContent() const { return _clipsContent; }
    void setClipContent(bool v);
    // On by default: items wholly outside the view are hidden.
    bool cullItems() const { return _cullsItems; }
    void setCullItems(bool v);
    double minimumDragDistance() const { return _minimumDragDistance; }
    void setMinimumDragDistance(double v) { _minimumDragDistance = v; }

    // ---- scrolling ----
    double horizontalScrollPosition() const { return _horizontal; }
    double verticalScrollPosition() const { return _vertical; }
    // Jumps, clamped to 0 .. the greatest position.
    void setHorizontalScrollPosition(double v);
    void setVerticalScrollPosition(double v);
    double maxHorizontalScrollPosition() const;
    double maxVerticalScrollPosition() const;
    int horizontalPageIndex() const;
    int verticalPageIndex() const;
    int horizontalPageCount() const;
    int verticalPageCount() const;
    // Scrolls to a position (clamped to the ends) in `seconds`; 0 seconds jumps.
    void scrollToPosition(double horizontal, double vertical, double seconds,
                          tween::EaseFn ease = tween::DEFAULT_EASE);
    void scrollToPageIndex(int horizontal, int vertical, double seconds,
                           tween::EaseFn ease = tween::DEFAULT_EASE);
    // A drag, throw, bounce, snap or animated scroll is under way.
    bool isScrolling() const { return _isScrolling; }
    bool isDragging() const { return _isDragging; }
    signals::Signal<>& onScrollComplete() { return _onScrollComplete; }

    // Lays the items out and culls them now; the clock's frames do it too.
    void validate();

    bool interceptsTouch() const override { return _isTouchTaken; }

protected:
    // Runs once, when the container first comes onto the stage: subclasses set their layout
    // and policies and add their fixed items here.
    virtual void initialize() {}

private:
    enum class Axis : uint8_t { Horizontal, Vertical };

    void addedToStage_handler();
    void clock_frame_handler();
    // Whether an item's size differs from the one it had at the last layout.
    bool haveItemsResized() const;
    void touch_handler(const gpu::TouchEvent& event);

    void touchBegan(gpu::Point local);
    void touchMoved(gpu::Point local);
    void release();
    void startDrag(gpu::Point local);
    double releaseTarget(Axis axis, double velocity, bool& isBounce) const;
    // Where a throw that would pass an end turns back: `target` when it does not pass one.
    double throwTurn(Axis axis, double velocity, double target) const;
    // Where the finger's pull `raw` puts the list, which follows only partly past its ends; and
    // back.
    double stretched(Axis axis, double raw) const;
    double unstretched(Axis axis, double position) const;

    bool canScroll(Axis axis) const;
    double position(Axis axis) const { return axis == Axis::Horizontal ? _horizontal : _vertical; }
    double maxPosition(Axis axis) const;
    double pageSize(Axis axis) const { return axis == Axis::Horizontal ? _viewWidth : _viewHeight; }
    int pageCount(Axis axis) const;
    int pageIndex(Axis axis) const;

    // At its end `then` runs, when given, instead of the end of the scroll.
    void animateTo(double horizontal, double vertical, double seconds, tween::EaseFn ease,
                   std::function<void()> then = {});
    void jumpTo(double horizontal, double vertical);
    void stopMotion();
    void endScroll();
    // Moves the content; `isScroll` marks the movement as part of a scroll.
    void applyPosition(double horizontal, double vertical, bool isScroll);
    void placeContent();
    void cull();

    tween::Clock& _clock;
    std::shared_ptr<gpu::Quad> _hitArea;
    std::shared_ptr<gpu::Sprite> _content;
    LinearLayout _layout;
    // The items' sizes at the last layout, in layout order.
    std::vector<Size> _laidOutSizes;
    double _viewWidth = 0;
    double _viewHeight = 0;
    ScrollPolicy _horizontalPolicy = ScrollPolicy::Auto;
    ScrollPolicy _verticalPolicy = ScrollPolicy::Auto;
    bool _snapToPages = false;
    bool _throwsPastEnds = false;
    bool _snapsToPixels = false;
    bool _clipsContent = true;
    bool _cullsItems = true;
    double _minimumDragDistance = DEFAULT_MINIMUM_DRAG_DISTANCE;
    bool _isInitialized = false;

    double _horizontal = 0;
    double _vertical = 0;
    bool _isScrolling = false;
    tween::TweenHandle _motion;

    bool _isTouching = false;
    bool _isDragging = false;
    bool _isTouchTaken = false;
    gpu::Point _dragOrigin;
    gpu::Point _lastTouch;
    double _dragStartHorizontal = 0;
    double _dragStartVertical = 0;
    VelocityTracker _velocity;

    // Items this container hid because they were out of view.
    std::vector<std::weak_ptr<gpu::DisplayObject>> _culled;
    signals::Signal<> _onScrollComplete;
};

} // namespace controls
