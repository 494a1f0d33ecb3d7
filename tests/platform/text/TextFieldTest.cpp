/*
 * Sets text, format and box on a display object, then checks the size and line count it reports,
 * its hit area and the pixels it draws. The getters are read straight after the setters, so a
 * field must bring its layout up to date without a separate call. Drawing is tested both directly
 * into a bitmap and through a stage with an overlay renderer, where a change of text must also
 * clear what was there before.
 */
#include "platform/text/TextField.h"

#include "TextTestSupport.h"
#include "platform/native/BitmapData.h"
#include "platform/native/OverlayRenderer.h"
#include "platform/native/Stage.h"

#include <gtest/gtest.h>

#include <memory>

namespace text {
namespace {

using testkit::engine;
using testkit::inkOf;

// The field is held by a shared pointer because the stage takes it as a child. Only the size is
// set; the rest of the format keeps its defaults.
std::shared_ptr<TextField> field(double size = 40) {
    auto f = std::make_shared<TextField>(engine());
    TextFormat format;
    format.size = size;
    f->setFormat(format);
    return f;
}

TEST(TextField, AutoSizeFitsTheHeightOfWrappedText) {
    auto f = field();
    f->setWidth(400);
    f->setWordWrap(true);
    f->setAutoSize(true);
    f->setText("Hello");
    const double oneLine = f->height();
    EXPECT_EQ(f->numLines(), 1);
    EXPECT_EQ(f->width(), 400);
    EXPECT_NEAR(oneLine, f->textHeight(), 0.01);

    f->setText("Hello there, this sentence is far too long for a single line of the box");
    EXPECT_GT(f->numLines(), 2);
    // The one-line height measured above is the unit: with auto-size, n lines make the box n times
    // as high, while wrapping keeps the width at 400.
    EXPECT_NEAR(f->height(), oneLine * f->numLines(), 1.0);
    EXPECT_EQ(f->width(), 400);
    const native::Rectangle bounds = f->getBounds(f.get());
    EXPECT_GE(bounds.height, f->height());
    // Leaves 10 px beyond the 400 px box, so the bounds may exceed it slightly but not by the
    // length of an unwrapped sentence.
    EXPECT_LE(bounds.width, 410);
}

TEST(TextField, AutoSizeWithoutWrapFitsTheWidthToo) {
    auto f = field();
    f->setAutoSize(true);
    f->setText("Hi");
    const double narrow = f->width();
    f->setText("Hi there, friend");
    EXPECT_GT(f->width(), narrow * 3);
    EXPECT_NEAR(f->width(), f->textWidth(), 0.01);
    EXPECT_EQ(f->numLines(), 1);
}

TEST(TextField, AFixedBoxKeepsItsSizeAndIsHitInside) {
    auto f = field();
    f->setWidth(300);
    f->setHeight(60);
    f->setText("A text much longer than the box that holds it");
    EXPECT_EQ(f->width(), 300);
    EXPECT_EQ(f->height(), 60);
    // Hits are decided by the 300 by 60 box and not by the text, so the overflowing words on the
    // right are not hit although they are drawn.
    EXPECT_TRUE(f->hitTestContent({299, 59}));
    EXPECT_FALSE(f->hitTestContent({301, 10}));
    EXPECT_FALSE(f->hitTestContent({10, -1}));
    // Overflowing text still shows, so the content reaches past the box.
    EXPECT_GT(f->contentBounds().width, 300);
}

TEST(TextField, FollowsEveryChangeOfItsText) {
    auto f = field();
    f->setWidth(500);
    f->setText("one line");
    EXPECT_EQ(f->numLines(), 1);
    f->setHtmlText("two<br/>lines");
    EXPECT_TRUE(f->isHtml());
    EXPECT_EQ(f->numLines(), 2);
    f->setText("two<br/>lines"); // the same letters, now plain
    EXPECT_FALSE(f->isHtml());
    EXPECT_EQ(f->numLines(), 1);
    EXPECT_EQ(f->layout().text(), "two<br/>lines");
    f->setHtmlText("<font color=\"#CC0000\"");
    EXPECT_FALSE(f->layout().status().isOk());
}

TEST(TextField, DrawsOnTheNativeListThroughItsTransformAndColour) {
    auto f = field();
    f->setWidth(200);
    f->setText("Hello");
    // The format is copied, changed and set again, so the size chosen by the helper is kept.
    TextFormat centred = f->format();
    centred.align = Align::Center;
    centred.color = 0x0000FF;
    f->setFormat(centred);

    auto target = native::BitmapData::create(400, 200, true, 0);
    const native::Matrix at = native::Matrix::translation(100, 50);
    target->draw(*f, &at);
    const native::IntRect ink = inkOf(*target);
    ASSERT_FALSE(ink.isEmpty());
    EXPECT_NEAR(ink.x + ink.width / 2.0, 200, 4); // centred in the box that starts at x 100
    EXPECT_GE(ink.y, 50);
    EXPECT_EQ(testkit::opaqueColours(*target), (std::set<uint32_t>{0xFF0000FFu}));

    auto scaled = native::BitmapData::create(800, 400, true, 0);
    const native::Matrix twice = native::Matrix::scaling(2, 2);
    scaled->draw(*f, &twice);
    auto plain = native::BitmapData::create(400, 200, true, 0);
    plain->draw(*f);
    // Scaling by 2 must double the ink's width, with 3 px allowed for soft edges.
    EXPECT_NEAR(inkOf(*scaled).width, 2 * inkOf(*plain).width, 3);

    auto tinted = native::BitmapData::create(400, 200, true, 0);
    const native::ColorTransform red = native::ColorTransform::tint(0xFF0000);
    tinted->draw(*f, nullptr, &red);
    EXPECT_EQ(testkit::opaqueColours(*tinted), (std::set<uint32_t>{0xFFFF0000u}));
}

TEST(TextField, RedrawsWhereItsTextChangedOnTheStage) {
    native::Stage stage(400, 120);
    auto f = field();
    f->setAutoSize(true);
    f->setPosition(20, 30);
    f->setText("Hello there everyone");
    stage.addChild(f);
    native::OverlayRenderer overlay(stage, 400, 120);
    overlay.render();
    ASSERT_FALSE(inkOf(overlay.buffer()).isEmpty());

    // The first render has already painted the long text, so this one must cover the old area as
    // well as the new.
    f->setText("Hi"); // shorter: the old words must go
    EXPECT_FALSE(overlay.render().empty());
    // A new renderer has no earlier frame and paints the scene from nothing. Equality at each
    // pixel shows that the partial redraw left no remains of the old text.
    native::OverlayRenderer fresh(stage, 400, 120);
    fresh.render();
    for (int y = 0; y < 120; ++y) {
        for (int x = 0; x < 400; ++x) {
            ASSERT_EQ(overlay.buffer().getPixel32(x, y), fresh.buffer().getPixel32(x, y))
                << x << "," << y;
        }
    }
    // The field starts at x 20, which leaves 80 px for the short word; the old sentence would
    // reach further.
    EXPECT_LT(inkOf(overlay.buffer()).right(), 100);
}

} // namespace
} // namespace text
