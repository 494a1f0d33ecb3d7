/*
 * Keeps pages by file path and regions by name, each marked with the group it belongs to, and
 * makes images and clips from the regions. addPage fills both maps; releaseGroup releases a
 * group's page textures but keeps their entries, and erases its regions. An id that is not found
 * yields one shared placeholder. When the device reports a restore, each registered callback gets
 * its texture, looked up afresh.
 */
#include "framework/assets/TextureAssets.h"

#include "framework/assets/AssetScale.h"
#include "framework/basis/Log.h"
#include "platform/gpu/RenderDevice.h"
#include "platform/image/ImageCodec.h"
#include "platform/native/BitmapData.h"

#include <algorithm>
#include <cstdio>

namespace assets {

namespace {

// The fraction of the size at which an alignment word puts the pivot.
double alignment(std::string_view word, std::string_view start, std::string_view end) {
    if (word == start) {
        return 0.0;
    }
    if (word == end) {
        return 1.0;
    }
    if (word != "center") {
        framework::log().critical("Unknown image alignment, centred instead: " + std::string(word));
    }
    return 0.5;
}

// A page's pixels after a lost renderer come from its file again: no copy of a page is kept.
gpu::PixelSource pageFile(const std::string& pagePath) {
    // The path is captured by value because the device calls this long after addPage has returned,
    // when a reference could dangle.
    return [pagePath]() -> platform::Expected<std::shared_ptr<const native::BitmapData>> {
        image::DecodeResult decoded = image::decodeImageFile(pagePath);
        if (!decoded.isOk()) {
            return platform::Error("Atlas page could not be restored: " + pagePath + ": " +
                                   decoded.error().message());
        }
        return std::shared_ptr<const native::BitmapData>(std::move(decoded).value());
    };
}

std::string frameName(const std::string& baseId, int number) {
    char digits[16];
    std::snprintf(digits, sizeof digits, "%04d", number);
    return baseId + digits;
}

} // namespace

// _device is declared before _restoredConnection, so it is already set when the connection is made
// through it; keep that order in the class.
TextureAssets::TextureAssets(gpu::RenderDevice& device, const AssetScale& scale)
    : _device(device), _scale(scale), _restoredConnection(_device.onRestored().connect(
                                          this, &TextureAssets::device_restored_handler)) {}

std::shared_ptr<gpu::Image> TextureAssets::imageAlign(const std::string& id, std::string_view h,
                                                      std::string_view v) {
    auto result = image(id);
    const gpu::Rectangle bounds = result->localBounds();
    // The word picks a fraction of the bounds: for a width of 200, "left" gives 0, "center" 100
    // and "right" 200.
    result->setPivot(bounds.width * alignment(h, "left", "right"),
                     bounds.height * alignment(v, "top", "bottom"));
    return result;
}

std::shared_ptr<gpu::Image> TextureAssets::image(const std::string& id) {
    return std::make_shared<gpu::Image>(getTexture(id));
}

std::shared_ptr<gpu::MovieClip> TextureAssets::movie(const std::string& baseId, double fps) {
    std::vector<gpu::SubTexture> frames;
    for (int number = 1; number <= 9999; ++number) {
        // The map is searched directly, not through getTexture, because the first missing number
        // is the normal end of a clip and must not be logged. With "walk0001", "walk0002" and
        // "walk0004" loaded, "walk" gets two frames.
        const auto it = _regions.find(frameName(baseId, number));
        if (it == _regions.end()) {
            break;
        }
        frames.push_back(it->second.texture);
    }
    // A clip has at least one frame, the placeholder if need be.
    if (frames.empty()) {
        frames.push_back(missing("No frames for clip: " + baseId));
    }
    return std::make_shared<gpu::MovieClip>(std::move(frames), fps);
}

gpu::SubTexture TextureAssets::getTexture(const std::string& id) {
    const auto it = _regions.find(id);
    if (it != _regions.end()) {
        return it->second.texture;
    }
    return missing("Texture not found: " + id);
}

gpu::SubTexture TextureAssets::missing(const std::string& what) {
    if (_brokenGroups.empty()) {
        framework::log().critical(what);
    }
    return placeholder();
}

gpu::SubTexture TextureAssets::placeholder() {
    // Made on first need and then shared. If creation fails the pointer stays null, so the next
    // request tries again.
    if (_placeholder == nullptr) {
        _placeholder = _device
                           .createSolidTexture(PLACEHOLDER_SIZE, PLACEHOLDER_SIZE, PLACEHOLDER_ARGB,
                                               _scale.scaleFactor())
                           .valueOr(nullptr);
    }
    return gpu::SubTexture(_placeholder);
}

std::uint64_t TextureAssets::autoRestoreCallback(const std::string& id, RestoreCallback callback) {
    // Keys start at 1 and are not used twice, so an old key cannot remove a later callback.
    _restores.push_back({++_lastRestoreKey, id, std::move(callback)});
    return _lastRestoreKey;
}

void TextureAssets::removeAutoRestoreCallback(std::uint64_t key) {
    std::erase_if(_restores, [key](const Restore& restore) { return restore.key == key; });
}

void TextureAssets::device_restored_handler() {
    // A callback may add or remove callbacks: walk a copy of the keys.
    std::vector<std::uint64_t> keys;
    for (const Restore& restore : _restores) {
        keys.push_back(restore.key);
    }
    for (const std::uint64_t key : keys) {
        // Each key is looked up again because an earlier callback may have removed it. Callbacks
        // added during the walk are not in the copy and wait for the next restore.
        const auto it = std::find_if(_restores.begin(), _restores.end(),
                                     [key](const Restore& restore) { return restore.key == key; });
        if (it == _restores.end()) {
            continue;
        }
        // The function is copied out because the callback may change _restores, which could move
        // or destroy the entry while it runs.
        const RestoreCallback callback = it->callback;
        callback(getTexture(it->id));
    }
}

std::string TextureAssets::addPage(const std::string& groupId, const std::string& pagePath,
                                   const native::BitmapData& bitmap,
                                   const std::vector<gpu::AtlasRegion>& regions,
                                   std::vector<std::string>& skipped) {
    const double scale = _scale.scaleFactor();
    auto it = _pages.find(pagePath);
    // A known path is refilled through reload rather than given a new texture, so SubTextures
    // already handed out stay tied to it. Either failure returns before any region is filed.
    if (it == _pages.end()) {
        gpu::TextureResult texture =
            _device.createTextureWithSource(bitmap, pageFile(pagePath), scale);
        if (!texture.isOk()) {
            return texture.error().message();
        }
        it = _pages.emplace(pagePath, Page{std::move(texture).value(), groupId}).first;
    } else if (const platform::Status reloaded =
                   _device.reload(*it->second.texture, bitmap, scale, pageFile(pagePath));
               !reloaded.isOk()) {
        return reloaded.error().message();
    }
    it->second.groupId = groupId;
    const gpu::Atlas atlas(it->second.texture, regions);
    skipped.insert(skipped.end(), atlas.rejected().begin(), atlas.rejected().end());
    for (const gpu::AtlasRegion& region : regions) {
        auto texture = atlas.getTexture(region.name);
        if (!texture) {
            continue;
        }
        // try_emplace leaves an existing entry alone, so the owner can be checked first. If "star"
        // belongs to group "a", group "b" gets it in `skipped`; if the same group holds it, the
        // line below replaces it with the new texture.
        const auto [at, isNew] = _regions.try_emplace(region.name, Region{*texture, groupId});
        if (!isNew && at->second.groupId != groupId) {
            skipped.push_back(region.name + " (held by " + at->second.groupId + ")");
            continue;
        }
        at->second = Region{*texture, groupId};
    }
    return {};
}

void TextureAssets::releaseGroup(const std::string& groupId) {
    // The entries stay in _pages on purpose: addPage finds them by path and refills the same
    // texture.
    for (auto& [path, page] : _pages) {
        if (page.groupId == groupId) {
            page.texture->release();
        }
    }
    std::erase_if(_regions, [&](const auto& entry) { return entry.second.groupId == groupId; });
    _brokenGroups.erase(groupId);
}

} // namespace assets
