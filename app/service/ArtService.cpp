#include "app/service/ArtService.h"

#include "framework/basis/Log.h"
#include "framework/loaders/StraightImageLoader.h"
#include "platform/native/Bitmap.h"
#include "platform/native/Stage.h"

#include <utility>

namespace app {

ArtService::ArtService(ArtLoaded& onArtLoaded, native::Stage& stage)
    : ArtService(onArtLoaded, stage.onEnterFrame()) {}

ArtService::ArtService(ArtLoaded& onArtLoaded, signals::Signal<>& frames)
    : _onArtLoaded(onArtLoaded), _frames(frames) {}

ArtService::~ArtService() {
    for (auto& [key, loader] : _loaders) {
        loader->destroy();
    }
}

void ArtService::load(const std::string& id, const std::string& url) {
    if (auto cached = cachedOrNull(url)) {
        _onArtLoaded.dispatch(id, std::move(cached));
        return;
    }
    const std::uint64_t key = _nextKey++;
    image::ImageRequest request{url, {{"SMOOTHING", true}}};
    auto loader = std::make_unique<framework::StraightImageLoader>(std::move(request), _frames, id);
    loader->onComplete().add(signals::ListenerKey(this, key),
                             [this, key, id, url](std::shared_ptr<native::Bitmap> image) {
                                 loader_complete_handler(key, id, url, std::move(image));
                             });
    loader->onError().add(
        signals::ListenerKey(this, key),
        [this, key](const platform::Error& error) { loader_error_handler(key, error.message()); });
    framework::StraightImageLoader& started = *loader;
    _loaders.emplace(key, std::move(loader));
    started.load();
}

std::shared_ptr<native::Bitmap> ArtService::cachedOrNull(const std::string& url) const {
    const auto found = _cache.find(url);
    return found == _cache.end() ? nullptr : found->second;
}

void ArtService::loader_complete_handler(std::uint64_t key, const std::string& id,
                                         const std::string& url,
                                         std::shared_ptr<native::Bitmap> image) {
    // The loader is destroyed first, which lets go of the image without releasing its pixels:
    // from here on the cache owns them. An image this replaces (a second load of a URL that was
    // still loading) is only let go, never released: whoever was handed it may still show it.
    finish(key);
    _cache.insert_or_assign(url, image);
    _onArtLoaded.dispatch(id, std::move(image));
}

void ArtService::loader_error_handler(std::uint64_t key, const std::string& message) {
    finish(key);
    framework::log().critical("Failed to load art: " + message);
}

void ArtService::finish(std::uint64_t key) {
    const auto found = _loaders.find(key);
    if (found == _loaders.end()) {
        return;
    }
    // Destroyed and deleted from inside its own report, which the loader allows.
    found->second->destroy();
    _loaders.erase(found);
}

} // namespace app
