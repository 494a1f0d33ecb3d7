#pragma once
// The index of one texture atlas: its pages (PNG files beside the index) and the named regions
// of each. The loader reads an index when the atlas's group starts loading and then decodes one
// page at a time; TextureAssets turns each page into a texture and its regions into
// sub-textures. The format is in README.md:
//
//     <atlas>
//       <page file="default_0.png">
//         <region name="btn_home0001" x="0" y="0" w="120" h="80"
//                 frameX="4" frameY="2" frameW="128" frameH="84"/>
//       </page>
//     </atlas>
//
// An index comes from outside, so nothing in it is trusted. A file that cannot be read, is too
// large or is not a well-formed `atlas` gives an error and no pages. A page or region that is
// wrong on its own (a page file outside the atlas folder, a missing or negative number, a
// repeated name) is skipped and named in `skipped`, so the caller can say so in one line.

#include "platform/gpu/Atlas.h"

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace assets {

struct AtlasPageEntry {
    std::filesystem::path file; // resolved against the index's folder
    std::vector<gpu::AtlasRegion> regions;
};

class AtlasIndex {
public:
    // Indexes hold a few thousand regions at most; anything near this is not one.
    static constexpr std::size_t MAX_BYTES = std::size_t(4) * 1024 * 1024;
    // Larger numbers than this fit no texture.
    static constexpr int MAX_COORDINATE = 1 << 16;

    static AtlasIndex read(const std::filesystem::path& indexPath);
    // `folder` is where the page files lie; `sourceName` names the text in messages.
    static AtlasIndex parse(std::string_view xml, const std::filesystem::path& folder,
                            std::string_view sourceName);

    bool isOk() const { return _error.empty(); }
    const std::string& error() const { return _error; }
    const std::vector<AtlasPageEntry>& pages() const { return _pages; }
    const std::vector<std::string>& skipped() const { return _skipped; }

private:
    std::string _error;
    std::vector<AtlasPageEntry> _pages;
    std::vector<std::string> _skipped;
};

} // namespace assets
