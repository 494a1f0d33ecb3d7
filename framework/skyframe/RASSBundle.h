#pragma once
// The extension bundle the app root installs into its injection context, before any
// configuration runs: the framework's command maps and mediator map (the core bundle; every
// context has its event bus already), then the asset service's extension and the state map's
// extension, each given by a hook so that an app's bundle can swap one for the form it needs.
//
// Neither hook gives an extension in this base yet: the asset service and the state map bring
// their own extensions, and a bundle that wants them returns them from the hooks.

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
