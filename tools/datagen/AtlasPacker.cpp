/*
 * Packs rectangles in one pass over a height-sorted order, with a cursor (page, x, shelfY) that
 * only moves right, down or to a new page. Earlier shelves are not revisited.
 */
#include "tools/datagen/AtlasPacker.h"

#include <algorithm>
#include <cstddef>
#include <numeric>

namespace datagen {

PackResult packShelves(const std::vector<PackSize>& sizes, int maxSide, int gap) {
    std::vector<std::size_t> order(sizes.size());
    std::iota(order.begin(), order.end(), std::size_t(0));
    // Equal sizes keep their input order, which makes the result repeatable.
    std::stable_sort(order.begin(), order.end(), [&sizes](std::size_t a, std::size_t b) {
        if (sizes[a].height != sizes[b].height) {
            return sizes[a].height > sizes[b].height;
        }
        return sizes[a].width > sizes[b].width;
    });

    PackResult result;
    result.places.resize(sizes.size());
    if (sizes.empty()) {
        return result;
    }
    int page = 0;
    int x = 0;
    int shelfY = 0;
    int shelfHeight = 0;
    result.pageWidths.push_back(0);
    result.pageHeights.push_back(0);
    for (std::size_t index : order) {
        const PackSize size = sizes[index];
        // No gap is needed at the right edge: with maxSide 100 and gap 2, widths 60 and 38 share a
        // shelf, as 62 + 38 is 100.
        if (x > 0 && x + size.width > maxSide) {
            shelfY += shelfHeight + gap;
            x = 0;
            shelfHeight = 0;
        }
        // An oversized item on a fresh page stays there, so no empty page is left before it.
        const bool pageUsed = x > 0 || shelfY > 0;
        if (pageUsed && shelfY + size.height > maxSide) {
            ++page;
            x = 0;
            shelfY = 0;
            shelfHeight = 0;
            result.pageWidths.push_back(0);
            result.pageHeights.push_back(0);
        }
        result.places[index] = {page, x, shelfY};
        result.pageWidths.back() = std::max(result.pageWidths.back(), x + size.width);
        result.pageHeights.back() = std::max(result.pageHeights.back(), shelfY + size.height);
        x += size.width + gap;
        shelfHeight = std::max(shelfHeight, size.height);
    }
    return result;
}

} // namespace datagen
