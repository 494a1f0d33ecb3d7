#pragma once
// The special-tool lists of the two characters, which their mediators fill from the special
// item registry: items of two images each, at their own size.
//
// The two lists differ only in their mediators, so each has a type of its own.

#include "app/view/drawer/scrollers/ISimpleScroller.h"
#include "app/view/drawer/scrollers/ItemScroller.h"

#include <string>

namespace app {

class InteractiveScroller : public ItemScroller, public ISimpleScroller {
public:
    using ItemScroller::ItemScroller;

    void add(const std::string& defaultId, const std::string& selectedId) override;
};

class MossaInteractiveScroller : public InteractiveScroller {
public:
    using InteractiveScroller::InteractiveScroller;
};

class TibbetInteractiveScroller : public InteractiveScroller {
public:
    using InteractiveScroller::InteractiveScroller;
};

} // namespace app
