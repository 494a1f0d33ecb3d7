#pragma once
// Renders the textures of the table at one multiplier, packs each atlas onto pages and writes
// the pages (PNG) and the index (XML) the asset service reads, and, on request, a contact sheet
// that shows every texture with its name for a person to look over.

#include "tools/datagen/OutputFolder.h"

#include <filesystem>
#include <string>
#include <vector>

namespace datagen {

class CaptionArt;

struct Multiplier {
    std::string folder; // "@4x"
    double scale = 1.0; // pixels per stage unit
};

class AtlasWriter {
public:
    // The largest page side any renderer takes.
    static constexpr int MAX_PAGE_SIDE = 4096;
    // Pixels between neighbouring regions, besides the one-pixel extruded edge of each.
    static constexpr int GAP = 2;

    static std::vector<Multiplier> multipliers();

    // Writes "data/gfx/<folder>/atlas/..." for the multiplier, the captions' names written by
    // `captions`. A non-empty `contactSheet` (relative to the folder's root) also gets the
    // sheet. Returns one error text per file that could not be made.
    static std::vector<std::string> write(const OutputFolder& folder, const Multiplier& multiplier,
                                          const std::filesystem::path& contactSheet,
                                          const CaptionArt& captions);
};

} // namespace datagen
