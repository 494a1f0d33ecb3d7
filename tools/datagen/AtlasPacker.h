#pragma once
// Places rectangles on atlas pages with shelves: the tallest first, left to right along a
// shelf, a new shelf below when a row is full and a new page when a page is full. The atlas
// writer packs each atlas of each multiplier with it; the result depends only on the sizes
// and their order, so the pages come out the same on every run.

#include <vector>

namespace datagen {

struct PackedRect {
    int page = 0;
    int x = 0;
    int y = 0;
};

struct PackResult {
    std::vector<PackedRect> places; // one for each input size, in input order
    std::vector<int> pageWidths;    // the used extent of each page
    std::vector<int> pageHeights;
};

struct PackSize {
    int width = 0;
    int height = 0;
};

// `gap` pixels lie between neighbours. A size larger than the page is placed alone on a page
// of its own (the caller keeps sizes within the page).
PackResult packShelves(const std::vector<PackSize>& sizes, int maxSide, int gap);

} // namespace datagen
