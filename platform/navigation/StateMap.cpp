/*
 * Lends the navigator a pointer to the list of bindings and starts mappings, which carry
 * references to that list and add themselves to it when their sentence is completed.
 */
#include "platform/navigation/StateMap.h"

#include "platform/navigation/StateNavigator.h"

#include <utility>
#include <vector>

namespace navigation {

StateMap::StateMap(inject::Injector& injector, StateNavigator& navigator,
                   std::weak_ptr<gpu::DisplayObjectContainer> gpuRoot,
                   std::weak_ptr<native::DisplayObjectContainer> nativeRoot)
    : _injector(injector), _navigator(navigator),
      _layers(std::move(gpuRoot), std::move(nativeRoot)) {
    _navigator.setBindings(&_bindings);
}

StateMap::~StateMap() {
    _navigator.setBindings(nullptr);
    // Popping from the back fixes the order, newest first, which the vector's own destructor does
    // not promise.
    while (!_bindings.empty()) {
        _bindings.pop_back();
    }
}

PathMapping StateMap::map(std::string_view path) {
    return map({path});
}

PathMapping StateMap::map(std::initializer_list<std::string_view> paths) {
    std::vector<State> states;
    states.reserve(paths.size());
    for (auto path : paths) {
        states.emplace_back(path);
    }
    return PathMapping(MappingTarget{_injector, _layers, _bindings}, std::move(states));
}

} // namespace navigation
