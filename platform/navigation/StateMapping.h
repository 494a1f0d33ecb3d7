#pragma once
// The sentences in which the state map is filled, one mapping each:
//
//     stateMap.map("/bg/").toView<Background>().withMediator<BackgroundMediator>().initialize();
//     stateMap.map({"/bg/home_screen/", "/bg/main_screen/"}).withResponders<AssetGuardResponder>();
//     stateMap.map("/modal/bg/settings/").toView<SettingsModal>().withMediator<SettingsModalMediator>().asDynamic();
//
// A mapping counts from `withMediator` or `withResponders`; its place in the order of mappings
// sets the stacking of its view within its layer.

#include "platform/inject/Injector.h"
#include "platform/navigation/ResponderBinding.h"
#include "platform/navigation/State.h"
#include "platform/navigation/StateBinding.h"
#include "platform/navigation/ViewBinding.h"
#include "platform/navigation/ViewLayers.h"

#include <memory>
#include <utility>
#include <vector>

namespace navigation {

// A mapping made: it may be marked dynamic and have its objects made at once.
class StateMapping {
public:
    explicit StateMapping(StateBinding& binding) : _binding(binding) {}

    // The mapped paths are modal states, laid over the base state.
    StateMapping& asDynamic() {
        _binding.markDynamic();
        return *this;
    }
    // Makes the view and its mediator now and runs the mediator's initialize, instead of at
    // the first entry.
    StateMapping& initialize() {
        _binding.ensureMade();
        return *this;
    }

private:
    StateBinding& _binding;
};

// What the state map's parts give a mapping in the making.
struct MappingTarget {
    inject::Injector& injector;
    ViewLayers& layers;
    StateBindingList& bindings;
};

template <typename View> class ViewMapping {
public:
    ViewMapping(MappingTarget target, std::vector<State> paths)
        : _target(target), _paths(std::move(paths)) {}

    // M is made as M(std::shared_ptr<View>, dependencies...) through the injector.
    template <typename M> StateMapping withMediator() {
        const int order = int(_target.bindings.size());
        auto binding = std::make_unique<ViewBinding<View, M>>(std::move(_paths), order,
                                                              _target.injector, _target.layers);
        StateBinding& added = *binding;
        _target.bindings.push_back(std::move(binding));
        return StateMapping(added);
    }

private:
    MappingTarget _target;
    std::vector<State> _paths;
};

class PathMapping {
public:
    PathMapping(MappingTarget target, std::vector<State> paths)
        : _target(target), _paths(std::move(paths)) {}

    template <typename View> ViewMapping<View> toView() {
        return ViewMapping<View>(_target, std::move(_paths));
    }

    template <typename... Responders> StateMapping withResponders() {
        static_assert(sizeof...(Responders) > 0);
        auto binding =
            std::make_unique<ResponderBinding<Responders...>>(std::move(_paths), _target.injector);
        StateBinding& added = *binding;
        _target.bindings.push_back(std::move(binding));
        return StateMapping(added);
    }

private:
    MappingTarget _target;
    std::vector<State> _paths;
};

} // namespace navigation
