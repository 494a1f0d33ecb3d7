// An atlas index from outside: its pages name files inside the atlas folder, its regions are
// named once and measured in whole texels, and once cut from a page every region lies inside it
// (or is rejected by name).

#include "framework/assets/AtlasIndex.h"
#include "fuzz/FuzzCheck.h"
#include "platform/gpu/Atlas.h"
#include "platform/gpu/RenderDevice.h"

#include <SDL.h>

#include <algorithm>
#include <set>

namespace {

// Side in texels of the square texture used for every page, and the bound that checkCut holds cut
// regions to.
constexpr int PAGE_SIZE = 256;

// One software renderer for the whole run, drawing into a surface, so no window is needed.
gpu::RenderDevice& device() {
    // Both statics are built on the first call and reused for later inputs; the surface comes
    // first because the renderer is created on it.
    static SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormat(0, 1, 1, 32, SDL_PIXELFORMAT_ARGB8888);
    static gpu::RenderDevice device(SDL_CreateSoftwareRenderer(surface));
    return device;
}

bool isInside(const std::filesystem::path& file, const std::filesystem::path& folder) {
    // Purely lexical, so the file need not exist. Normalizing first exposes climbs:
    // /atlas/folder/a/../../x.png becomes /atlas/x.png, whose relative path ../x.png starts with
    // ".." and fails. The empty test must precede the dereference of begin().
    const std::filesystem::path relative = file.lexically_normal().lexically_relative(folder);
    return !relative.empty() && *relative.begin() != ".." && !relative.is_absolute();
}

bool isMeasured(const gpu::AtlasRegion& r) {
    const auto isCoordinate = [](int v) {
        return v >= 0 && v <= assets::AtlasIndex::MAX_COORDINATE;
    };
    // The region itself must have a positive size, while its position, offsets and frame size may
    // be 0.
    return r.region.width > 0 && r.region.height > 0 && isCoordinate(r.region.x) &&
           isCoordinate(r.region.y) && isCoordinate(r.region.width) &&
           isCoordinate(r.region.height) && isCoordinate(r.offsetX) && isCoordinate(r.offsetY) &&
           isCoordinate(r.frameWidth) && isCoordinate(r.frameHeight);
}

void checkCut(const assets::AtlasPageEntry& page, const gpu::TexturePtr& texture) {
    const gpu::Atlas atlas(texture, page.regions);
    for (const gpu::AtlasRegion& r : page.regions) {
        const auto cut = atlas.getTexture(r.name);
        const bool isRejected = std::find(atlas.rejected().begin(), atlas.rejected().end(),
                                          r.name) != atlas.rejected().end();
        // Exactly one must hold: the name yields a cut, or it is listed as rejected.
        FUZZ_CHECK(cut.has_value() != isRejected);
        if (!cut) {
            continue;
        }
        const gpu::IntRect& region = cut->region();
        FUZZ_CHECK(region.x >= 0 && region.y >= 0 && region.width > 0 && region.height > 0);
        // The far edge is exclusive: x 200 with width 56 ends at 256 and passes, width 57 does
        // not.
        FUZZ_CHECK(region.x + region.width <= PAGE_SIZE && region.y + region.height <= PAGE_SIZE);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::filesystem::path folder = "/atlas/folder";
    const assets::AtlasIndex index =
        assets::AtlasIndex::parse(fuzz::textOf(data, size), folder, "fuzz.xml");
    if (!index.isOk()) {
        // A refused index must not expose pages it had read before the error.
        FUZZ_CHECK(index.pages().empty());
        return 0;
    }
    static const auto texture = device().createSolidTexture(PAGE_SIZE, PAGE_SIZE, 0xFF808080);
    FUZZ_CHECK(texture.isOk());
    // Shared by all pages of the index, so a name repeated on a different page fails too.
    std::set<std::string> names;
    for (const assets::AtlasPageEntry& page : index.pages()) {
        FUZZ_CHECK(isInside(page.file, folder));
        for (const gpu::AtlasRegion& r : page.regions) {
            FUZZ_CHECK(!r.name.empty() && names.insert(r.name).second);
            FUZZ_CHECK(isMeasured(r));
        }
        // Runs after every region of the page has passed isMeasured, so the cut starts from values
        // already known to be in range.
        checkCut(page, texture.value());
    }
    return 0;
}
