/*
 * Moves the drawer between its closed and open positions and decides which item list it shows.
 * Requests to open, close or change list end in moveTo, which keeps a single current movement in
 * _movement; while the tools drawer's slide holds movements, that one waits and starts on release.
 * Choosing another list while open closes the drawer silently, swaps the list out of sight and
 * opens again, with _reopenScroller naming the list to come. init must run after gfx is set and
 * before the arrows, lists or theme can do anything.
 */
#include "app/view/drawer/lower/LowerDrawer.h"

#include "app/view/components/CrossFaderVisual.h"
#include "app/view/drawer/lower/ArrowBtn.h"
#include "app/view/drawer/lower/BgLayer.h"
#include "app/view/drawer/lower/Handles.h"
#include "app/view/drawer/scrollers/ArtScroller.h"
#include "app/view/drawer/scrollers/BrushScroller.h"
#include "app/view/drawer/scrollers/BucketScroller.h"
#include "app/view/drawer/scrollers/InteractiveScroller.h"
#include "app/view/drawer/scrollers/StickerScroller.h"
#include "framework/basis/Log.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Timeline.h"

#include <utility>

namespace app {

LowerDrawer::LowerDrawer(gestures::GestureManager& gestures, tween::Clock& clock)
    : _gestures(gestures), _clock(clock) {}

LowerDrawer::~LowerDrawer() {
    _move.kill();
    // The timeout captures `this` and has no link to the drawer's lifetime, so it is cancelled by
    // hand.
    cancelDelayedClose();
}

void LowerDrawer::init(const native::Rectangle& area) {
    // _bg doubles as the sign that the drawer is built. It stays null when the assets are missing,
    // so init can be called again once they are set.
    if (_bg != nullptr) {
        return;
    }
    if (gfx == nullptr) {
        framework::log().error("LowerDrawer: init without texture assets");
        return;
    }
    addChild(std::make_shared<lower::Handles>(*gfx, WIDTH, area.height));
    auto pink = std::make_shared<lower::BgLayer>(*gfx, WIDTH, area.height, PINK_LINE, PINK_FILL_1,
                                                 PINK_FILL_2);
    auto blue = std::make_shared<lower::BgLayer>(*gfx, WIDTH, area.height, BLUE_LINE, BLUE_FILL_1,
                                                 BLUE_FILL_2);
    _bg = std::make_shared<components::CrossFaderVisual>(_clock.tweens(), pink, blue);
    // Puts the band's right edge on the drawer's origin, so the band lies at negative x like the
    // rest of the drawer.
    _bg->setPivot(_bg->localBounds().right(), 0);
    addChild(_bg);
    // The arrows come first because they fix the area into which addScrollers places the lists.
    addArrows(area.height);
    addScrollers();
    changeScroller(_brushScroller);
}

void LowerDrawer::addArrows(double height) {
    _upArrowBtn = std::make_shared<lower::ArrowBtn>(_gestures, _clock.tweens(), *gfx, PINK_LINE,
                                                    PINK_FILL_1, BLUE_LINE, BLUE_FILL_1, 5);
    const gpu::Rectangle up = _upArrowBtn->localBounds();
    _upArrowBtn->setPivot(up.right(), up.y);
    addChild(_upArrowBtn);

    // The half turn flips the shadow as well; the negated offset brings it back to the side it has
    // on the upper arrow.
    _downArrowBtn = std::make_shared<lower::ArrowBtn>(_gestures, _clock.tweens(), *gfx, PINK_LINE,
                                                      PINK_FILL_1, BLUE_LINE, BLUE_FILL_1, -5);
    const gpu::Rectangle down = _downArrowBtn->localBounds();
    _downArrowBtn->setRotation(180);
    // This is the bottom-left corner of the art, which the half turn makes the top-right one. The
    // y set below is therefore the button's top: 768 - 130 = 638 in a drawer 768 high.
    _downArrowBtn->setPivot(down.x, down.bottom());
    _downArrowBtn->setY(height - down.height);
    addChild(_downArrowBtn);

    _connections +=
        _upArrowBtn->onTrigger().connect({this, 0}, [this](auto&) { upArrow_trigger_handler(); });
    _connections += _downArrowBtn->onTrigger().connect(
        {this, 1}, [this](auto&) { downArrow_trigger_handler(); });

    // The lists lie between the arrows, 10 units in from the arrows' sides.
    const gpu::Rectangle upOnDrawer = _upArrowBtn->getBounds(this);
    // For buttons 360 by 130 and a height of 768 this gives x -350, y 130, width 340 and height
    // 508.
    _scrollerDimentions = {upOnDrawer.x + 10, upOnDrawer.bottom(), upOnDrawer.width - 20,
                           height - 2 * upOnDrawer.height};
}

void LowerDrawer::addScrollers() {
    _artScroller = std::make_shared<ArtScroller>(*gfx, _clock, _gestures);
    _brushScroller = std::make_shared<BrushScroller>(*gfx, _clock, _gestures);
    _bucketScroller = std::make_shared<BucketScroller>(*gfx, _clock, _gestures);
    _stickersMossaScroller = std::make_shared<MossaStickerScroller>(*gfx, _clock, _gestures);
    _stickersTibbetScroller = std::make_shared<TibbetStickerScroller>(*gfx, _clock, _gestures);
    _interactiveMossaScroller = std::make_shared<MossaInteractiveScroller>(*gfx, _clock, _gestures);
    _interactiveTibbetScroller =
        std::make_shared<TibbetInteractiveScroller>(*gfx, _clock, _gestures);
    addScroller(_artScroller, true);
    addScroller(_brushScroller, false);
    addScroller(_bucketScroller, false);
    addScroller(_stickersMossaScroller, false);
    addScroller(_stickersTibbetScroller, false);
    addScroller(_interactiveMossaScroller, false);
    addScroller(_interactiveTibbetScroller, false);
}

void LowerDrawer::addScroller(const std::shared_ptr<ItemScroller>& scroller, bool isArt) {
    scroller->setPosition(_scrollerDimentions.x, _scrollerDimentions.y);
    scroller->setSize(_scrollerDimentions.width, _scrollerDimentions.height);
    // Lists start hidden; changeScroller shows one at a time.
    scroller->setVisible(false);
    addChild(scroller);
    if (isArt) {
        _connections += scroller->onItemSelected().connect(
            {this, 0}, [this](ItemScroller&, int) { artScroller_itemSelected_handler(); });
        return;
    }
    _connections += scroller->onItemSelected().connect(
        {this, 0}, [this](ItemScroller&, int) { standardScroller_itemSelected_handler(); });
}

// ---- movement ----

void LowerDrawer::setDrawerX(double value) {
    // Listeners are told before the drawer moves: they get the new value, while x() still gives
    // the old one.
    onSetX.dispatch(value);
    setX(value);
}

void LowerDrawer::open() {
    if (_isOpen || _isLeaving) {
        return;
    }
    // Opening overrides whatever was planned: a delayed close and a silent close's pending list
    // are both dropped.
    cancelDelayedClose();
    _reopenScroller = nullptr;
    moveTo({OPEN_X, OPEN_TIME, OPEN_DELAY, [this] { onOpenComplete.dispatch(); }});
    // _isOpen records what was last asked for, not where the drawer is: it turns true as the
    // movement is set up, and onOpenComplete tells of the arrival.
    _isOpen = true;
    onOpen.dispatch();
}

void LowerDrawer::close(double delayMs) {
    if (!_isOpen) {
        // The drawer counts as closed during a silent close, so that case is caught here. A
        // delayed close does not touch it.
        if (delayMs <= 0 && _reopenScroller != nullptr) {
            closeSilentCloseForGood();
        }
        return;
    }
    // A newer request replaces the one counting down, so after several choices the delay runs from
    // the last.
    cancelDelayedClose();
    if (delayMs > 0) {
        _closeDelayId = _clock.setTimeout(delayMs, [this] {
            _closeDelayId = {};
            close();
        });
        return;
    }
    closeInternal([this] { onCloseComplete.dispatch(); });
    onClose.dispatch();
}

void LowerDrawer::closeToLeave() {
    // Set before closing, so that a list chosen on the way out is swapped in but cannot open the
    // drawer again.
    _isLeaving = true;
    close();
}

// A silent close is on its way to opening again with another list; a close asked for now (a
// stroke on the canvas) keeps it shut, with the new list, and brings the canvas back.
void LowerDrawer::closeSilentCloseForGood() {
    // The pending list moves into the callback: the new movement discards the silent one, whose
    // end would have reopened the drawer.
    std::shared_ptr<ItemScroller> scroller = std::exchange(_reopenScroller, nullptr);
    closeInternal([this, scroller] {
        changeScroller(scroller);
        onCloseComplete.dispatch();
    });
    onClose.dispatch();
}

// Sends no signals itself, which is what makes a silent close silent; close and
// closeSilentCloseForGood dispatch their own.
void LowerDrawer::closeInternal(std::function<void()> onComplete) {
    _isOpen = false;
    moveTo({CLOSED_X, CLOSE_TIME, 0, std::move(onComplete)});
}

void LowerDrawer::toggle() {
    // Ignored while a movement is running. A held movement does not count as running, so a toggle
    // can still replace it.
    if (_isMoving) {
        return;
    }
    if (_isOpen) {
        close();
    } else {
        open();
    }
}

// The newest movement wins: the one before is dropped along with its completion callback, so that
// callback never runs.
void LowerDrawer::moveTo(Movement movement) {
    stopMovement();
    _movement = std::move(movement);
    if (!_isSliding) {
        startMovement();
    }
}

// Needs _movement to be set. The tween starts from the present x, so a movement that was
// interrupted carries on from where the drawer stands, and one that was held counts its delay
// again.
void LowerDrawer::startMovement() {
    const Movement& movement = *_movement;
    const tween::Target self(static_cast<const gpu::DisplayObject*>(this), weak_from_this());
    tween::TweenOptions options;
    options.delay = movement.delay;
    options.ease = &tween::Ease::backOut;
    // The tween's target is the drawer itself, so its calls never outlive it.
    const unsigned serial = ++_moveSerial;
    options.onStart = [this] { _isMoving = true; };
    options.onComplete = [this, serial] {
        // Only the drawer's present movement ends with its call.
        if (serial != _moveSerial) {
            return;
        }
        _isMoving = false;
        // Emptied before the callback runs, because the callback may start the next movement (a
        // silent close opens again) and clearing afterwards would erase it.
        std::optional<Movement> done = std::exchange(_movement, std::nullopt);
        if (done && done->onComplete) {
            done->onComplete();
        }
    };
    _move = _clock.tweens().to(
        self, movement.time,
        {{"x", [this] { return x(); }, [this](double v) { setDrawerX(v); }, movement.x}},
        std::move(options));
}

void LowerDrawer::stopMovement() {
    _move.kill();
    _move = {};
    _movement.reset();
    _isMoving = false;
}

void LowerDrawer::holdMovements(bool isLeaving) {
    // Taken even when movements are already held: an outro during the slide in changes only this
    // flag.
    _isLeaving = isLeaving;
    if (_isSliding) {
        return;
    }
    _isSliding = true;
    // A movement under way would be taken over by the slide and never end: it waits instead.
    _move.kill();
    _move = {};
    _isMoving = false;
}

void LowerDrawer::releaseMovements() {
    if (!_isSliding) {
        return;
    }
    _isSliding = false;
    if (_movement) {
        startMovement();
    }
}

void LowerDrawer::cancelDelayedClose() {
    if (_closeDelayId) {
        _clock.cancel(_closeDelayId);
        _closeDelayId = {};
    }
}

// ---- lists ----

void LowerDrawer::showScroller(const std::shared_ptr<ItemScroller>& scroller) {
    if (_isOpen) {
        if (scroller == _activeScroller) {
            return;
        }
        cancelDelayedClose();
        _reopenScroller = scroller;
        closeInternal([this] {
            if (std::shared_ptr<ItemScroller> next = std::exchange(_reopenScroller, nullptr)) {
                showScroller(next);
            }
        });
        return;
    }
    _reopenScroller = nullptr;
    changeScroller(scroller);
    // Until the intro is over a choice only swaps the list; the intro does its own opening and
    // closing.
    if (_introComplete) {
        open();
    }
}

// Swaps in place without moving the drawer. Null or the list already shown changes nothing, so
// once init has set a list, _activeScroller is never null again.
void LowerDrawer::changeScroller(const std::shared_ptr<ItemScroller>& scroller) {
    if (scroller == nullptr || scroller == _activeScroller) {
        return;
    }
    if (_activeScroller != nullptr) {
        _activeScroller->setVisible(false);
    }
    _activeScroller = scroller;
    _activeScroller->setVisible(true);
}

void LowerDrawer::showArtSet() {
    showScroller(_artScroller);
}
void LowerDrawer::showBrushSet() {
    showScroller(_brushScroller);
}
void LowerDrawer::showBucketSet() {
    showScroller(_bucketScroller);
}
void LowerDrawer::showStickersMossaSet() {
    showScroller(_stickersMossaScroller);
}
void LowerDrawer::showStickersTibbetSet() {
    showScroller(_stickersTibbetScroller);
}
void LowerDrawer::showInteractiveMossaSet() {
    showScroller(_interactiveMossaScroller);
}
void LowerDrawer::showInteractiveTibbetSet() {
    showScroller(_interactiveTibbetScroller);
}

void LowerDrawer::standardScroller_itemSelected_handler() {
    // The intro selects the first item itself, and that must not start a close.
    if (_introComplete) {
        close(ITEM_CLOSE_DELAY_MS);
    }
}

void LowerDrawer::artScroller_itemSelected_handler() {
    close(ART_CLOSE_DELAY_MS);
}

void LowerDrawer::upArrow_trigger_handler() {
    // _activeScroller needs no check, as the arrows are made in init, which ends by setting it. At
    // the top a press does nothing.
    const double position = _activeScroller->verticalScrollPosition();
    if (position > 0) {
        _activeScroller->scrollToPosition(0, position - ARROW_SCROLL_AMOUNT, ARROW_SCROLL_TIME);
    }
}

void LowerDrawer::downArrow_trigger_handler() {
    const double position = _activeScroller->verticalScrollPosition();
    if (position < _activeScroller->maxVerticalScrollPosition()) {
        _activeScroller->scrollToPosition(0, position + ARROW_SCROLL_AMOUNT, ARROW_SCROLL_TIME);
    }
}

// ---- intro and theme ----

void LowerDrawer::intro(double delay, std::function<void()> onComplete) {
    // Unbuilt, there is nothing to show; whoever waits for the intro must not wait for ever.
    if (_activeScroller == nullptr) {
        if (onComplete) {
            onComplete();
        }
        return;
    }
    _introComplete = false;
    _activeScroller->setTouchable(false);
    // Starts at the bottom so that the intro can scroll the list back to its top.
    _activeScroller->setVerticalScrollPosition(_activeScroller->maxVerticalScrollPosition());
    // Ours, so its calls may use `this`: dropping the drawer drops the timeline. It moves no
    // property, so nothing the drawer does to its x touches it.
    _introTimeline =
        std::make_unique<tween::Timeline>(_clock.tweens(), tween::TimelineOptions{delay});
    // Positions count from the end of the delay. Each step looks up _activeScroller when it runs,
    // so it acts on the list shown at that moment.
    _introTimeline->call([this] { open(); }, INTRO_OPEN_AT);
    _introTimeline->call(
        [this] {
            _activeScroller->scrollToPosition(0, 0, INTRO_SCROLL_TIME, &tween::Ease::backOut);
        },
        INTRO_SCROLL_AT);
    _introTimeline->call(
        [this] {
            _activeScroller->setTouchable(true);
            // Selected while the intro still runs, so the choice closes nothing.
            _activeScroller->setSelectedIndex(0);
            _introComplete = true;
        },
        INTRO_SELECT_AT);
    _introTimeline->call(
        [this, onComplete = std::move(onComplete)] {
            // The callback goes out as the close begins, not when the drawer is shut.
            close();
            if (onComplete) {
                onComplete();
            }
        },
        INTRO_CLOSE_AT);
}

void LowerDrawer::goPink(double time) {
    if (_bg == nullptr) {
        return;
    }
    _bg->showFrame1(time);
    _upArrowBtn->showFrame1(time);
    _downArrowBtn->showFrame1(time);
    // The sticker lists differ by character, so the visible one is exchanged on the spot, even
    // with the drawer open. Other lists stay.
    if (_activeScroller == _stickersTibbetScroller) {
        changeScroller(_stickersMossaScroller);
    }
}

void LowerDrawer::goBlue(double time) {
    // Before init there is nothing to colour, and the request is not kept for later.
    if (_bg == nullptr) {
        return;
    }
    _bg->showFrame2(time);
    _upArrowBtn->showFrame2(time);
    _downArrowBtn->showFrame2(time);
    if (_activeScroller == _stickersMossaScroller) {
        changeScroller(_stickersTibbetScroller);
    }
}

} // namespace app
