/*
 * Each added rectangle absorbs the stored ones it can join cheaply, is appended, and then forces
 * further merges while the list is over its cap. Merging fills the freed slot from the back, so
 * the order of the rectangles carries no meaning.
 */
#include "platform/native/DirtyRegion.h"

#include <limits>

namespace native {

namespace {

int64_t area(const IntRect& r) {
    return r.isEmpty() ? 0 : int64_t(r.width) * r.height;
}

// The pixels a merge adds beyond the two rectangles themselves.
int64_t mergeCost(const IntRect& a, const IntRect& b) {
    // Negative when the two overlap enough. Two 10x10 squares with a 10-pixel gap side by side
    // cost 300 - 200 = 100, under MERGE_SLACK (1024), so add() joins them.
    return area(a.unite(b)) - area(a) - area(b);
}

} // namespace

void DirtyRegion::add(const IntRect& r) {
    if (r.isEmpty()) {
        return;
    }
    IntRect merged = r;
    for (std::size_t i = 0; i < _rects.size();) {
        if (mergeCost(_rects[i], merged) <= MERGE_SLACK) {
            merged = merged.unite(_rects[i]);
            _rects[i] = _rects.back();
            _rects.pop_back();
            i = 0; // the grown rectangle may now reach ones already passed
            continue;
        }
        ++i;
    }
    _rects.push_back(merged);
    while (_rects.size() > MAX_RECTS) {
        mergeClosestPair();
    }
}

void DirtyRegion::mergeClosestPair() {
    std::size_t bestI = 0, bestJ = 1;
    int64_t best = std::numeric_limits<int64_t>::max();
    for (std::size_t i = 0; i < _rects.size(); ++i) {
        for (std::size_t j = i + 1; j < _rects.size(); ++j) {
            const int64_t cost = mergeCost(_rects[i], _rects[j]);
            if (cost < best) {
                best = cost;
                bestI = i;
                bestJ = j;
            }
        }
    }
    _rects[bestI] = _rects[bestI].unite(_rects[bestJ]);
    // bestI < bestJ, so the union just stored is not in the last slot and this move cannot lose
    // it. At least two rectangles are needed, which the MAX_RECTS test in add() ensures.
    _rects[bestJ] = _rects.back();
    _rects.pop_back();
}

} // namespace native
