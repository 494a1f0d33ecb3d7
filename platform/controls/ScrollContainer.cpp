/*
 * Keeps one scroll position per axis and turns touches, tweens and direct jumps into moves of a
 * single content sprite inside the view. Position changes go through applyPosition, which places
 * the content and culls the items; changes to the items, view or layout go through validate, which
 * also brings a resting list back inside its ends. A touch passes through touchBegan, touchMoved
 * and release, and release picks the targets that animateTo then tweens to. One motion runs at a
 * time: animateTo, jumpTo and startDrag each kill the current tween first. _isScrolling spans a
 * whole movement, and endScroll turns it into one report.
 */
#include "platform/controls/ScrollContainer.h"

#include "platform/gpu/Quad.h"
#include "platform/tween/Clock.h"

#include <algorithm>
#include <cmath>

namespace controls {

namespace {
// Page arithmetic tolerates the rounding of positions that were set to a page exactly.
constexpr double PAGE_EPSILON = 1e-6;

// Measures the item after its own transformation, as the layout does, so a scaled or rotated item
// counts with the extent it takes up in the content.
Size sizeInParent(const gpu::DisplayObject& item) {
    const gpu::Rectangle b = item.transformationMatrix().transformBounds(item.localBounds());
    return {b.width, b.height};
}
} // namespace

ScrollContainer::ScrollContainer(tween::Clock& clock)
    : _clock(clock), _hitArea(std::make_shared<gpu::Quad>(0, 0)),
      _content(std::make_shared<gpu::Sprite>()) {
    // The invisible area under the items lets the gaps between them take a drag too.
    _hitArea->setAlpha(0);
    addChild(_hitArea);
    addChild(_content);
    onTouch().add(this, &ScrollContainer::touch_handler);
    onAddedToStage().add(this, &ScrollContainer::addedToStage_handler);
    _clock.onFrame.add(this, &ScrollContainer::clock_frame_handler);
}

ScrollContainer::~ScrollContainer() {
    _clock.onFrame.remove(this, &ScrollContainer::clock_frame_handler);
    // The tween's getters, setters and completion callback hold a bare `this`, so the motion must
    // not outlive the container.
    _motion.kill();
}

// ---- items ----

void ScrollContainer::addItem(gpu::DisplayObjectPtr item) {
    addItemAt(std::move(item), numItems());
}

// A null item is ignored. Laying out at once keeps the greatest positions and the culling right
// for a caller that scrolls straight after adding.
void ScrollContainer::addItemAt(gpu::DisplayObjectPtr item, int index) {
    if (item == nullptr) {
        return;
    }
    _content->addChildAt(std::move(item), index);
    validate();
}

gpu::DisplayObjectPtr ScrollContainer::removeItem(const gpu::DisplayObject& item) {
    return removeItemAt(itemIndex(item));
}

gpu::DisplayObjectPtr ScrollContainer::removeItemAt(int index) {
    gpu::DisplayObjectPtr item = _content->removeChildAt(index);
    if (item == nullptr) {
        return nullptr;
    }
    // An item leaves as it came: one this container hid shows again.
    const auto culled =
        std::find_if(_culled.begin(), _culled.end(),
                     [&](const std::weak_ptr<gpu::DisplayObject>& w) { return w.lock() == item; });
    if (culled != _culled.end()) {
        item->setVisible(true);
        _culled.erase(culled);
    }
    // The item is already out of the content here, so the rest close the gap and the position is
    // clamped to the shorter run.
    validate();
    return item;
}

int ScrollContainer::numItems() const {
    return _content->numChildren();
}
gpu::DisplayObjectPtr ScrollContainer::itemAt(int index) const {
    return _content->getChildAt(index);
}
int ScrollContainer::itemIndex(const gpu::DisplayObject& item) const {
    return _content->getChildIndex(item);
}

// ---- view and layout ----

void ScrollContainer::setSize(double width, double height) {
    _viewWidth = std::max(0.0, width);
    _viewHeight = std::max(0.0, height);
    _hitArea->setSize(_viewWidth, _viewHeight);
    // The clip rectangle holds a copy of the view's size, so it is built again here with the
    // setting unchanged.
    setClipContent(_clipsContent);
    validate();
}

void ScrollContainer::setLayout(const LinearLayout& layout) {
    _layout = layout;
    validate();
}

void ScrollContainer::setSnapScrollPositionsToPixels(bool v) {
    // Rounding affects only where the content is placed: a position of 10.4 stays 10.4 while the
    // content sits at -10. That is why placing it again is enough.
    _snapsToPixels = v;
    placeContent();
}

void ScrollContainer::setClipContent(bool v) {
    _clipsContent = v;
    setClipRect(v ? std::optional<gpu::Rectangle>(gpu::Rectangle{0, 0, _viewWidth, _viewHeight})
                  : std::nullopt);
}

void ScrollContainer::setCullItems(bool v) {
    _cullsItems = v;
    // With culling switched off no item counts as out of view, so this pass shows again the ones
    // hidden earlier.
    cull();
}

// The order matters: the items are placed, then their sizes are recorded for the next frame's
// comparison, then the position is clamped against the new content, and culling comes last.
void ScrollContainer::validate() {
    applyLayout(_layout, _content->children(), {_viewWidth, _viewHeight});
    _laidOutSizes.clear();
    for (const gpu::DisplayObjectPtr& item : _content->children()) {
        _laidOutSizes.push_back(sizeInParent(*item));
    }
    // Content that shrank leaves the position past the new end; at rest it comes back at once.
    if (!_isTouching && !_motion.isActive()) {
        // For example, at position 600 in a 400-unit view, content that shrinks from 1000 to 700
        // has a greatest position of 300, so the list moves to 300. The move is not marked as a
        // scroll and reports nothing.
        const double h = std::clamp(_horizontal, 0.0, maxPosition(Axis::Horizontal));
        const double v = std::clamp(_vertical, 0.0, maxPosition(Axis::Vertical));
        applyPosition(h, v, false);
    }
    // Needed even after applyPosition, which returns early when the position is unchanged although
    // the items themselves may have moved.
    cull();
}

void ScrollContainer::clock_frame_handler() {
    if (haveItemsResized()) {
        validate();
    }
}

bool ScrollContainer::haveItemsResized() const {
    const auto& items = _content->children();
    // A different count already means a new layout, and this check also keeps the indexing of
    // _laidOutSizes below within range.
    if (items.size() != _laidOutSizes.size()) {
        return true;
    }
    for (size_t i = 0; i < items.size(); ++i) {
        // Bounds measured at another place differ by rounding alone.
        constexpr double TOLERANCE = 1e-9;
        const Size size = sizeInParent(*items[i]);
        if (std::abs(size.width - _laidOutSizes[i].width) > TOLERANCE ||
            std::abs(size.height - _laidOutSizes[i].height) > TOLERANCE) {
            return true;
        }
    }
    return false;
}

void ScrollContainer::addedToStage_handler() {
    if (_isInitialized) {
        return;
    }
    // Set before initialize runs, so that coming onto the stage again, even from within it, does
    // not run it twice.
    _isInitialized = true;
    initialize();
    validate();
}

// ---- positions and pages ----

double ScrollContainer::maxPosition(Axis axis) const {
    // Measured afresh on each call rather than stored, so it follows items whose size changed
    // since the last layout. Content of 1000 in a view of 400 gives 600; content that fits gives
    // 0.
    const Size content = measureLayout(_layout, _content->children());
    return axis == Axis::Horizontal ? std::max(0.0, content.width - _viewWidth)
                                    : std::max(0.0, content.height - _viewHeight);
}

double ScrollContainer::maxHorizontalScrollPosition() const {
    return maxPosition(Axis::Horizontal);
}
double ScrollContainer::maxVerticalScrollPosition() const {
    return maxPosition(Axis::Vertical);
}

int ScrollContainer::pageCount(Axis axis) const {
    const double page = pageSize(axis);
    if (page <= 0) {
        return 1;
    }
    return 1 + int(std::ceil(maxPosition(axis) / page - PAGE_EPSILON));
}

int ScrollContainer::pageIndex(Axis axis) const {
    const double page = pageSize(axis);
    if (page <= 0) {
        return 0;
    }
    // The clamp matters while the list is stretched past an end: at -250 with pages of 400, -0.625
    // rounds to -1 and is reported as page 0.
    return std::clamp(int(std::round(position(axis) / page)), 0, pageCount(axis) - 1);
}

int ScrollContainer::horizontalPageIndex() const {
    return pageIndex(Axis::Horizontal);
}
int ScrollContainer::verticalPageIndex() const {
    return pageIndex(Axis::Vertical);
}
int ScrollContainer::horizontalPageCount() const {
    return pageCount(Axis::Horizontal);
}
int ScrollContainer::verticalPageCount() const {
    return pageCount(Axis::Vertical);
}

bool ScrollContainer::canScroll(Axis axis) const {
    const ScrollPolicy policy = axis == Axis::Horizontal ? _horizontalPolicy : _verticalPolicy;
    return policy == ScrollPolicy::On || (policy == ScrollPolicy::Auto && maxPosition(axis) > 0);
}

void ScrollContainer::setHorizontalScrollPosition(double v) {
    jumpTo(std::clamp(v, 0.0, maxPosition(Axis::Horizontal)), _vertical);
}

void ScrollContainer::setVerticalScrollPosition(double v) {
    jumpTo(_horizontal, std::clamp(v, 0.0, maxPosition(Axis::Vertical)));
}

void ScrollContainer::scrollToPosition(double horizontal, double vertical, double seconds,
                                       tween::EaseFn ease) {
    // std::clamp would let NaN through and it would then stick in the position, so a value that is
    // not finite counts as 0, infinity included.
    horizontal = std::clamp(std::isfinite(horizontal) ? horizontal : 0.0, 0.0,
                            maxPosition(Axis::Horizontal));
    vertical =
        std::clamp(std::isfinite(vertical) ? vertical : 0.0, 0.0, maxPosition(Axis::Vertical));
    // Written as a negation so that NaN seconds jump too, as zero and negative times do.
    if (!(seconds > 0)) {
        jumpTo(horizontal, vertical);
        return;
    }
    // The animation takes over from a finger that holds the list.
    _isDragging = false;
    // _isTouching stays set, so the finger can take the list back through touchMoved while it is
    // still down.
    animateTo(horizontal, vertical, seconds, ease);
}

void ScrollContainer::scrollToPageIndex(int horizontal, int vertical, double seconds,
                                        tween::EaseFn ease) {
    // An index beyond the last page ends at the greatest position: page 7 of 400 units asks for
    // 2800 and is clamped by scrollToPosition.
    scrollToPosition(horizontal * _viewWidth, vertical * _viewHeight, seconds, ease);
}

// ---- movement ----

void ScrollContainer::animateTo(double horizontal, double vertical, double seconds,
                                tween::EaseFn ease, std::function<void()> then) {
    stopMotion();
    const gpu::DisplayObjectPtr self = weak_from_this().lock();
    // Nothing to animate, or no shared owner to give the tween as its target: the position is set
    // directly. If it already matches, applyPosition marks no scroll, so endScroll reports only a
    // movement that was under way before.
    if ((horizontal == _horizontal && vertical == _vertical) || self == nullptr) {
        applyPosition(horizontal, vertical, true);
        endScroll();
        return;
    }
    std::vector<tween::Prop> props;
    // Each setter writes its own axis and passes on the other's current value, so the two can run
    // in one tween without undoing each other.
    props.push_back({"scrollHorizontal", [this] { return _horizontal; },
                     [this](double h) { applyPosition(h, _vertical, true); }, horizontal});
    props.push_back({"scrollVertical", [this] { return _vertical; },
                     [this](double v) { applyPosition(_horizontal, v, true); }, vertical});
    tween::TweenOptions options;
    options.ease = ease;
    // A given `then` replaces endScroll, which keeps _isScrolling set between the two legs of a
    // throw past an end, so that they report once.
    options.onComplete = then ? std::move(then) : [this] { endScroll(); };
    _motion = _clock.tweens().to(self, seconds, std::move(props), std::move(options));
}

// Moves without starting a scroll, but ends one in progress. With a finger at 120 holding the
// list, a jump to 300 makes 120 the new origin and 300 the new start, so a move to 110 gives 310.
// Such a jump ends the drag's scroll as well, and the next move that changes the position begins
// another.
void ScrollContainer::jumpTo(double horizontal, double vertical) {
    stopMotion();
    applyPosition(horizontal, vertical, false);
    if (_isDragging) {
        // A finger that holds the list goes on from the new place.
        _dragOrigin = _lastTouch;
        _dragStartHorizontal = _horizontal;
        _dragStartVertical = _vertical;
    }
    endScroll();
}

void ScrollContainer::stopMotion() {
    _motion.kill();
}

void ScrollContainer::endScroll() {
    if (!_isScrolling) {
        return;
    }
    // Cleared before the dispatch, so a listener that jumps does not cause a second report, and
    // one that starts a new scroll does not have its flag wiped.
    _isScrolling = false;
    // A listener may drop the last other owner of the container.
    const gpu::DisplayObjectPtr held = weak_from_this().lock();
    _onScrollComplete.dispatch();
}

// Does not clamp: drags and throws past an end pass positions outside the range on purpose, and
// the callers do the limiting. The early return is what keeps a movement that changes nothing from
// counting as a scroll. Once set, _isScrolling stays set until endScroll, whatever later calls
// pass.
void ScrollContainer::applyPosition(double horizontal, double vertical, bool isScroll) {
    if (horizontal == _horizontal && vertical == _vertical) {
        return;
    }
    _horizontal = horizontal;
    _vertical = vertical;
    _isScrolling = _isScrolling || isScroll;
    placeContent();
    cull();
}

void ScrollContainer::placeContent() {
    const double h = _snapsToPixels ? std::round(_horizontal) : _horizontal;
    const double v = _snapsToPixels ? std::round(_vertical) : _vertical;
    // The content moves against the position: scrolling to 150 puts it at -150.
    _content->setPosition(-h, -v);
}

// _culled records only items that were visible when this method hid them, so an item its owner had
// hidden is never shown from here. Bounds are taken through the item's and then the content's
// transformation, so the place judged is the one drawn, pixel rounding included.
void ScrollContainer::cull() {
    const gpu::Rectangle view{0, 0, _viewWidth, _viewHeight};
    const gpu::Matrix& toView = _content->transformationMatrix();
    for (const gpu::DisplayObjectPtr& item : _content->children()) {
        const auto mark = std::find_if(
            _culled.begin(), _culled.end(),
            [&](const std::weak_ptr<gpu::DisplayObject>& w) { return w.lock() == item; });
        const bool isCulled = mark != _culled.end();
        const gpu::Rectangle bounds = toView.transformBounds(
            item->transformationMatrix().transformBounds(item->localBounds()));
        const bool isOut = _cullsItems && bounds.intersection(view).isEmpty();
        if (isOut && !isCulled && item->visible()) {
            item->setVisible(false);
            _culled.push_back(item);
        } else if (!isOut && isCulled) {
            item->setVisible(true);
            _culled.erase(mark);
        }
    }
    // The references are weak so that this list keeps no item alive; entries of destroyed items
    // are dropped here.
    std::erase_if(_culled, [](const std::weak_ptr<gpu::DisplayObject>& w) { return w.expired(); });
}

// ---- touches ----

void ScrollContainer::touch_handler(const gpu::TouchEvent& event) {
    // Points are taken in the container's coordinates, not the content's, which move under the
    // finger as the list scrolls.
    const gpu::Point local = globalToLocal(event.stagePoint);
    switch (event.phase) {
    case gpu::TouchPhase::Began:
        touchBegan(local);
        return;
    case gpu::TouchPhase::Moved:
        touchMoved(local);
        return;
    case gpu::TouchPhase::Ended:
        if (!_isTouching) {
            return;
        }
        // The lifting point counts as a last move, so it can still shift the list, or even start
        // the drag that is released just below.
        touchMoved(local);
        _isTouching = false;
        if (_isDragging) {
            _isDragging = false;
            release();
        }
        return;
    }
}

void ScrollContainer::touchBegan(gpu::Point local) {
    _isTouching = true;
    _isDragging = false;
    // Only a new press clears this flag, so interceptsTouch still answers true after the finger of
    // a drag has lifted.
    _isTouchTaken = false;
    _lastTouch = local;
    _dragOrigin = local;
    _velocity.reset();
    if (_motion.isActive()) {
        // A moving list stops under the finger, and the press belongs to the list.
        startDrag(local);
    }
}

// Both start positions are stored as the finger's pull, not as the list's place. Caught at -33,
// the list has a pull of -100; a finger that then goes back 10 makes it -90, which puts the list
// at -29.7 without a jump.
void ScrollContainer::startDrag(gpu::Point local) {
    // The finger takes over from an animation that was started while it held the list.
    stopMotion();
    _isDragging = true;
    _isTouchTaken = true;
    _dragOrigin = local;
    // A list stopped while stretched past an end goes on from where it is: the finger holds
    // the place it would have pulled the list to.
    _dragStartHorizontal = unstretched(Axis::Horizontal, _horizontal);
    _dragStartVertical = unstretched(Axis::Vertical, _vertical);
    // The samples are list positions, not finger points, so a positive speed means a growing
    // position, and the drag past an end is measured at its reduced pace. This first one gives the
    // next move something to be compared with.
    _velocity.add(_clock.now(), {_horizontal, _vertical});
}

// With a greatest position of 600, a pull of 700 puts the list at 633 and a pull of -100 at -33.
// unstretched must stay the exact inverse, or a list caught past its end would jump.
double ScrollContainer::stretched(Axis axis, double raw) const {
    const double max = maxPosition(axis);
    if (raw < 0) {
        return raw * ELASTICITY;
    }
    return raw > max ? max + (raw - max) * ELASTICITY : raw;
}

double ScrollContainer::unstretched(Axis axis, double position) const {
    const double max = maxPosition(axis);
    if (position < 0) {
        return position / ELASTICITY;
    }
    return position > max ? max + (position - max) / ELASTICITY : position;
}

void ScrollContainer::touchMoved(gpu::Point local) {
    if (!_isTouching) {
        return;
    }
    _lastTouch = local;
    const double dx = local.x - _dragOrigin.x;
    const double dy = local.y - _dragOrigin.y;
    if (!_isDragging) {
        const bool isHorizontalDrag =
            canScroll(Axis::Horizontal) && std::abs(dx) >= _minimumDragDistance;
        const bool isVerticalDrag =
            canScroll(Axis::Vertical) && std::abs(dy) >= _minimumDragDistance;
        if (isHorizontalDrag || isVerticalDrag) {
            startDrag(local); // from here, so the list does not jump by the threshold
        }
        // The move that starts the drag shifts nothing itself; the list follows from the next one.
        return;
    }
    const auto follow = [&](Axis axis, double start, double delta) {
        if (!canScroll(axis)) {
            return position(axis);
        }
        // Past either end the list follows the finger only partly.
        return stretched(axis, start - delta);
    };
    // Once a drag has begun, every axis that can scroll follows, not just the one that passed the
    // threshold. The delta is subtracted because a finger moving up or left goes further into the
    // content.
    applyPosition(follow(Axis::Horizontal, _dragStartHorizontal, dx),
                  follow(Axis::Vertical, _dragStartVertical, dy), true);
    _velocity.add(_clock.now(), {_horizontal, _vertical});
}

void ScrollContainer::release() {
    const gpu::Point speed = _velocity.velocity();
    // Shared by both axes: if either is past an end, the release is a bounce and neither axis is
    // thrown past its end.
    bool isBounce = false;
    const double h = releaseTarget(Axis::Horizontal, speed.x, isBounce);
    const double v = releaseTarget(Axis::Vertical, speed.y, isBounce);
    const double seconds = _snapToPages ? PAGE_THROW_DURATION
                           : isBounce   ? BOUNCE_DURATION
                                        : THROW_DURATION;
    if (_throwsPastEnds && !_snapToPages && !isBounce) {
        const double turnH = throwTurn(Axis::Horizontal, speed.x, h);
        const double turnV = throwTurn(Axis::Vertical, speed.y, v);
        if (turnH != h || turnV != v) {
            // The first leg runs to the turning point, and its completion starts the second, which
            // springs back to the real targets and ends the scroll.
            animateTo(turnH, turnV, THROW_DURATION, tween::Ease::quadOut,
                      [this, h, v] { animateTo(h, v, BOUNCE_DURATION, tween::Ease::quadOut); });
            return;
        }
    }
    animateTo(h, v, seconds, tween::Ease::quadOut);
}

// From 500 at speed 1000, with an end at 600, the free throw would reach 500 + 1000 * 0.5 / 2 =
// 750. The excess of 150 is cut to 49.5, so the list turns at 649.5. At speed 3000 the excess is
// 650 and its share of 214.5 is capped at a quarter of a 400-unit view, so it turns at 700.
double ScrollContainer::throwTurn(Axis axis, double speed, double target) const {
    if (!canScroll(axis) || std::abs(speed) < MINIMUM_THROW_VELOCITY) {
        return target;
    }
    const double unbounded = position(axis) + speed * THROW_DURATION / 2;
    const double excess = unbounded - target;
    // The exact comparison works because releaseTarget computes an unclamped throw with the same
    // expression; a difference means that the end cut it short.
    if (excess == 0) {
        return target;
    }
    const double overshoot =
        std::min(std::abs(excess) * ELASTICITY, pageSize(axis) * MAXIMUM_THROW_OVERSHOOT);
    return target + (excess > 0 ? overshoot : -overshoot);
}

double ScrollContainer::releaseTarget(Axis axis, double speed, bool& isBounce) const {
    const double now = position(axis);
    if (!canScroll(axis)) {
        return now;
    }
    const double max = maxPosition(axis);
    if (_snapToPages && pageSize(axis) > 0) {
        const double page = now / pageSize(axis);
        // A flick goes on to the next page in its direction; a slow release to the nearest.
        double index = std::round(page);
        if (std::abs(speed) >= MINIMUM_PAGE_THROW_VELOCITY) {
            // At 500 with pages of 400 the list is on page 1.25: a forward flick gives 2, a
            // backward one 1. The epsilon keeps a list resting on a page, give or take rounding,
            // from being sent one further.
            index = speed > 0 ? std::ceil(page - PAGE_EPSILON) : std::floor(page + PAGE_EPSILON);
        }
        index = std::clamp(index, 0.0, double(pageCount(axis) - 1));
        // The last page may be a partial one: page 2 would start at 800, but a greatest position
        // of 600 is where it settles.
        return std::min(index * pageSize(axis), max);
    }
    // Past an end the speed no longer matters, and the list goes back to that end even when
    // flicked further out.
    if (now < 0 || now > max) {
        isBounce = true;
        return std::clamp(now, 0.0, max);
    }
    // A slow release rests where it is; animateTo then finds nothing to move and ends the scroll
    // at once.
    if (std::abs(speed) < MINIMUM_THROW_VELOCITY) {
        return now;
    }
    // A quadratic ease-out leaves at twice its average speed, so the throw goes on at the
    // finger's speed and slows to rest.
    return std::clamp(now + speed * THROW_DURATION / 2, 0.0, max);
}

} // namespace controls
