#pragma once
// Installs the state map and its navigator and history into the context, as instances the
// extension owns. The map lays GPU views in the GPU framework's root view and native views on
// the native stage; the history records from the navigator's first change on.
//
// The extension goes before the injector's objects, and the map first of its three, so every
// mediator is destroyed while the models and signals it listens to still exist.

#include "platform/inject/Extension.h"

#include <memory>

namespace inject {
class Injector;
}
namespace navigation {
class StateHistory;
class StateMap;
class StateNavigator;
} // namespace navigation

namespace framework {

class StateMapExtension : public inject::Extension {
public:
    StateMapExtension();
    ~StateMapExtension() override;
    StateMapExtension(const StateMapExtension&) = delete;
    StateMapExtension& operator=(const StateMapExtension&) = delete;

    // The GPU framework must be mapped, with its root view made.
    void extend(inject::Context& context) override;

private:
    inject::Injector* _injectorOrNull = nullptr;
    std::unique_ptr<navigation::StateNavigator> _navigator;
    std::unique_ptr<navigation::StateHistory> _history;
    std::unique_ptr<navigation::StateMap> _stateMap;
};

} // namespace framework
