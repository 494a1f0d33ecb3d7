/*
 * Builds one AssetService from what the context's injector holds and maps its parts there, one
 * type each. The destructor takes the same mappings away in reverse order, and does so in its
 * body, while the service that supplied the parts still exists. The injector therefore has to
 * outlive an extension that was extended.
 */
#include "framework/assets/AssetExtension.h"

#include "framework/assets/AssetService.h"
#include "platform/gpu/Skyframe.h"
#include "platform/inject/Context.h"
#include "platform/inject/Injector.h"
#include "platform/navigation/ViewPreparer.h"
#include "platform/runtime/SoundSilentSystem.h"
#include "platform/tween/Clock.h"

namespace assets {

AssetExtension::AssetExtension() = default;

AssetExtension::~AssetExtension() {
    // Null when `extend` never ran, and then there is nothing to unmap.
    if (_injectorOrNull != nullptr) {
        inject::Injector& injector = *_injectorOrNull;
        injector.unmap<navigation::ViewPreparer>();
        injector.unmap<TextAssets>();
        injector.unmap<SoundAssets>();
        injector.unmap<TextureAssets>();
        injector.unmap<AssetGroupLoader>();
        injector.unmap<AssetGroupMap>();
        injector.unmap<AssetScale>();
    }
}

void AssetExtension::extend(inject::Context& context) {
    inject::Injector& injector = context.injector();
    _injectorOrNull = &injector;
    runtime::ISoundSystem* sounds = injector.getOrNull<runtime::ISoundSystem>();
    if (sounds == nullptr) {
        _silence = std::make_unique<runtime::SoundSilentSystem>();
        sounds = _silence.get();
        // The listener holds a bare pointer to the silent system. `_silencePump` is declared after
        // `_silence`, so it is destroyed first.
        _silencePump = injector.get<tween::Clock>().onFrame.connect(
            signals::ListenerKey(this, 0), [silence = sounds] { silence->pump(); });
    }
    // The sound output has to be chosen by now, since the service takes it by reference.
    _service = std::make_unique<AssetService>(injector.get<gpu::Skyframe>().device(), *sounds,
                                              injector.get<tween::Clock>());
    injector.mapInstance<AssetScale>(_service->scale());
    injector.mapInstance<AssetGroupMap>(_service->map());
    injector.mapInstance<AssetGroupLoader>(_service->loader());
    injector.mapInstance<TextureAssets>(_service->textures());
    injector.mapInstance<SoundAssets>(_service->sounds());
    injector.mapInstance<TextAssets>(_service->texts());
    injector.mapInstance<navigation::ViewPreparer>(_service->viewPreparer());
}

} // namespace assets
