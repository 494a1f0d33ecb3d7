/*
 * Sorts a page's regions into a name-ordered map of cut images or a list of rejected names, once,
 * at construction. The lookups then read only that map.
 */
#include "platform/gpu/Atlas.h"

namespace gpu {

Atlas::Atlas(TexturePtr page, const std::vector<AtlasRegion>& regions) : _page(std::move(page)) {
    const IntRect bounds =
        _page == nullptr ? IntRect{} : IntRect{0, 0, _page->width(), _page->height()};
    for (const AtlasRegion& r : regions) {
        // Clipping to the page must leave the region unchanged, so one that sticks out by a single
        // texel is rejected whole. A null page has empty bounds, which rejects every region.
        if (r.region.isEmpty() || r.region.intersection(bounds) != r.region) {
            _rejected.push_back(r.name);
            continue;
        }
        // A repeated name replaces the earlier region.
        _regions.insert_or_assign(
            r.name, SubTexture(_page, r.region, r.offsetX, r.offsetY, r.frameWidth, r.frameHeight));
    }
}

std::optional<SubTexture> Atlas::getTexture(const std::string& name) const {
    const auto it = _regions.find(name);
    if (it == _regions.end()) {
        return std::nullopt;
    }
    return it->second;
}

std::vector<SubTexture> Atlas::getTextures(const std::string& prefix) const {
    std::vector<SubTexture> out;
    // Names sharing a prefix are neighbours in the ordered map, so the scan can stop at the first
    // mismatch.
    for (auto it = _regions.lower_bound(prefix); it != _regions.end(); ++it) {
        if (it->first.compare(0, prefix.size(), prefix) != 0) {
            break;
        }
        out.push_back(it->second);
    }
    return out;
}

std::vector<std::string> Atlas::names(const std::string& prefix) const {
    std::vector<std::string> out;
    for (auto it = _regions.lower_bound(prefix); it != _regions.end(); ++it) {
        if (it->first.compare(0, prefix.size(), prefix) != 0) {
            break;
        }
        out.push_back(it->first);
    }
    return out;
}

} // namespace gpu
