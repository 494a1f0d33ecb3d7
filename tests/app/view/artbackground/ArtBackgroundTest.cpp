/*
 * Drives a loaded background image from the ArtLoaded signal to the picture behind the canvas.
 * Apart from the layout test, which calls a static function, the tests work through the fixture's
 * mediator: a dispatch carries an art id and a bitmap, the registry tells whether that id is a
 * background, and the view ends up with a bitmap and an image or with neither. The model's
 * complete snapshot is checked alongside, as the same picture has to appear under the painting
 * there. Visibility is a separate path: transitionIn shows the view, while transitionOut leaves it
 * showing until the navigator dispatches onTransitionFinished.
 */
#include "app/view/artbackground/ArtBackgroundMediator.h"

#include "app/model/content/ArtModel.h"
#include "app/signals/model/ArtSelectionChanged.h"
#include "app/signals/service/ArtLoaded.h"
#include "platform/gpu/RenderDevice.h"
#include "platform/native/Bitmap.h"
#include "platform/native/BitmapData.h"
#include "tests/app/model/canvas/CanvasRig.h"
#include "tests/framework/LogCapture.h"
#include "tests/platform/gpu/HeadlessWindow.h"

#include <gtest/gtest.h>

#include <memory>

namespace app {
namespace {

// Both colours are opaque 0xAARRGGBB values, so the result of getPixel32 can be compared with them
// for equality.
constexpr uint32_t RED = 0xFFFF0000;
constexpr uint32_t BLUE = 0xFF0000FF;

// An image whose left half is red and right half blue, or top red and bottom blue.
std::shared_ptr<native::Bitmap> halves(int width, int height, bool isSideBySide) {
    auto pixels = native::BitmapData::create(width, height, false, RED);
    if (isSideBySide) {
        // The second part starts at width / 2 and takes all that is left, so an odd size is still
        // covered: 5 pixels split into 2 red and 3 blue.
        pixels->fillRect({width / 2, 0, width - width / 2, height}, BLUE);
    } else {
        pixels->fillRect({0, height / 2, width, height - height / 2}, BLUE);
    }
    return std::make_shared<native::Bitmap>(pixels);
}

TEST(ArtBackgroundLayout, CoversTheAreaAndCutsTwoOppositeSides) {
    struct Case {
        double imageWidth, imageHeight;
        native::Rectangle expected;
    };
    // The expected scale is the larger of the two ratios of area to image. For 3008 x 1284 that is
    // max(0.5, 1) = 1, which leaves 1504 too much in width, 752 on each side, hence x = -2 - 752.
    // For 376 x 321 both ratios are 4 and nothing is cut.
    const native::Rectangle area{-2, -2, 1504, 1284};
    for (const Case& c : {Case{1504, 1284, {-2, -2, 1504, 1284}},
                          // Wider than the area: as high as it, cut left and right.
                          Case{3008, 1284, {-2 - 752, -2, 3008, 1284}},
                          // Taller: as wide as it, cut top and bottom.
                          Case{752, 1284, {-2, -2 - 642, 1504, 2568}},
                          // Smaller: scaled up to cover.
                          Case{376, 321, {-2, -2, 1504, 1284}}}) {
        // The image widths of the four cases differ, so the width alone names the case that
        // failed.
        SCOPED_TRACE(c.imageWidth);
        const native::Rectangle fitted =
            ArtBackground::coveringRect(area, c.imageWidth, c.imageHeight);
        EXPECT_NEAR(fitted.x, c.expected.x, 1e-9);
        EXPECT_NEAR(fitted.y, c.expected.y, 1e-9);
        EXPECT_NEAR(fitted.width, c.expected.width, 1e-9);
        EXPECT_NEAR(fitted.height, c.expected.height, 1e-9);
    }
}

// The view and its mediator on a canvas model of a 1920 x 1440 stage, with the art registry
// holding one drawing and one background, on a headless renderer.
class ArtBackgroundTest : public ::testing::Test {
protected:
    void SetUp() override {
        // GTEST_SKIP returns from SetUp, so device, view and mediator stay null in a skipped run;
        // the test body is not run then.
        if (!window.isReady()) {
            GTEST_SKIP() << "no software renderer: " << window.error();
        }
        device = std::make_unique<gpu::RenderDevice>(window.renderer());
        view = std::make_shared<ArtBackground>(*device);
        mediator =
            std::make_unique<ArtBackgroundMediator>(view, rig.model, art, artLoaded, rig.navigator);
        // The ids matter to the tests: 0001 is known but a drawing, 0005 is the one background,
        // and art_icon9999, which a test dispatches, has no entry at all.
        art.registerDrawing("art_icon0001", "drawings/blank.png");
        art.registerBackground("art_icon0005", "backgrounds/house.jpg");
        mediator->initialize();
    }

