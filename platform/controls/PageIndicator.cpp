/*
 * Keeps one slot per page, each holding both symbols on top of each other, and shows the selection
 * by switching which of the two is visible. Only a new page count makes symbols again; a new
 * direction or gap just moves the existing ones. Taps and calls from code both end in
 * setSelectedIndex, which clamps, compares, updates the symbols and then reports.
 */
#include "platform/controls/PageIndicator.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace controls {

namespace {

gpu::Rectangle boundsInParent(const gpu::DisplayObject& o) {
    return o.transformationMatrix().transformBounds(o.localBounds());
}

// Places a symbol so that its bounds are centred on (cx, cy) of its slot.
void centre(gpu::DisplayObject& symbol, double cx, double cy) {
    // The shift is taken from the bounds' present centre, so the symbol's pivot does not matter
    // and centring it again moves nothing. A symbol at x 0 with bounds 0 to 20 and cx 15 goes to x
    // 5.
    const gpu::Rectangle b = boundsInParent(symbol);
    symbol.setPosition(symbol.x() + cx - (b.x + b.width / 2),
                       symbol.y() + cy - (b.y + b.height / 2));
}

} // namespace

// The first page is shown through rebuild, not setSelectedIndex, so construction reports no
// change.
PageIndicator::PageIndicator(SymbolFactory normalSymbol, SymbolFactory selectedSymbol)
    : _normalSymbol(std::move(normalSymbol)), _selectedSymbol(std::move(selectedSymbol)) {
    onTouch().add(this, &PageIndicator::touch_handler);
    rebuild();
}

void PageIndicator::setPageCount(int count) {
    count = std::max(1, count);
    if (count == _pageCount) {
        return;
    }
    _pageCount = count;
    // The slots must match the new count before the selection is set. Going from 5 pages to 3 with
    // page 4 selected, rebuild shows no page as selected; setSelectedIndex then clamps 4 to 2,
    // shows it and reports.
    rebuild();
    setSelectedIndex(_selectedIndex);
}

void PageIndicator::setSelectedIndex(int index) {
    index = std::clamp(index, 0, _pageCount - 1);
    if (index == _selectedIndex) {
        return;
    }
    _selectedIndex = index;
    showSelection();
    // Dispatched last, so a listener reads the new index and sees the symbols already switched.
    _onChange.dispatch();
}

void PageIndicator::setDirection(Orientation direction) {
    _direction = direction;
    arrange();
}

void PageIndicator::setGap(double gap) {
    _gap = gap;
    arrange();
}

void PageIndicator::rebuild() {
    removeChildren();
    _slots.clear();
    for (int i = 0; i < _pageCount; ++i) {
        auto slot = std::make_shared<gpu::Sprite>();
        for (const SymbolFactory* make : {&_normalSymbol, &_selectedSymbol}) {
            gpu::DisplayObjectPtr symbol = *make ? (*make)() : nullptr;
            // An empty factory or a null symbol still fills its place with an empty sprite,
            // because showSelection relies on children 0 and 1 being there.
            slot->addChild(symbol != nullptr ? symbol : std::make_shared<gpu::Sprite>());
        }
        addChild(slot);
        _slots.push_back(std::move(slot));
    }
    arrange();
    showSelection();
}

void PageIndicator::arrange() {
    // Every slot is as large as the largest symbol, so the symbols line up on their centres.
    double slotWidth = 0;
    double slotHeight = 0;
    for (const auto& slot : _slots) {
        // Hidden symbols are measured too, so a change of selection never moves the slots.
        for (const gpu::DisplayObjectPtr& symbol : slot->children()) {
            const gpu::Rectangle b = boundsInParent(*symbol);
            slotWidth = std::max(slotWidth, b.width);
            slotHeight = std::max(slotHeight, b.height);
        }
    }
    const bool isHorizontal = _direction == Orientation::Horizontal;
    for (size_t i = 0; i < _slots.size(); ++i) {
        // Slots 10 wide with a gap of 4 start at 0, 14 and 28.
        const double offset = double(i) * ((isHorizontal ? slotWidth : slotHeight) + _gap);
        _slots[i]->setPosition(isHorizontal ? offset : 0, isHorizontal ? 0 : offset);
        for (const gpu::DisplayObjectPtr& symbol : _slots[i]->children()) {
            centre(*symbol, slotWidth / 2, slotHeight / 2);
        }
    }
}

void PageIndicator::showSelection() {
    for (size_t i = 0; i < _slots.size(); ++i) {
        const bool isSelected = int(i) == _selectedIndex;
        _slots[i]->getChildAt(0)->setVisible(!isSelected);
        _slots[i]->getChildAt(1)->setVisible(isSelected);
    }
}

// Only the distance along the direction counts. The comparison is strict, so a tap midway between
// two pages goes to the lower one: with centres at 5 and 19, a tap at 12 selects the first.
int PageIndicator::nearestPage(gpu::Point local) const {
    int nearest = _selectedIndex;
    double best = std::numeric_limits<double>::infinity();
    for (size_t i = 0; i < _slots.size(); ++i) {
        const gpu::Rectangle b = boundsInParent(*_slots[i]);
        const double d = _direction == Orientation::Horizontal
                             ? std::abs(local.x - (b.x + b.width / 2))
                             : std::abs(local.y - (b.y + b.height / 2));
        if (d < best) {
            best = d;
            nearest = int(i);
        }
    }
    return nearest;
}

void PageIndicator::touch_handler(const gpu::TouchEvent& event) {
    if (event.phase == gpu::TouchPhase::Began) {
        _isPressed = true;
        return;
    }
    if (event.phase != gpu::TouchPhase::Ended || !_isPressed) {
        return;
    }
    // Cleared before the bounds test, so a release outside also ends the press and a later Ended
    // without its own Began is ignored.
    _isPressed = false;
    const gpu::Point local = globalToLocal(event.stagePoint);
    // A release that slid off the indicator is no tap.
    if (!localBounds().contains(local.x, local.y)) {
        return;
    }
    setSelectedIndex(nearestPage(local));
}

} // namespace controls
