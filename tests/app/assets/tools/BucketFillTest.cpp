/*
 * Tests three paint splodges by their pixels: one frame, one flat colour, centred on the origin,
 * and no two of the same shape. Both tests draw clips built from one table and hold all three to
 * the colour and size of BucketFill01FC.
 */
#include "app/assets/clips/tools/BucketFill01FC.h"
#include "app/assets/clips/tools/BucketFill02FC.h"
#include "app/assets/clips/tools/BucketFill03FC.h"
#include "tests/app/assets/tools/ClipPixels.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

namespace {

struct Splodge {
    const char* name;
    std::function<std::shared_ptr<clips::MovieClip>()> make;
};

const std::vector<Splodge>& splodges() {
    static const std::vector<Splodge> all = {
        {"BucketFill01FC", [] { return std::make_shared<app::BucketFill01FC>(); }},
        {"BucketFill02FC", [] { return std::make_shared<app::BucketFill02FC>(); }},
        {"BucketFill03FC", [] { return std::make_shared<app::BucketFill03FC>(); }},
    };
    return all;
}

} // namespace

// The paint tin grows each splodge about the finger eleven times and more, and tints it whole.
TEST(BucketFill, EachSplodgeIsOneFrameOfOneColourAroundItsOrigin) {
    static_assert(app::BucketFill01FC::COLOUR == app::BucketFill02FC::COLOUR);
    for (const Splodge& splodge : splodges()) {
        SCOPED_TRACE(splodge.name);
        const auto clip = splodge.make();
        EXPECT_EQ(clip->totalFrames(), 1);
        const native::Rectangle bounds = app::testkit::paintedBounds(*clip);
        EXPECT_NEAR(std::max(bounds.width, bounds.height), app::BucketFill01FC::SIZE, 6);
        // Growth about the origin multiplies an offset too: 3 units off centre become 33 at eleven
        // times the size.
        EXPECT_NEAR(bounds.x + bounds.width / 2, 0, 3);
        EXPECT_NEAR(bounds.y + bounds.height / 2, 0, 3);
        const auto bitmap = app::testkit::render(*clip, 40);
        // In a 40 pixel bitmap (20, 20) is the origin. It must match exactly, fully opaque, while
        // the next check allows each channel a difference of 3 for rounding at the edges.
        EXPECT_EQ(bitmap->getPixel32(20, 20), 0xFF000000u | app::BucketFill01FC::COLOUR);
        EXPECT_EQ(app::testkit::pixelsNotOfColour(*bitmap, app::BucketFill01FC::COLOUR), 0);
    }
}

TEST(BucketFill, TheThreeSplodgesHaveDifferentShapes) {
    for (std::size_t i = 0; i < splodges().size(); ++i) {
        for (std::size_t j = i + 1; j < splodges().size(); ++j) {
            SCOPED_TRACE(std::string(splodges()[i].name) + " and " + splodges()[j].name);
            const auto a = app::testkit::render(*splodges()[i].make(), 40);
            const auto b = app::testkit::render(*splodges()[j].make(), 40);
            // Only alpha is compared, which suits splodges of one colour: more than 40 of the 1600
            // pixels must differ, and only another outline can do that.
            EXPECT_GT(app::testkit::differentPixels(*a, *b), 40);
        }
    }
}
