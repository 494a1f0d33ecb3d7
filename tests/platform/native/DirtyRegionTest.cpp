/*
 * Feeds rectangles to a region and checks what comes back: near ones merged into one bounding
 * rectangle, the count capped, and each added rectangle still covered.
 */
#include "platform/native/DirtyRegion.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace native;

TEST(DirtyRegion, MergesOverlappingAndNearRectanglesAndKeepsDistantOnesApart) {
    DirtyRegion region;
    region.add({0, 0, 10, 10});
    region.add({5, 5, 10, 10});
    region.add({200, 200, 10, 10});
    // Column 15 alone separates this from the merged pair {0, 0, 15, 15}; joining them gives {0,
    // 0, 20, 15}.
    region.add({16, 0, 4, 4}); // close to the first two
    region.add({});
    std::vector<IntRect> rects = region.rects();
    std::sort(rects.begin(), rects.end(),
              [](const IntRect& a, const IntRect& b) { return a.x < b.x; });
    EXPECT_EQ(rects, (std::vector<IntRect>{{0, 0, 20, 15}, {200, 200, 10, 10}}));
}

TEST(DirtyRegion, CapsTheCountAndStillCoversEveryRectangle) {
    DirtyRegion region;
    std::vector<IntRect> added;
    for (int i = 0; i < 40; ++i) {
        const IntRect r{(i * 97) % 900, (i * 61) % 700, 5 + i % 7, 4 + i % 5};
        added.push_back(r);
        region.add(r);
    }
    EXPECT_LE(region.rects().size(), DirtyRegion::MAX_RECTS);
    for (const IntRect& r : added) {
        bool covered = false;
        for (const IntRect& d : region.rects()) {
            // Equality with r means one stored rectangle holds r whole; partial cover by several
            // would not count.
            covered = covered || d.intersection(r) == r;
        }
        EXPECT_TRUE(covered) << r.x << "," << r.y;
    }
}
