/*
 * Stamps a small picture through a painting surface and checks where its pixels land. A press puts
 * a live copy in a layer's graphic container, updates move it, and the end of the stroke bakes it
 * into the layer's bitmap and empties the container. The tests tell the two stages apart by
 * reading the container's bounds for the live copy and the bitmap's pixels for the baked one. The
 * pointer is eased by a quarter of the remaining distance each frame, so expected positions depend
 * on the number of frames run.
 */
#include "sketchwell/tools/ImageStampTool.h"

#include "tests/sketchwell/Painting.h"

#include <gtest/gtest.h>

namespace sketchwell {
namespace {

using testkit::isBlank;
using testkit::Painting;

constexpr uint32_t RED = 0xFFFF0000;
constexpr uint32_t BLUE = 0xFF0000FF;

// The bounds of the pixels that are at least half opaque.
native::IntRect coverage(const native::BitmapData& bitmap) {
    int left = bitmap.width(), top = bitmap.height(), right = 0, bottom = 0;
    for (int y = 0; y < bitmap.height(); ++y) {
        for (int x = 0; x < bitmap.width(); ++x) {
            if ((bitmap.getPixel32(x, y) >> 24) >= 128) {
                left = std::min(left, x), top = std::min(top, y);
                right = std::max(right, x + 1), bottom = std::max(bottom, y + 1);
            }
        }
    }
    return right > left ? native::IntRect{left, top, right - left, bottom - top}
                        : native::IntRect{};
}

void expectRect(const native::IntRect& actual, const native::IntRect& expected) {
    EXPECT_EQ(actual.x, expected.x);
    EXPECT_EQ(actual.y, expected.y);
    EXPECT_EQ(actual.width, expected.width);
    EXPECT_EQ(actual.height, expected.height);
}

// A 4 x 2 red picture stamped at size 2: 8 x 4 on the canvas.
class ImageStampToolTest : public ::testing::Test {
protected:
    void SetUp() override {
        stamp.setImage(
            std::make_shared<native::Bitmap>(native::BitmapData::create(4, 2, true, RED)));
        stamp.setSize(2);
        painting.surface->setMaxLayers(3);
        // The surface takes the tool by address. The stamp is declared before the painting and so
        // is destroyed after it.
        painting.surface->setTool(&stamp);
    }
    std::shared_ptr<Layer> newestLayer() const {
        const auto created = painting.surface->createdLayers(0);
        return created.empty() ? nullptr : created.back();
    }

    ImageStampTool stamp;
    Painting painting{{0, 0, 48, 32}};
};

TEST_F(ImageStampToolTest, ATapBakesThePictureCentredOnTheTouchAtTheToolsSizeOnALayerOfItsOwn) {
    painting.tap(20, 10);
    const auto first = newestLayer();
    ASSERT_NE(first, nullptr);
    // The touch is the centre of the 8 x 4 stamp: 20 - 4 = 16 and 10 - 2 = 8.
    expectRect(coverage(*first->bitmapData()), {16, 8, 8, 4});
    EXPECT_EQ(first->bitmapData()->getPixel32(17, 9), RED);
    EXPECT_EQ(first->bitmapData()->getPixel32(22, 10), RED);
    EXPECT_EQ(first->graphicContainer().numChildren(), 0);
    EXPECT_EQ(stamp.layer(), nullptr);

    painting.tap(36, 20);
    ASSERT_EQ(painting.surface->createdLayers(0).size(), 2u);
    expectRect(coverage(*newestLayer()->bitmapData()), {32, 18, 8, 4});
    // The second tap must leave the first layer's pixels as they were.
    expectRect(coverage(*first->bitmapData()), {16, 8, 8, 4});
}

TEST_F(ImageStampToolTest, TheFirstUpdateOnlyRecordsItsPointWhileOnlyTheLiveCopyShows) {
    painting.press(12, 16);
    painting.moveTo(36, 16);
    // The point eases from 12 to 12 + 24/4 = 18, yet the copy's left edge stays at 12 - 4 = 8.
    // This update supplies the position that the next one measures from.
    painting.frames(1); // the eased point is at x 18 now
    const auto layer = stamp.layer();
    ASSERT_NE(layer, nullptr);
    EXPECT_DOUBLE_EQ(layer->graphicContainer().localBounds().x, 8);
    EXPECT_TRUE(isBlank(*layer->bitmapData()));

    painting.frames(1); // x 22.5: the copy moves by 4.5
    EXPECT_DOUBLE_EQ(layer->graphicContainer().localBounds().x, 12.5);
    painting.release(36, 16);
}

TEST_F(ImageStampToolTest, TheCopyFollowsTheFingerAndIsBakedWhereItIsLetGo) {
    painting.press(12, 16);
    // Uses up the recording update while the finger rests at its start, so the whole drag is
    // measured from there.
    painting.frames(1);
    painting.moveTo(36, 20);
    // After 80 frames the distance left is 24 times 0.75 to the power 80, far below a pixel, so
    // the copy is centred on (36, 20) and its corner is (32, 18).
    painting.frames(80);
    painting.release(36, 20);
    const auto layer = newestLayer();
    ASSERT_NE(layer, nullptr);
    expectRect(coverage(*layer->bitmapData()), {32, 18, 8, 4});
}

// The copy is placed relative to where the point was, so a point on the viewport's edge
// (coordinate 0) is a point like any other.
TEST_F(ImageStampToolTest, AStrokeFromTheViewportsEdgeFollowsTheFingerAllTheWay) {
    // If coordinate 0 were taken to mean "no point yet", the copy would lose part of the way and
    // miss x 20 - 4 = 16.
    painting.press(0, 16);
    painting.frames(1);
    painting.moveTo(20, 16);
    painting.frames(80);
    painting.release(20, 16);
    expectRect(coverage(*newestLayer()->bitmapData()), {16, 14, 8, 4});
}

TEST_F(ImageStampToolTest, AStampOnALayerHandedOutAgainKeepsThatLayersPaint) {
    auto& surface = *painting.surface;
    surface.setMaxLayers(0); // the factory hands out the base layer
    const auto base = surface.baseLayerOrNull(0);
    base->bitmapData()->fillRect({0, 0, 48, 32}, BLUE);

    // Blue is checked both during the stroke and after it, since taking the layer and baking onto
    // it could each wipe what was there.
    painting.press(20, 10);
    EXPECT_EQ(stamp.layer(), base);
    EXPECT_EQ(base->bitmapData()->getPixel32(2, 2), BLUE);
    painting.release(20, 10);
    EXPECT_EQ(base->bitmapData()->getPixel32(2, 2), BLUE);
    EXPECT_EQ(base->bitmapData()->getPixel32(20, 10), RED);
}

TEST_F(ImageStampToolTest, AStrokeCutOffByDisablingTheSurfaceStillBakesItsCopy) {
    painting.press(20, 10);
    const auto layer = stamp.layer();
    ASSERT_NE(layer, nullptr);
    // Disabling ends the stroke with no release. The tool must bake and let go of its layer at
    // that moment, or the copy would stay live in the container.
    painting.surface->setEnabled(false);
    EXPECT_EQ(stamp.layer(), nullptr);
    expectRect(coverage(*layer->bitmapData()), {16, 8, 8, 4});
    EXPECT_EQ(layer->graphicContainer().numChildren(), 0);
}

TEST_F(ImageStampToolTest, WithoutAPictureATouchTakesNoLayer) {
    ImageStampTool empty;
    painting.surface->setTool(&empty);
    painting.tap(20, 10);
    EXPECT_TRUE(painting.surface->createdLayers(0).empty());
}

} // namespace
} // namespace sketchwell
