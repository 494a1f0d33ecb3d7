#pragma once
// Binds state paths to views with their mediators, and to responders. The boot fills it once
// (see StateMapping.h for the sentences); from then on the navigator asks it, on every change
// of state, which objects the new state holds and calls their roles.
//
// Each view is made once, through the injector: at mapping time for a mapping made with
// `initialize`, else at the first entry of a state that contains one of its paths. Native views
// go on the native layer, GPU views (StateView) in the GPU root view, each above the views of
// earlier mappings in its layer (ViewLayers.h). Responders are made at their first use.
//
// The navigator must outlive the map; the map detaches itself from it when it goes, then
// destroys its mediators and responders, newest first, each after its `destroy`.

#include "platform/inject/Injector.h"
#include "platform/navigation/StateBinding.h"
#include "platform/navigation/StateMapping.h"
#include "platform/navigation/ViewBinding.h"
#include "platform/navigation/ViewLayers.h"

#include <initializer_list>
#include <memory>
#include <string_view>

namespace navigation {

class StateNavigator;

class StateMap {
public:
    StateMap(inject::Injector& injector, StateNavigator& navigator,
             std::weak_ptr<gpu::DisplayObjectContainer> gpuRoot,
             std::weak_ptr<native::DisplayObjectContainer> nativeRoot);
    StateMap(const StateMap&) = delete;
    StateMap& operator=(const StateMap&) = delete;
    ~StateMap();

    PathMapping map(std::string_view path);
    PathMapping map(std::initializer_list<std::string_view> paths);

    // The view of the first mapping to that view type, once made; null before.
    template <typename View> std::shared_ptr<View> viewOrNull() const;

private:
    inject::Injector& _injector;
    StateNavigator& _navigator;
    ViewLayers _layers;
    StateBindingList _bindings;
};

template <typename View> std::shared_ptr<View> StateMap::viewOrNull() const {
    for (const auto& binding : _bindings) {
        if (auto* typed = dynamic_cast<const ViewBindingOf<View>*>(binding.get())) {
            return typed->view();
        }
    }
    return nullptr;
}

} // namespace navigation
