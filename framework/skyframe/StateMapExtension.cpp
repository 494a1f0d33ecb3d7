/*
 * Builds the navigator, its history and the state map, and maps all three in the injector as
 * instances this object keeps. Destruction takes the mappings away before it frees the objects.
 */
#include "framework/skyframe/StateMapExtension.h"

#include "platform/gpu/DisplayObjectContainer.h"
#include "platform/gpu/NativeOverlayContainer.h"
#include "platform/gpu/Skyframe.h"
#include "platform/inject/Context.h"
#include "platform/inject/Injector.h"
#include "platform/native/Stage.h"
#include "platform/navigation/StateHistory.h"
#include "platform/navigation/StateMap.h"
#include "platform/navigation/StateNavigator.h"

namespace framework {

StateMapExtension::StateMapExtension() = default;

// Unmapping comes first so the injector never refers to a freed object. The injector must still
// exist here; if extend never ran, the pointer is null and this step is skipped. The navigator is
// freed last because the other two were built on it.
StateMapExtension::~StateMapExtension() {
    if (_injectorOrNull != nullptr) {
        _injectorOrNull->unmap<navigation::StateMap>();
        _injectorOrNull->unmap<navigation::StateHistory>();
        _injectorOrNull->unmap<navigation::StateNavigator>();
    }
    _stateMap.reset();
    _history.reset();
    _navigator.reset();
}

void StateMapExtension::extend(inject::Context& context) {
    inject::Injector& injector = context.injector();
    _injectorOrNull = &injector;
    gpu::Skyframe& skyframe = injector.get<gpu::Skyframe>();
    // The cast gives null when the root is absent or not a container.
    auto gpuRoot = std::dynamic_pointer_cast<gpu::DisplayObjectContainer>(skyframe.root());
    _navigator = std::make_unique<navigation::StateNavigator>();
    _history = std::make_unique<navigation::StateHistory>(*_navigator);
    _stateMap = std::make_unique<navigation::StateMap>(injector, *_navigator, gpuRoot,
                                                       skyframe.nativeOverlay().sharedStage());
    injector.mapInstance<navigation::StateNavigator>(*_navigator);
    injector.mapInstance<navigation::StateHistory>(*_history);
    injector.mapInstance<navigation::StateMap>(*_stateMap);
}

} // namespace framework
