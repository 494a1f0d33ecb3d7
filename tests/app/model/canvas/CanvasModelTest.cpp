/*
 * Drives a canvas model on a rig through its calls and signals, then reads the effects from the
 * model's own state, the pictures it returns and the rig's journal of dispatched signals. The
 * first tests compare sizes and pixels of composed pictures; the later ones follow when a snapshot
 * is fetched and when the canvas is shown, hidden or cleared. Taking the journal also empties it,
 * so an expectation on it covers only what happened since the previous take. Painting and
 * background come from factories that a test registers, and without them a picture is just its
 * blank fill.
 */
#include "app/model/canvas/CanvasModel.h"

#include "app/assets/clips/ui/LogoFC.h"
#include "tests/app/model/canvas/CanvasRig.h"
#include "tests/framework/LogCapture.h"

#include "framework/service/RecordingTracker.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace app {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using testkit::CanvasRig;

TEST(CanvasModel, LeavesTheToolsDrawerColumnOutOfTheArea) {
    CanvasRig rig(1920, 1440);
    // The area is the stage less a column 420 wide, grown by 2 on every side: 1920 - 420 + 4 =
    // 1504 and 1440 + 4 = 1444, with its corner at -2.
    const native::Rectangle& area = rig.model.area();
    EXPECT_EQ(area.x, -2);
    EXPECT_EQ(area.y, -2);
    EXPECT_EQ(area.width, 1504);
    EXPECT_EQ(area.height, 1444);
    EXPECT_EQ(rig.model.position(), native::Point(0, 0));
    EXPECT_FALSE(rig.model.visible());
    EXPECT_FALSE(rig.model.isModified());
    EXPECT_EQ(rig.model.snapshot(), nullptr);
}

TEST(CanvasModel, MakesCompletePicturesOfTheAreaAtEachScale) {
    CanvasRig rig(1920, 1440);
    const struct {
        double scale;
        bool transparent;
        int width;
        int height;
        uint32_t blank;
    } cases[] = {
        {0.5, true, 752, 722, 0x00000000},
        {0.75, false, 1128, 1083, 0xFFFFFFFF},
        {1, false, 1504, 1444, 0xFFFFFFFF},
    };
    // The sizes are the area's times the scale, so 0.75 gives 1504 * 0.75 = 1128 by 1444 * 0.75 =
    // 1083.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.scale);
        auto picture = rig.model.getCompleteSnapshot(c.scale, c.transparent);
        ASSERT_NE(picture, nullptr);
        EXPECT_EQ(picture->width(), c.width);
        EXPECT_EQ(picture->height(), c.height);
        EXPECT_EQ(picture->transparent(), c.transparent);
        // Neither factory is registered, so the far corner must still hold the fill; it would
        // differ if the fill stopped short of the last row or column.
        EXPECT_EQ(picture->getPixel32(c.width - 1, c.height - 1), c.blank);
    }
}

TEST(CanvasModel, RefusesAScaleThatGivesNoPictureWithOneWarning) {
    CanvasRig rig(1920, 1440);
    const auto tracker = std::make_shared<framework::RecordingTracker>();
    framework::testkit::LogCapture logs(tracker);
    // At 0.0001 the area would be 0.15 pixels wide, and at 1e9 far larger than a bitmap can be.
    // NaN compares false with everything, so a check like scale <= 0 alone would let it through.
    for (double scale : {0.0, -1.0, 0.0001, 1e9, std::nan("")}) {
        SCOPED_TRACE(scale);
        EXPECT_EQ(rig.model.getCompleteSnapshot(scale), nullptr);
    }
    EXPECT_EQ(logs.count("WARNING"), 5);
    // The total equals the warnings, so no line of another level is logged beside them.
    EXPECT_EQ(logs.lines().size(), 5u);
    // The app goes on: nothing reaches the tracker, least of all as a crash.
    EXPECT_THAT(tracker->transcript, IsEmpty());
}

// On a stage of 424 x 300 the area is 8 x 304: the pictures are small enough to lay out.
TEST(CanvasModel, ComposesTheBackgroundScaledUnderThePaintingAtTheOrigin) {
    CanvasRig rig(424, 300);
    ASSERT_EQ(rig.model.area().width, 8);
    // The background: area-sized, blue on its left half.
    auto background = native::BitmapData::create(8, 304, false, 0xFFFFFFFF);
    // Four blue columns of eight become two of four at scale 0.5, which puts the edge between x =
    // 1 and x = 2.
    background->fillRect({0, 0, 4, 304}, 0xFF0000FF);
    rig.model.registerBackgroundSnapshotFactory([&] { return background; });
    rig.registerCanvas();
    // The painting arrives already at the requested scale and is drawn as it is, so a side of 1
    // covers just (0, 0) and leaves the background visible next to it.
    rig.canvas.pictureSide = 1;

    auto picture = rig.model.getCompleteSnapshot(0.5, false);
    ASSERT_NE(picture, nullptr);
    ASSERT_EQ(picture->width(), 4);
    // Red painting pixel at the origin, blue background scaled to the left half, white beyond.
    const uint32_t R = 0xFFFF0000, B = 0xFF0000FF, W = 0xFFFFFFFF;
    const uint32_t expected[2][4] = {
        {R, B, W, W},
        {B, B, W, W},
    };
    for (int y = 0; y < 2; ++y) {
        for (int x = 0; x < 4; ++x) {
            EXPECT_EQ(picture->getPixel32(x, y), expected[y][x]) << x << "," << y;
        }
    }
    ASSERT_EQ(rig.canvas.made.size(), 1u);
    // A picture made for one request is the model's to dispose of once drawn. The background stays
    // with its factory, which may hand out the same bitmap again.
    EXPECT_TRUE(rig.canvas.made[0]->isDisposed());
    EXPECT_FALSE(background->isDisposed());
}

