#pragma once
// The dirty rectangles of one overlay render, in buffer pixels. Rectangles that overlap or lie
// close together are merged as they come, and the count is capped by merging the pair that
// costs the least extra area, so a frame redraws a few rectangles and never much more than
// what changed.

#include "platform/native/Geometry.h"

#include <cstdint>
#include <vector>

namespace native {

class DirtyRegion {
public:
    static constexpr std::size_t MAX_RECTS = 16;
    // Two rectangles merge when their union is at most this many pixels bigger than both.
    static constexpr int64_t MERGE_SLACK = 32 * 32;

    void add(const IntRect& r);
    void clear() { _rects.clear(); }
    bool isEmpty() const { return _rects.empty(); }
    const std::vector<IntRect>& rects() const { return _rects; }

private:
    void mergeClosestPair();

    std::vector<IntRect> _rects;
};

} // namespace native
