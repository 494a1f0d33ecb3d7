/*
 * Installs the core bundle, then the extension each virtual hook returns; a hook that returns null
 * leaves its part out.
 */
#include "framework/skyframe/RASSBundle.h"

#include "framework/skyframe/StateMapExtension.h"
#include "platform/inject/Context.h"
#include "platform/inject/CoreBundle.h"

namespace framework {

void RASSBundle::extend(inject::Context& context) {
    // The core goes in first, so its command and mediator maps are there for the extensions that
    // follow.
    context.install<inject::CoreBundle>();
    if (auto assets = getAssetExtensionClass()) {
        context.install(std::move(assets));
    }
    if (auto stateMap = getStateMapExtensionClass()) {
        context.install(std::move(stateMap));
    }
}

std::unique_ptr<inject::Extension> RASSBundle::getAssetExtensionClass() {
    return nullptr;
}

std::unique_ptr<inject::Extension> RASSBundle::getStateMapExtensionClass() {
    return std::make_unique<StateMapExtension>();
}

} // namespace framework
