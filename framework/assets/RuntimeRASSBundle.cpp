/*
 * Supplies a new AssetExtension, owned by the caller, when asked for the asset extension.
 */
#include "framework/assets/RuntimeRASSBundle.h"

#include "framework/assets/AssetExtension.h"

namespace assets {

std::unique_ptr<inject::Extension> RuntimeRASSBundle::getAssetExtensionClass() {
    return std::make_unique<AssetExtension>();
}

} // namespace assets
