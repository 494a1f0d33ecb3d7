#pragma once
// Installs the asset service into the context: one AssetService over the GPU framework's render
// device, the runtime's sound output and the app's clock, each part mapped on its own (scale,
// group map, loader, texture, sound and text assets) and the view preparer as the state map's
// navigation::ViewPreparer. Without a sound output mapped, sounds go to a silent system of its
// own, pumped on the clock's frames, as main pumps the output it gives: its runs end, so nothing
// waits for a sound forever.

#include "platform/inject/Extension.h"
#include "platform/signals/Connection.h"

#include <memory>

namespace inject {
class Injector;
}
namespace runtime {
class ISoundSystem;
}

namespace assets {

class AssetService;

class AssetExtension : public inject::Extension {
public:
    AssetExtension();
    ~AssetExtension() override;
    AssetExtension(const AssetExtension&) = delete;
    AssetExtension& operator=(const AssetExtension&) = delete;

    // The GPU framework and the clock must be mapped.
    void extend(inject::Context& context) override;

private:
    inject::Injector* _injectorOrNull = nullptr;
    std::unique_ptr<runtime::ISoundSystem> _silence;
    std::unique_ptr<AssetService> _service;
    signals::Connection _silencePump;
};

} // namespace assets
