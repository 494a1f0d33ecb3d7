#pragma once
// A texture atlas in memory: one page texture and its named regions. The asset service reads
// the atlas files and builds these; the GPU layer only cuts images from them.
//
// Regions that fall outside the page, or are empty, are left out and their names kept in
// `rejected`, so the caller can say so once.

#include "platform/gpu/SubTexture.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace gpu {

struct AtlasRegion {
    std::string name;
    IntRect region;  // in the page's texels
    int offsetX = 0; // the region's place in the untrimmed frame
    int offsetY = 0;
    int frameWidth = 0; // the untrimmed frame; 0: the region's size
    int frameHeight = 0;
};

class Atlas {
public:
    Atlas(TexturePtr page, const std::vector<AtlasRegion>& regions);

    const TexturePtr& page() const { return _page; }
    // The region of that name, or nothing.
    std::optional<SubTexture> getTexture(const std::string& name) const;
    // Every region whose name starts with `prefix`, in name order ("walk0001", "walk0002", ...).
    std::vector<SubTexture> getTextures(const std::string& prefix = "") const;
    std::vector<std::string> names(const std::string& prefix = "") const;
    const std::vector<std::string>& rejected() const { return _rejected; }

private:
    TexturePtr _page;
    std::map<std::string, SubTexture> _regions;
    std::vector<std::string> _rejected;
};

} // namespace gpu
