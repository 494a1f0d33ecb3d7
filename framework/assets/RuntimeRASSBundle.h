#pragma once
// The extension bundle of the desktop app: the framework's bundle with the asset service that
// reads its groups from the application folder through the runtime's files.

#include "framework/skyframe/RASSBundle.h"

namespace assets {

class RuntimeRASSBundle : public framework::RASSBundle {
protected:
    std::unique_ptr<inject::Extension> getAssetExtensionClass() override;
};

} // namespace assets