    // Members are destroyed from the bottom up, so the mediator and the view go before the
    // signals, the models and the device they were built with, and the device goes before the
    // window whose renderer it draws on.
    framework::testkit::LogCapture logs;
    gpu::testkit::HeadlessWindow window{16, 16};
    std::unique_ptr<gpu::RenderDevice> device;
    testkit::CanvasRig rig;
    ArtSelectionChanged artSelectionChanged;
    ArtModel art{artSelectionChanged};
    ArtLoaded artLoaded;
    std::shared_ptr<ArtBackground> view;
    std::unique_ptr<ArtBackgroundMediator> mediator;
};

TEST_F(ArtBackgroundTest, StandsAtTheCanvasCornerHiddenAndEmpty) {
    // Nothing has been dispatched yet: initialize() alone has put the view in its place, and it
    // makes no bitmap or image until art arrives.
    EXPECT_DOUBLE_EQ(view->x(), rig.model.position().x);
    EXPECT_DOUBLE_EQ(view->y(), rig.model.position().y);
    EXPECT_FALSE(view->visible());
    EXPECT_EQ(view->bitmapData(), nullptr);
    EXPECT_EQ(view->image(), nullptr);
}

TEST_F(ArtBackgroundTest, ABackgroundBecomesAnOpaqueAreaSizedPictureCutAtItsSides) {
    const native::Rectangle& area = rig.model.area();
    // Twice as wide as the area: the middle half shows, red on the left, blue on the right.
    artLoaded.dispatch("art_icon0005", halves(int(area.width) * 2, int(area.height), true));
    const auto& bitmap = view->bitmapData();
    ASSERT_NE(bitmap, nullptr);
    EXPECT_EQ(bitmap->width(), int(area.width));
    EXPECT_EQ(bitmap->height(), int(area.height));
    EXPECT_FALSE(bitmap->transparent());
    // The image has the area's height, so it is fitted at scale 1 and a quarter of it is cut on
    // each side. Its colour boundary then falls close to the middle of the bitmap, and the samples
    // keep 10 pixels away from it to either side.
    const int middle = int(area.width) / 2;
    EXPECT_EQ(bitmap->getPixel32(4, 10), RED);
    EXPECT_EQ(bitmap->getPixel32(middle - 10, 10), RED);
    EXPECT_EQ(bitmap->getPixel32(middle + 10, 10), BLUE);
    // The picture lies at the area's corner (-2, -2) taken as the bitmap's own pixels.
    EXPECT_EQ(bitmap->getPixel32(int(area.width) - 3, int(area.height) - 3), BLUE);
    ASSERT_NE(view->image(), nullptr);
    EXPECT_EQ(view->image()->parent(), view.get());
    EXPECT_DOUBLE_EQ(view->image()->width(), int(area.width));
}

TEST_F(ArtBackgroundTest, TheCompletePictureHasTheViewsOwnBitmapUnderThePainting) {
    // A square image is cut equally at two opposite sides, so its red and blue still meet near
    // half the height whatever the area's proportions. The samples 5 pixels from the top and the
    // bottom therefore lie well inside one colour.
    artLoaded.dispatch("art_icon0005", halves(64, 64, false));
    const auto picture = rig.model.getCompleteSnapshot(0.5, false);
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->getPixel32(5, 5), RED);
    EXPECT_EQ(picture->getPixel32(5, picture->height() - 5), BLUE);
}

TEST_F(ArtBackgroundTest, ADrawingOrUnknownArtEmptiesTheViewAndThePicture) {
    for (const char* id : {"art_icon0001", "art_icon9999"}) {
        SCOPED_TRACE(id);
        // Each pass loads a background first, so that the second id also has a picture to clear
        // and not the empty view the first one left.
        artLoaded.dispatch("art_icon0005", halves(64, 64, true));
        // This is a copy and not a reference into the view, so it still points at the old bitmap
        // once the view has let go of it and isDisposed() can be asked.
        const auto shown = view->bitmapData();
        ASSERT_NE(shown, nullptr);
        artLoaded.dispatch(id, halves(64, 64, true));
        EXPECT_EQ(view->bitmapData(), nullptr);
        EXPECT_EQ(view->image(), nullptr);
        EXPECT_EQ(view->numChildren(), 0);
        EXPECT_TRUE(shown->isDisposed());
        const auto picture = rig.model.getCompleteSnapshot(0.25, false);
        // With no background set, the snapshot is opaque white here, not transparent.
        EXPECT_EQ(picture->getPixel32(5, 5), 0xFFFFFFFF);
    }
}

TEST_F(ArtBackgroundTest, ANewBackgroundReplacesThePictureAndReleasesTheOld) {
    artLoaded.dispatch("art_icon0005", halves(640, 640, true));
    const auto first = view->bitmapData();
    const auto firstTexture = view->image()->texture().page();
    const auto image = view->image();
    // The id is the same as before and only the bitmap is new, so the load itself replaces the
    // picture, not a change of id.
    artLoaded.dispatch("art_icon0005", halves(640, 640, true));
    EXPECT_NE(view->bitmapData(), first);
    EXPECT_TRUE(first->isDisposed());
    EXPECT_TRUE(firstTexture->isReleased());
    EXPECT_EQ(view->image(), image); // the same image takes the new texture
    EXPECT_FALSE(view->image()->texture().page()->isReleased());
    EXPECT_EQ(view->bitmapData()->getPixel32(50, 50), RED);
}

TEST_F(ArtBackgroundTest, AnImageWithoutPixelsEmptiesTheViewWithOneLine) {
    artLoaded.dispatch("art_icon0005", halves(64, 64, true));
    // A Bitmap built without data has no pixels to draw. Its id is a registered background, so it
    // is the missing pixels and not the registry that empty the view.
    artLoaded.dispatch("art_icon0005", std::make_shared<native::Bitmap>());
    EXPECT_EQ(view->bitmapData(), nullptr);
    // The capture has been running since the fixture was built, so this also says that SetUp and
    // the good load before it logged no warning.
    EXPECT_EQ(logs.count("WARNING"), 1);
}

TEST_F(ArtBackgroundTest, LeavingReportsAtOnceAndHidesOnceTheTransitionHasFinished) {
    mediator->transitionIn([] {});
    EXPECT_TRUE(view->visible());
    bool isReported = false;
    // The callback runs inside transitionOut, before the navigator has signalled anything, so
    // whoever waits for the report is not held up by the transition.
    mediator->transitionOut([&] { isReported = true; });
    EXPECT_TRUE(isReported);
    EXPECT_TRUE(view->visible());
    rig.navigator.onTransitionFinished.dispatch();
    EXPECT_FALSE(view->visible());

    // Entering again before the transition has finished keeps the view.
    mediator->transitionOut([] {});
    mediator->transitionIn([] {});
    // This signal belongs to the exit that was overtaken. The hiding it would have set off must
    // have been called off by transitionIn, or the view just entered would vanish.
    rig.navigator.onTransitionFinished.dispatch();
    EXPECT_TRUE(view->visible());
}

TEST_F(ArtBackgroundTest, ThePictureOutlivesLeavingAndEnteringAgain) {
    artLoaded.dispatch("art_icon0005", halves(64, 64, true));
    const auto shown = view->bitmapData();
    mediator->transitionIn([] {});
    mediator->transitionOut([] {});
    rig.navigator.onTransitionFinished.dispatch();
    mediator->transitionIn([] {});
    // The very same bitmap is still there, so entering again needs no new load.
    EXPECT_EQ(view->bitmapData(), shown);
}

} // namespace
} // namespace app
