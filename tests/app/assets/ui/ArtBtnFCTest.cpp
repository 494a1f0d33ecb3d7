/*
 * Checks the art button from its structure down to its pixels. The child order and the mask are
 * read from the display tree, while the border, the card and the button as a whole are rendered
 * through one shared view and read back. Positions are in the button's own units, with the origin
 * in the middle of its picture box.
 */
#include "app/assets/clips/ui/ArtBtnFC.h"

#include "tests/app/assets/ui/UiClipTestKit.h"

#include <gtest/gtest.h>

#include <string>

using app::ArtBtnFC;

namespace {

// At half scale 340 x 280 pixels show x from -340 to 340 and y from -280 to 280, which leaves 80
// units on either side of the 520 wide box for paint that strays.
constexpr app::testkit::View VIEW{340, 280, 0.5, 170, 140};

} // namespace

TEST(ArtBtnFC, HasItsNamedPartsBackToFront) {
    ArtBtnFC button;
    ASSERT_EQ(button.numChildren(), 4);
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(ArtBtnFC::CHILD_NAMES[std::size_t(i)]);
        EXPECT_EQ(button.getChildAt(i)->name(), ArtBtnFC::CHILD_NAMES[std::size_t(i)]);
        EXPECT_NE(button.getClipByName(ArtBtnFC::CHILD_NAMES[std::size_t(i)]), nullptr);
    }
    EXPECT_EQ(std::string(ArtBtnFC::CHILD_NAMES[0]), "shadow");
    EXPECT_EQ(std::string(ArtBtnFC::CHILD_NAMES[3]), "border");
}

TEST(ArtBtnFC, ItsMaskIsThePictureBoxCentredOnTheOrigin) {
    ArtBtnFC button;
    const auto mask = button.getClipByName(ArtBtnFC::MASK);
    const native::Rectangle box = mask->getBounds(&button);
    EXPECT_EQ(box, (native::Rectangle{-260, -195, 520, 390}));
    EXPECT_EQ(box.width, ArtBtnFC::BOX_WIDTH);
    EXPECT_EQ(box.height, ArtBtnFC::BOX_HEIGHT);
}

TEST(ArtBtnFC, TheBorderIsOneColourFramingTheBoxOverThePicturesEdges) {
    ArtBtnFC button;
    const auto border = button.getClipByName(ArtBtnFC::BORDER);
    const auto bitmap = app::testkit::render(*border, VIEW);
    const app::testkit::ColourCount count =
        app::testkit::countOffColour(*bitmap, ArtBtnFC::BORDER_COLOUR);
    EXPECT_GT(count.seen, 1000);
    EXPECT_EQ(count.offColour, 0);
    // Maps the button's units to a pixel and keeps its alpha alone: x = -258 gives 170 - 129 = 41.
    auto alphaAt = [&](double x, double y) {
        const int px = int(VIEW.originX + x * VIEW.scale);
        const int py = int(VIEW.originY + y * VIEW.scale);
        return bitmap->getPixel32(px, py) >> 24;
    };
    // Over the box's very edges, where a picture is cut, and open in the middle.
    EXPECT_EQ(alphaAt(-258, 0), 0xFFu);
    EXPECT_EQ(alphaAt(258, 0), 0xFFu);
    EXPECT_EQ(alphaAt(0, -193), 0xFFu);
    EXPECT_EQ(alphaAt(0, 193), 0xFFu);
    EXPECT_EQ(alphaAt(0, 0), 0u);
    EXPECT_EQ(alphaAt(-200, 120), 0u);
}

TEST(ArtBtnFC, TwoButtonsSixHundredApartDoNotTouch) {
    ArtBtnFC button;
    // The view is 680 units wide, so a button broader than the 600 limit would still be measured
    // as such.
    const native::Rectangle painted =
        app::testkit::paintedBounds(*app::testkit::render(button, VIEW), VIEW);
    EXPECT_LT(painted.width, 600);
    // x + right() is twice the middle, so this keeps the middle within 2 units of the origin.
    EXPECT_LT(std::abs(painted.x + painted.right()), 4);
    // The card behind the picture covers the whole box.
    const auto card = app::testkit::paintedBounds(
        *app::testkit::render(*button.getClipByName(ArtBtnFC::BG), VIEW), VIEW);
    EXPECT_LE(card.x, -ArtBtnFC::BOX_WIDTH / 2);
    EXPECT_LE(card.y, -ArtBtnFC::BOX_HEIGHT / 2);
    EXPECT_GE(card.right(), ArtBtnFC::BOX_WIDTH / 2);
    EXPECT_GE(card.bottom(), ArtBtnFC::BOX_HEIGHT / 2);
}
