#pragma once
// A row (or column) of page symbols under a paged list: the selected page shows the selected
// symbol, every other page the normal one. A tap on the indicator selects the page of the
// symbol nearest to it. Every change of the selection, by a tap or by `setSelectedIndex`, is
// reported once on onChange; setting the page already selected reports nothing, so an owner can
// follow its list and the list the indicator without the two chasing each other.
//
// The symbols are made by the owner's factories, one pair per page, each centred in a slot as
// large as the larger of the two; the slots start at the indicator's origin.

#include "platform/controls/LinearLayout.h"
#include "platform/gpu/Sprite.h"

#include <functional>

namespace controls {

class PageIndicator : public gpu::Sprite {
public:
    using SymbolFactory = std::function<gpu::DisplayObjectPtr()>;

    PageIndicator(SymbolFactory normalSymbol, SymbolFactory selectedSymbol);

    int pageCount() const { return _pageCount; }
    // At least 1; the selection is kept inside the new range (a change then reports).
    void setPageCount(int count);
    int selectedIndex() const { return _selectedIndex; }
    // Clamped to the pages.
    void setSelectedIndex(int index);
    Orientation direction() const { return _direction; }
    void setDirection(Orientation direction);
    double gap() const { return _gap; }
    void setGap(double gap);

    signals::Signal<>& onChange() { return _onChange; }

private:
    void touch_handler(const gpu::TouchEvent& event);
    void rebuild();
    void arrange();
    void showSelection();
    int nearestPage(gpu::Point local) const;

    SymbolFactory _normalSymbol;
    SymbolFactory _selectedSymbol;
    int _pageCount = 1;
    int _selectedIndex = 0;
    Orientation _direction = Orientation::Horizontal;
    double _gap = 0;
    bool _isPressed = false;
    // Per page: its slot, holding the normal symbol (child 0) and the selected one (child 1).
    std::vector<std::shared_ptr<gpu::Sprite>> _slots;
    signals::Signal<> _onChange;
};

} // namespace controls
