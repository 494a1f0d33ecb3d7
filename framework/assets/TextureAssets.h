#pragma once
// The textures of the loaded asset groups, by name, and the GPU images and clips made from
// them. AssetGroupLoader hands in each atlas page as it is decoded (addPage) and takes a
// group's pages back when the group is unloaded (releaseGroup); the views ask for images by the
// texture names of the atlases.
//
// Pages are held by handle and a handle lives as long as this object: an unloaded group's
// pages are released (they draw nothing), and when the group is loaded again the same handles
// are filled again, so an image made before the unload draws again without being made anew.
// A page's size in stage units is its size in texels divided by the asset scale factor.
//
// A name that no loaded atlas holds gives a small magenta placeholder, so the gap shows on
// screen, and one critical log line per request. While an atlas of a loaded group is broken
// (the loader has reported it), a name is most likely missing because of it: the placeholder
// comes without a line, so that one broken file is one line and not one per texture asked for.

#include "platform/gpu/Atlas.h"
#include "platform/gpu/Image.h"
#include "platform/gpu/MovieClip.h"
#include "platform/gpu/SubTexture.h"
#include "platform/signals/Connection.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace gpu {
class RenderDevice;
}
namespace native {
class BitmapData;
}

namespace assets {

class AssetScale;

class TextureAssets {
public:
    static constexpr int PLACEHOLDER_SIZE = 16;              // texels
    static constexpr uint32_t PLACEHOLDER_ARGB = 0xFFFF00FF; // opaque magenta

    using RestoreCallback = std::function<void(const gpu::SubTexture&)>;

    // `device` and `scale` outlive the texture assets.
    TextureAssets(gpu::RenderDevice& device, const AssetScale& scale);
    TextureAssets(const TextureAssets&) = delete;
    TextureAssets& operator=(const TextureAssets&) = delete;

    // An image whose pivot is its aligned point: `h` "left", "center" or "right", `v` "top",
    // "center" or "bottom" (another word is logged and taken as "center").
    std::shared_ptr<gpu::Image> imageAlign(const std::string& id, std::string_view h = "center",
                                           std::string_view v = "center");
    // An image with its pivot at the top left.
    std::shared_ptr<gpu::Image> image(const std::string& id);
    // A clip of the textures id + "0001", "0002", ... up to the first number missing, at `fps`
    // frames a second. It is on no animation clock: the caller adds it to one.
    std::shared_ptr<gpu::MovieClip> movie(const std::string& baseId, double fps);
    // The texture of that name, or the placeholder.
    gpu::SubTexture getTexture(const std::string& id);
    bool hasTexture(const std::string& id) const { return _regions.contains(id); }

    // After the renderer has lost its textures and made them again, `callback` gets the texture
    // of `id`. Returns a key for removeAutoRestoreCallback.
    std::uint64_t autoRestoreCallback(const std::string& id, RestoreCallback callback);
    void removeAutoRestoreCallback(std::uint64_t key);

    // For the loader. Fills the handle of the page at `pagePath` (made on its first load) from
    // `bitmap` and files the regions under the group. Returns the error (the page is then left
    // released and none of its regions filed), empty on success; `skipped` gets the names of
    // regions outside the page and of names another atlas holds already.
    std::string addPage(const std::string& groupId, const std::string& pagePath,
                        const native::BitmapData& bitmap,
                        const std::vector<gpu::AtlasRegion>& regions,
                        std::vector<std::string>& skipped);
    // An atlas of the group could not be read, as the loader has reported.
    void addBrokenAtlas(const std::string& groupId) { _brokenGroups.insert(groupId); }
    // Releases the group's pages and forgets its names (and its broken atlases); the handles are
    // kept for a reload.
    void releaseGroup(const std::string& groupId);

private:
    struct Page {
        gpu::TexturePtr texture;
        std::string groupId;
    };
    struct Region {
        gpu::SubTexture texture;
        std::string groupId;
    };
    struct Restore {
        std::uint64_t key = 0;
        std::string id;
        RestoreCallback callback;
    };

    gpu::SubTexture placeholder();
    gpu::SubTexture missing(const std::string& what);
    void device_restored_handler();

    gpu::RenderDevice& _device;
    const AssetScale& _scale;
    std::map<std::string, Page, std::less<>> _pages;
    std::map<std::string, Region, std::less<>> _regions;
    std::set<std::string, std::less<>> _brokenGroups;
    gpu::TexturePtr _placeholder;
    std::vector<Restore> _restores;
    std::uint64_t _lastRestoreKey = 0;
    signals::Connection _restoredConnection;
};

} // namespace assets
