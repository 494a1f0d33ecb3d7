/*
 * Keeps the running mediators in one list, in the order started, and finds them by the view's
 * address with a linear search.
 */
#include "platform/inject/MediatorMap.h"

#include <algorithm>
#include <utility>

namespace inject {

MediatorMap::MediatorMap(Injector& injector) : _injector(injector) {}

MediatorMap::~MediatorMap() {
    while (!_mediated.empty()) {
        stop(_mediated.back().view);
    }
}

void MediatorMap::start(const void* view, std::unique_ptr<Mediator> mediator) {
    // This reference stays good when the list regrows during `initialize`, since the mediator
    // itself lives on the heap.
    Mediator& started = *mediator;
    // Held before `initialize`, which may mediate child views or ask for this one again.
    _mediated.push_back(Mediated{view, std::move(mediator)});
    started.initialize();
}

bool MediatorMap::stop(const void* view) {
    auto found = std::find_if(_mediated.begin(), _mediated.end(),
                              [&](const Mediated& m) { return m.view == view; });
    if (found == _mediated.end()) {
        return false;
    }
    // Taken out of the list before `destroy` runs: a call back into the map then no longer finds
    // this view.
    std::unique_ptr<Mediator> mediator = std::move(found->mediator);
    _mediated.erase(found);
    mediator->destroy();
    return true;
}

Mediator* MediatorMap::findOrNull(const void* view) const {
    auto found = std::find_if(_mediated.begin(), _mediated.end(),
                              [&](const Mediated& m) { return m.view == view; });
    return found == _mediated.end() ? nullptr : found->mediator.get();
}

} // namespace inject