TEST(CanvasModel, DrawsTheSharedSnapshotIntoAQuarterPictureWithoutReleasingIt) {
    CanvasRig rig(1920, 1440);
    rig.registerCanvas();
    // The shared bitmap is 4 x 4 and otherwise transparent, so (1, 1) is the last green pixel on
    // the diagonal and (2, 2) the first one past it.
    rig.canvas.shared->fillRect({0, 0, 2, 2}, 0xFF00FF00);

    auto picture = rig.model.getCompleteSnapshot(CanvasModel::SNAPSHOT_SCALE);

    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->getPixel32(1, 1), 0xFF00FF00u);
    EXPECT_EQ(picture->getPixel32(2, 2), 0u);
    EXPECT_FALSE(rig.canvas.shared->isDisposed());
}

TEST(CanvasModel, BakesTheLogoAtEightyPixelsWhateverTheScale) {
    CanvasRig rig(1920, 1440);
    for (double scale : {1.0, 0.5}) {
        SCOPED_TRACE(scale);
        auto plain = rig.model.getCompleteSnapshot(scale, false, false);
        auto withLogo = rig.model.getCompleteSnapshot(scale, false, true);
        // With the last argument false the rectangle bounds the pixels that are not white, so an
        // empty one means a wholly white picture.
        EXPECT_TRUE(plain->getColorBoundsRect(0xFFFFFFFF, 0xFFFFFFFF, false).isEmpty());

        const native::IntRect logo = withLogo->getColorBoundsRect(0xFFFFFFFF, 0xFFFFFFFF, false);
        ASSERT_FALSE(logo.isEmpty());
        // Within the logo's own size from (80, 80), a pixel of antialiasing allowed, and
        // covering most of it.
        EXPECT_GE(logo.x, 79);
        EXPECT_GE(logo.y, 79);
        // Only the logo's size follows the scale. At 0.5 it is half as large but still starts at
        // 80, not at 40.
        EXPECT_LE(logo.right(), 80 + LogoFC::WIDTH * scale + 1);
        EXPECT_LE(logo.bottom(), 80 + LogoFC::HEIGHT * scale + 1);
        EXPECT_GT(logo.width, LogoFC::WIDTH * scale * 0.8);
        EXPECT_GT(logo.height, LogoFC::HEIGHT * scale * 0.8);
    }
}

TEST(CanvasModel, CountsTheChildsWorkButNotTheOutlineDrawing) {
    CanvasRig rig;
    // The flag true marks the outline drawing: it makes the snapshot old but does not count as the
    // child's work.
    rig.model.onDrawEnded.dispatch(true);
    EXPECT_FALSE(rig.model.isModified());
    EXPECT_TRUE(rig.model.isSnapshotOld());

    rig.model.onDrawStarted.dispatch();
    EXPECT_TRUE(rig.model.isModified());

    // The first model is already modified here, so a draw end with false needs a model of its own
    // to prove anything.
    CanvasRig other;
    other.model.onDrawEnded.dispatch(false);
    EXPECT_TRUE(other.model.isModified());
}

TEST(CanvasModel, RefreshesAnOldSnapshotBeforeHidingAndHidesOnce) {
    CanvasRig rig;
    framework::testkit::LogCapture logs;
    rig.registerCanvas();
    rig.model.show();
    rig.model.onDrawStarted.dispatch();

    // The first hide finds the snapshot old and fetches a new one before it reports the canvas
    // hidden. The second finds it hidden already and adds nothing to the journal.
    rig.model.hide();
    rig.model.hide();

    EXPECT_THAT(rig.takeJournal(), ElementsAre("visible", "snapshot", "hidden"));
    EXPECT_THAT(rig.canvas.scales, ElementsAre(CanvasModel::SNAPSHOT_SCALE));
    EXPECT_EQ(rig.lastSnapshot, rig.canvas.shared);
    EXPECT_EQ(rig.model.snapshot(), rig.canvas.shared);
    EXPECT_FALSE(rig.model.isSnapshotOld());
    EXPECT_THAT(logs.messages(), ElementsAre("Canvas snapshot updated"));
    EXPECT_EQ(logs.count("DEBUG"), 1);

    // A fresh snapshot is not asked for again.
    rig.model.show();
    rig.model.hide();
    EXPECT_THAT(rig.takeJournal(), ElementsAre("visible", "hidden"));
    EXPECT_EQ(rig.canvas.scales.size(), 1u);
}

