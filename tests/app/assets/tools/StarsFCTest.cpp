/*
 * Checks the item's two nested clips by fetching them by name, stepping them with gotoAndStop and
 * measuring what the frames paint. The structural test compares frame counts with the class
 * constants; the other two render frames to bitmaps and judge position, size and colour. Each test
 * builds its own item, so a frame left set in one does not reach another.
 */
#include "app/assets/clips/tools/StarsFC.h"
#include "tests/app/assets/tools/ClipPixels.h"

#include <gtest/gtest.h>

using app::StarsFC;

TEST(StarsFC, HoldsTheStarShapesAndTheSparksAnimation) {
    StarsFC item;
    EXPECT_EQ(item.totalFrames(), 1);
    const auto stars = item.getClipByName("stars");
    const auto sparks = item.getClipByName("sparks");
    ASSERT_NE(stars, nullptr);
    ASSERT_NE(sparks, nullptr);
    EXPECT_EQ(stars->totalFrames(), StarsFC::STAR_SHAPES);
    EXPECT_GE(StarsFC::STAR_SHAPES, 4);
    EXPECT_EQ(sparks->totalFrames(), StarsFC::SPARK_FRAMES);
    EXPECT_GE(StarsFC::SPARK_FRAMES, 12);
}

// The wand spins the item about its origin: a star off centre would wobble round it.
TEST(StarsFC, EveryStarShapeIsCentredAndTheyDiffer) {
    StarsFC item;
    const auto stars = item.getClipByName("stars");
    std::vector<std::shared_ptr<native::BitmapData>> shapes;
    for (int frame = 1; frame <= stars->totalFrames(); ++frame) {
        SCOPED_TRACE(frame);
        stars->gotoAndStop(frame);
        // The middle of the bounds is x + width / 2: a star painted from -50 to 50 gives -50 + 100
        // / 2 = 0.
        const native::Rectangle bounds = app::testkit::paintedBounds(*stars);
        EXPECT_NEAR(bounds.x + bounds.width / 2, 0, 3);
        EXPECT_NEAR(bounds.y + bounds.height / 2, 0, 4);
        EXPECT_NEAR(bounds.width, StarsFC::STAR_SIZE, 10);
        shapes.push_back(app::testkit::render(*stars, 100));
    }
    for (std::size_t i = 0; i < shapes.size(); ++i) {
        // Starting at i + 1 compares each pair once and no shape with itself, so four shapes make
        // six pairs.
        for (std::size_t j = i + 1; j < shapes.size(); ++j) {
            EXPECT_GT(app::testkit::differentPixels(*shapes[i], *shapes[j]), 60)
                << i + 1 << " and " << j + 1;
        }
    }
}

// The wand tints the sparks, which turns every colour of theirs into the tint.
TEST(StarsFC, SparksAreOneColourAndBurstOutward) {
    StarsFC item;
    const auto sparks = item.getClipByName("sparks");
    // Frame 1 is left out, so nothing here requires it to show any sparks.
    for (int frame = 2; frame <= sparks->totalFrames(); ++frame) {
        SCOPED_TRACE(frame);
        sparks->gotoAndStop(frame);
        const auto bitmap = app::testkit::render(*sparks, 200);
        EXPECT_GT(app::testkit::coverage(*bitmap), 5);
        EXPECT_EQ(app::testkit::pixelsNotOfColour(*bitmap, StarsFC::SPARK_COLOUR), 0);
    }
    sparks->gotoAndStop(2);
    const double early = app::testkit::paintedBounds(*sparks).width;
    sparks->gotoAndStop(sparks->totalFrames());
    EXPECT_GT(app::testkit::paintedBounds(*sparks).width, early * 1.4);
}
