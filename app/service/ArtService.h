#pragma once
// Loads the art images (outline drawings and background pictures) by URL for the art selection
// command, and announces each on `ArtLoaded` with the id it was asked for. The canvas and the
// art background listen to that signal.
//
// Every decoded image is kept for the life of the app, so a second choice of the same art is
// answered at once, inside `load`, with the same image object. An uncached load completes on a
// later frame. Loads are not merged: asking again for a URL still loading starts a second load,
// each completion dispatches its own image, and the cache keeps the later one.
//
// A load that fails (missing, corrupt or oversized file) logs one critical line and dispatches
// nothing; nothing is cached, so choosing the art again tries again.

#include "app/signals/service/ArtLoaded.h"
#include "platform/inject/Dependencies.h"
#include "platform/signals/Signal.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>

namespace framework {
class StraightImageLoader;
} // namespace framework

namespace native {
class Bitmap;
class Stage;
} // namespace native

namespace app {

class ArtService {
public:
    using Dependencies = inject::Deps<ArtLoaded, native::Stage>;

    // Loads step on the stage's frames.
    ArtService(ArtLoaded& onArtLoaded, native::Stage& stage);
    // Loads on `frames`, which must outlive the service.
    ArtService(ArtLoaded& onArtLoaded, signals::Signal<>& frames);
    ~ArtService();
    ArtService(const ArtService&) = delete;
    ArtService& operator=(const ArtService&) = delete;

    void load(const std::string& id, const std::string& url);

    // The cached image of a URL, or null.
    std::shared_ptr<native::Bitmap> cachedOrNull(const std::string& url) const;
    bool isLoading() const { return !_loaders.empty(); }

private:
    void loader_complete_handler(std::uint64_t key, const std::string& id, const std::string& url,
                                 std::shared_ptr<native::Bitmap> image);
    void loader_error_handler(std::uint64_t key, const std::string& message);
    void finish(std::uint64_t key);

    ArtLoaded& _onArtLoaded;
    signals::Signal<>& _frames;
    std::map<std::string, std::shared_ptr<native::Bitmap>, std::less<>> _cache;
    // Loads under way, by a key of their own: two loads of one URL may run together.
    std::map<std::uint64_t, std::unique_ptr<framework::StraightImageLoader>> _loaders;
    std::uint64_t _nextKey = 0;
};

} // namespace app
