#pragma once
// The extension bundle the app root installs into its injection context, before any
// configuration runs: the framework's command maps and mediator map (the core bundle; every
// context has its event bus already), then the asset service's extension and the state map's
// extension, each given by a hook so that an app's bundle can swap one for the form it needs.
//
// The base gives the state map (StateMapExtension) and no asset service: the asset service stands
// above the framework, and its runtime bundle (assets::RuntimeRASSBundle) gives its extension.

#include "platform/inject/Extension.h"

#include <memory>

namespace framework {

class RASSBundle : public inject::Extension {
public:
    void extend(inject::Context& context) override;

protected:
    // The extension that provides the asset service, or null for none.
    virtual std::unique_ptr<inject::Extension> getAssetExtensionClass();
    // The extension that provides the state map and its navigator, or null for none.
    virtual std::unique_ptr<inject::Extension> getStateMapExtensionClass();
};

} // namespace framework