TEST(CanvasModel, TakesTheCanvassOwnNewSnapshotAtOnce) {
    CanvasRig rig;
    rig.registerCanvas();
    // Making a snapshot disposes of the fake's previous bitmap, so a model that put off the
    // exchange could be left holding a released one.
    rig.canvas.makeSnapshot();
    rig.model.notifyCanvasBitmapHasChanged();
    EXPECT_THAT(rig.takeJournal(), ElementsAre("snapshot"));
    EXPECT_EQ(rig.model.snapshot(), rig.canvas.shared);

    rig.model.updateSnapshot();
    EXPECT_THAT(rig.takeJournal(), IsEmpty());
    // A fresh snapshot makes a plain update do nothing; passing true fetches and dispatches it all
    // the same.
    rig.model.updateSnapshot(true);
    EXPECT_THAT(rig.takeJournal(), ElementsAre("snapshot"));
}

TEST(CanvasModel, KeepsTheSnapshotOldWhenTheCanvasGivesNothing) {
    CanvasRig rig;
    rig.model.onDrawStarted.dispatch();
    rig.model.updateSnapshot(); // no factory yet
    rig.registerCanvas();
    rig.canvas.givesNothing = true;
    rig.model.notifyCanvasBitmapHasChanged();
    rig.model.show();
    rig.model.hide();

    // None of the three attempts (no factory, the notification, the refresh on hiding) may
    // dispatch a null snapshot or lower the old flag, so a later update can still try again.
    EXPECT_THAT(rig.takeJournal(), ElementsAre("visible", "hidden"));
    EXPECT_TRUE(rig.model.isSnapshotOld());
    EXPECT_EQ(rig.model.snapshot(), nullptr);
}

TEST(CanvasModel, StaysHiddenWhileAModalStateIsUp) {
    CanvasRig rig;
    rig.openModal();
    ASSERT_TRUE(rig.navigator.isDynamic());

    rig.model.show();
    EXPECT_FALSE(rig.model.visible());
    // Only the showing is held back by the modal: the request to attach to the input goes out even
    // while the canvas stays hidden.
    rig.model.showAndAttachToExistingInput();
    EXPECT_FALSE(rig.model.visible());
    EXPECT_THAT(rig.takeJournal(), ElementsAre("attach"));

    rig.closeModal();
    rig.model.showAndAttachToExistingInput();
    EXPECT_TRUE(rig.model.visible());
    EXPECT_THAT(rig.takeJournal(), ElementsAre("visible", "attach"));
}

// Only the finger on the open drawer's picture brings the canvas back over the drawer, which
// then closes; any other show waits for the drawer to close.
TEST(CanvasModel, ShowsOverTheOpenDrawerOnlyToAttachToTheFingerOnIt) {
    for (const char* status : {"OPEN", "OPEN_COMPLETE"}) {
        SCOPED_TRACE(status);
        // Each status needs a new rig, since a pass ends with the canvas visible.
        CanvasRig rig;
        rig.lowerDrawerTransition.dispatch(status);
        rig.model.show();
        EXPECT_FALSE(rig.model.visible());
        rig.model.showAndAttachToExistingInput();
        EXPECT_TRUE(rig.model.visible());
        EXPECT_THAT(rig.takeJournal(), ElementsAre("visible", "attach"));
    }
}

TEST(CanvasModel, ClearsOnlyAModifiedCanvasAndCountsItsOwnClearAsUnmodified) {
    CanvasRig rig;
    rig.model.clear();
    EXPECT_THAT(rig.takeJournal(), IsEmpty());

    // The canvas view reports its clear as a draw end while the request is dispatched.
    rig.requestClear.add(signals::ListenerKey(&rig, 1),
                         [&] { rig.model.onDrawEnded.dispatch(false); });
    rig.model.onDrawStarted.dispatch();
    rig.registerCanvas();
    rig.model.updateSnapshot();
    ASSERT_FALSE(rig.model.isSnapshotOld());
    rig.takeJournal();

    rig.model.clear();
    EXPECT_THAT(rig.takeJournal(), ElementsAre("clear"));
    // The nested draw end would mark the canvas modified by itself, as the last step of this test
    // shows. Within the model's own clear it must not, though the snapshot does become old.
    EXPECT_FALSE(rig.model.isModified());
    EXPECT_TRUE(rig.model.isSnapshotOld());

    // A clear sent past the model leaves the canvas modified.
    rig.requestClear.dispatch();
    EXPECT_TRUE(rig.model.isModified());
}

} // namespace
} // namespace app
