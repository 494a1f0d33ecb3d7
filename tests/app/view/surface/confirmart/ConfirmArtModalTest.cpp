/*
 * Drives the confirm-art modal, its picture buttons and the image loader beneath them through
 * their public calls, with time and loading stepped by hand. Nothing moves or loads by itself:
 * `ModalRig` advances tweens when its clock is ticked and image loads when `frames` is dispatched,
 * so a check can stand at an exact millisecond or between two load steps. Taps go through the
 * gesture manager to the button under the point, as real touches do. The loader tests work on a
 * bare `LiveImage` with their own frame signal. Those that decode pictures skip themselves when
 * the art files are absent; the layout, tween and scale tests need no files.
 */
#include "app/view/surface/confirmart/ConfirmArtModal.h"
#include "app/view/surface/confirmart/ArtBtn.h"
#include "app/view/surface/confirmart/LiveImage.h"
#include "platform/gestures/GestureManager.h"
#include "platform/gestures/NativeInputAdapter.h"
#include "platform/native/Bitmap.h"
#include "platform/native/BitmapData.h"
#include "platform/native/Stage.h"
#include "platform/tween/Clock.h"
#include "tests/platform/gpu/GoldenImage.h"
#include "tests/support/ScratchFolder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <string>

namespace app {
namespace {

namespace fs = std::filesystem;

const fs::path ART = fs::path(MT_APP_DATA_DIR) / "gfx" / "@2x" / "img" / "art";
const std::string DRAWING = (ART / "drawings" / "tibbet.png").string();
const std::string BEACH = (ART / "backgrounds" / "beach.jpg").string();
const std::string HOUSE = (ART / "backgrounds" / "house.jpg").string();
const std::string MISSING = (ART / "backgrounds" / "no_such_art.jpg").string();

// The canvas area of a 1920 x 1280 stage, as the canvas model gives it.
const native::Rectangle AREA{0, 0, 1536, 1024};

// Guards the tests that wait for a picture to be decoded. A test that only sets a source and never
// dispatches a frame can do without it.
bool hasArt() {
    return fs::exists(DRAWING) && fs::exists(BEACH) && fs::exists(HOUSE);
}

// The modal on a native stage with touches, image loads stepping on `frames`, and a clock.
struct ModalRig {
    // The adapter has to be in place before a tap is sent, and the view has to be on the stage for
    // its buttons to be found under a point. `init` then lays the buttons out for `AREA`.
    ModalRig() {
        gestures.setInputAdapter(std::make_unique<gestures::NativeInputAdapter>(stage));
        stage->addChild(view);
        view->init(AREA);
    }
    // Lets a load run: its read and decode happen on the next frame.
    void loadFrames(int n = 3) {
        for (int i = 0; i < n; ++i) {
            frames.dispatch();
        }
    }
    // A button's own position is relative to the modal, so the modal's position is added to get a
    // stage point. That is enough only for a direct child of the modal. The point is the button's
    // origin, around which its picture is centred, so the tap lands in the middle.
    void tapAt(const native::DisplayObject& button) {
        const native::Point at{view->x() + button.x(), view->y() + button.y()};
        gestures.pointerDown(at);
        gestures.pointerUp(at);
    }

    // The order of these members matters: the gesture manager is built from the clock, and the
    // view from the gestures, the clock's tweens and `frames`. Members are built from top to
    // bottom, so the view has to stay last.
    tween::Clock clock;
    signals::Signal<> frames;
    std::shared_ptr<native::Stage> stage = std::make_shared<native::Stage>(1920, 1280);
    gestures::GestureManager gestures{clock};
    std::shared_ptr<ConfirmArtModal> view =
        std::make_shared<ConfirmArtModal>(gestures, clock.tweens(), frames);
};

// The start position before the rise: one button height below the area's lower edge, here 1024
// plus the height. It is worked out from the button at each call, so it follows the button's
// present height.
double lowY(const ArtBtn& button) {
    return AREA.height / 2 + AREA.height / 2 + button.height();
}

// Positions come out of tween arithmetic, so they are compared with a small tolerance and not for
// equality.
bool isAt(const ArtBtn& button, double y) {
    return std::abs(button.y() - y) < 1e-6;
}

TEST(ConfirmArtModal, StandsItsButtonsSixHundredApartBelowTheAreaUntilTheIntro) {
    ModalRig rig;
    const ArtBtn& current = *rig.view->currentButton();
    const ArtBtn& target = *rig.view->targetButton();
    // The area is 1536 wide and its middle is 768, so the buttons stand at 468 and 1068.
    EXPECT_DOUBLE_EQ(current.x(), AREA.width / 2 - 300);
    EXPECT_DOUBLE_EQ(target.x(), AREA.width / 2 + 300);
    EXPECT_TRUE(isAt(current, lowY(current)));
    EXPECT_TRUE(isAt(target, lowY(target)));
}

// The left button rises from 0 to 0.5 s, the right one from 0.15 s to 0.65 s; the outro plays
// the same backwards, the right one first.
TEST(ConfirmArtModal, RisesAndSinksOnItsTimesAndReportsEachOnce) {
    ModalRig rig;
    const ArtBtn& current = *rig.view->currentButton();
    const ArtBtn& target = *rig.view->targetButton();
    const double rest = rig.view->restingY();
    int risen = 0;
    rig.view->intro([&] { ++risen; });
    // One moment of the rise. Low and at rest are separate flags because a moving button is
    // neither.
    struct Step {
        double atMs;
        bool isCurrentLow; // still at its start
        bool isCurrentAtRest;
        bool isTargetLow;
        bool isTargetAtRest;
        int risen;
    };
    double now = 0;
    // The times lie just beside each turning point. At 100 ms the right button still waits for its
    // start at 150, at 200 both move, at 510 the left has arrived, and at 660 the right has too,
    // which is when the report comes. The step at 0 shows that starting the intro moves nothing by
    // itself.
    for (const Step& s :
         {Step{0, true, false, true, false, 0}, Step{100, false, false, true, false, 0},
          Step{200, false, false, false, false, 0}, Step{510, false, true, false, false, 0},
          Step{660, false, true, false, true, 1}}) {
        SCOPED_TRACE(s.atMs);
        // The clock takes the time passed since the last tick, not a moment, so the steps become
        // ticks of 0, 100, 100, 310 and 150 ms.
        rig.clock.tick(s.atMs - now);
        now = s.atMs;
        EXPECT_EQ(isAt(current, lowY(current)), s.isCurrentLow);
        EXPECT_EQ(isAt(current, rest), s.isCurrentAtRest);
        EXPECT_EQ(isAt(target, lowY(target)), s.isTargetLow);
        EXPECT_EQ(isAt(target, rest), s.isTargetAtRest);
        EXPECT_EQ(risen, s.risen);
    }

    int sunk = 0;
    rig.view->outro([&] { ++sunk; });
    // At 100 ms of the sink the right button has moved, while the left one waits until 150 ms.
    rig.clock.tick(100);
    EXPECT_FALSE(isAt(target, rest));
    EXPECT_TRUE(isAt(current, rest));
    // This makes 549 ms: the right button is down since 500, but the left one needs until 650, so
    // there is no report yet. The next 120 ms pass that end.
    rig.clock.tick(449);
    EXPECT_EQ(sunk, 0);
    rig.clock.tick(120);
    EXPECT_EQ(sunk, 1);
    EXPECT_TRUE(isAt(current, lowY(current)));
    EXPECT_TRUE(isAt(target, lowY(target)));
    // A long extra tick would bring out a second report from either tween.
    rig.clock.tick(1000);
    EXPECT_EQ(risen, 1);
    EXPECT_EQ(sunk, 1);
}

// Left at its very start, or part-way up: the outro still reports, once, and the intro's
// report never comes.
TEST(ConfirmArtModal, LeavingDuringTheRiseSinksFromThereAndReports) {
    // 0 leaves before any tick, 100 while the right button has not started, and 300 while both are
    // moving.
    for (const double leaveAtMs : {0.0, 100.0, 300.0}) {
        SCOPED_TRACE(leaveAtMs);
        ModalRig rig;
        int risen = 0;
        int sunk = 0;
        rig.view->intro([&] { ++risen; });
        rig.clock.tick(leaveAtMs);
        rig.view->outro([&] { ++sunk; });
        // The sink from part-way takes no longer than the rise had run: after 300 ms up, 300 ms
        // bring it down, and 20 ms are added as a margin.
        rig.clock.tick(leaveAtMs + 20);
        EXPECT_EQ(sunk, 1);
        // Longer than a whole rise, so an intro that was still running would have reported by now.
        rig.clock.tick(2000);
        EXPECT_EQ(risen, 0);
        EXPECT_EQ(sunk, 1);
        const ArtBtn& current = *rig.view->currentButton();
        EXPECT_TRUE(isAt(current, lowY(current)));
    }
}

// With no rise to play backwards, the report has to come inside the call itself, without a tick.
// Whoever waits for the outro would otherwise wait for ever.
TEST(ConfirmArtModal, AnOutroBeforeAnyIntroReportsAtOnce) {
    ModalRig rig;
    int sunk = 0;
    rig.view->outro([&] { ++sunk; });
    EXPECT_EQ(sunk, 1);
}

// A second entry while sinking rises again and reports its own end, never the sink's.
TEST(ConfirmArtModal, AnIntroDuringTheSinkTakesOver) {
    ModalRig rig;
    rig.view->intro([] {});
    rig.clock.tick(1000);
    int sunk = 0;
    int risen = 0;
    rig.view->outro([&] { ++sunk; });
    // 200 ms is well inside the 650 ms sink, so its report is still due when the intro takes over
    // and must be dropped.
    rig.clock.tick(200);
    rig.view->intro([&] { ++risen; });
    rig.clock.tick(1000);
    EXPECT_EQ(sunk, 0);
    EXPECT_EQ(risen, 1);
    EXPECT_TRUE(isAt(*rig.view->currentButton(), rig.view->restingY()));
}

TEST(ConfirmArtModal, EachButtonDispatchesItsOwnSignal) {
    ModalRig rig;
    // The rise is run to its end first, so the taps meet buttons that stand still at their resting
    // place.
    rig.view->intro([] {});
    rig.clock.tick(1000);
    int current = 0;
    int target = 0;
    rig.view->onCurrentSelected.add({&current, 0}, [&] { ++current; });
    rig.view->onTargetSelected.add({&target, 0}, [&] { ++target; });
    rig.tapAt(*rig.view->currentButton());
    EXPECT_EQ(current, 1);
    EXPECT_EQ(target, 0);
    rig.clock.tick(100);
    rig.tapAt(*rig.view->targetButton());
    EXPECT_EQ(target, 1);
}

TEST(ConfirmArtModal, ThePictureCoversTheBoxAndAReplacedOneIsReleased) {
    ModalRig rig;
    ArtBtn& button = *rig.view->currentButton();
    auto first = native::BitmapData::create(768, 512, true, 0xFF3366CC);
    button.setBitmapData(first);
    const native::Bitmap& picture = *button.picture();
    // 768 x 512 into 520 x 390: the larger ratio, 390 / 512, covers the box.
    EXPECT_NEAR(picture.scaleX(), 390.0 / 512, 1e-9);
    EXPECT_NEAR(picture.scaleY(), 390.0 / 512, 1e-9);
    // At that scale the picture is 585 wide, so it starts at -292.5 and reaches 32.5 past the 520
    // box on each side. The mask cuts that part off.
    EXPECT_NEAR(picture.x(), -768 * 390.0 / 512 / 2, 1e-9);
    EXPECT_NEAR(picture.y(), -195, 1e-9);
    EXPECT_NE(picture.mask(), nullptr);
    EXPECT_EQ(button.getChildIndex(picture) + 1,
              button.getChildIndex(*button.getClipByName(ArtBtnFC::MASK)));

    auto second = native::BitmapData::create(768, 512, true, 0xFFCC3366);
    button.setBitmapData(second);
    // The picture is asked for again, not read through the reference above, so the check holds
    // whether the button keeps its bitmap or makes a new one.
    EXPECT_EQ(button.picture()->bitmapData(), second);
    // The button owns the data it is given and disposes of it on replacement, so a caller must not
    // go on using data it has handed over.
    EXPECT_TRUE(first->isDisposed());
    EXPECT_NEAR(button.picture()->scaleX(), 390.0 / 512, 1e-9);
}

// A background covers the whole box; an outline drawing lies whole inside a box 40 smaller.
TEST(ConfirmArtModal, TheTargetBoxAndModeFollowTheCrop) {
    struct Case {
        bool crop;
        int width;
        int height;
        const char* mode;
    };
    ModalRig rig;
    ArtBtn& button = *rig.view->targetButton();
    // The same button goes through both cases, so the second also checks the change from one box
    // and mode to another. The image is centred on the button's origin: -260 and -195 for the
    // large box, -240 and -175 for the small one.
    for (const Case& c : {Case{true, 520, 390, "noBorder"}, Case{false, 480, 350, "showAll"}}) {
        SCOPED_TRACE(c.mode);
        button.setSource(c.crop ? BEACH : DRAWING, c.crop);
        const LiveImage& image = *button.liveImage();
        EXPECT_EQ(image.scaleMode(), c.mode);
        EXPECT_DOUBLE_EQ(image.x(), -c.width / 2.0);
        EXPECT_DOUBLE_EQ(image.y(), -c.height / 2.0);
        EXPECT_NE(image.mask(), nullptr);
    }
}

TEST(LiveImage, FitsTheImageIntoItsBoxByTheScaleMode) {
    struct Case {
        const char* mode;
        double width;
        double height;
        native::Rectangle expected;
    };
    const native::Rectangle box{0, 0, 400, 300};
    // For 800 x 200 the ratios to the box are 0.5 and 1.5. "showAll" takes the smaller, giving 400
    // x 100 with 100 free above; "noBorder" takes the larger, giving 1200 x 300 that starts at
    // -400. "none" keeps the size and only centres it. The 100 x 150 image has ratios 4 and 2, so
    // both modes also enlarge.
    for (const Case& c : {Case{"showAll", 800, 200, {0, 100, 400, 100}},
                          Case{"noBorder", 800, 200, {-400, 0, 1200, 300}},
                          Case{"none", 800, 200, {-200, 50, 800, 200}},
                          Case{"showAll", 100, 150, {100, 0, 200, 300}},
                          Case{"noBorder", 100, 150, {0, -150, 400, 600}}}) {
        SCOPED_TRACE(std::string(c.mode) + " " + std::to_string(c.width));
        const native::Rectangle r = fitRectangle(c.width, c.height, box, c.mode);
        EXPECT_DOUBLE_EQ(r.x, c.expected.x);
        EXPECT_DOUBLE_EQ(r.y, c.expected.y);
        EXPECT_DOUBLE_EQ(r.width, c.expected.width);
        EXPECT_DOUBLE_EQ(r.height, c.expected.height);
    }
}

TEST(LiveImage, LoadsIntoABitmapOfItsBoxAndAsksNoMoreForTheSameArt) {
    if (!hasArt()) {
        GTEST_SKIP() << "no generated data tree";
    }
    signals::Signal<> frames;
    auto image = std::make_shared<LiveImage>(frames, 480, 350, LiveImage::SHOW_ALL);
    int loaded = 0;
    image->onLoaded.add({&loaded, 0}, [&] { ++loaded; });
    image->setData(DRAWING);
    EXPECT_TRUE(image->isLoading());
    for (int i = 0; i < 3; ++i) {
        frames.dispatch();
    }
    // Fatal on purpose, like the null check after it: the size checks read through the bitmap.
    ASSERT_EQ(loaded, 1);
    ASSERT_NE(image->bitmapData(), nullptr);
    EXPECT_EQ(image->bitmapData()->width(), 480);
    EXPECT_EQ(image->bitmapData()->height(), 350);
    EXPECT_FALSE(image->isLoading());

    const auto shown = image->bitmapData();
    // The art already shown is asked for again. No load may start, so the count stays at 1 and the
    // very same bitmap remains.
    image->setData(DRAWING);
    EXPECT_FALSE(image->isLoading());
    frames.dispatch();
    EXPECT_EQ(loaded, 1);
    EXPECT_EQ(image->bitmapData(), shown);
}

// Asked for the house, then the beach before the house has come: only the beach ever shows.
TEST(LiveImage, DropsTheResultOfALoadItNoLongerWants) {
    if (!hasArt()) {
        GTEST_SKIP() << "no generated data tree";
    }
    signals::Signal<> frames;
    auto image = std::make_shared<LiveImage>(frames, 64, 48, LiveImage::NO_BORDER);
    int loaded = 0;
    image->onLoaded.add({&loaded, 0}, [&] { ++loaded; });
    image->setData(HOUSE);
    image->setData(BEACH);
    // Enough frames for either load to finish; a house result let through would raise the count to
    // 2.
    for (int i = 0; i < 5; ++i) {
        frames.dispatch();
    }
    EXPECT_EQ(loaded, 1);
    EXPECT_EQ(image->url(), BEACH);
    EXPECT_FALSE(image->isLoading());
}

// A failed load keeps the picture shown, and the same art asked again loads again.
TEST(LiveImage, LoadsAgainAfterAFailedLoadOfTheSameArt) {
    if (!hasArt()) {
        GTEST_SKIP() << "no generated data tree";
    }
    const ::testkit::ScratchFolder scratch;
    // Nothing exists at this path yet, which is what makes the first load from it fail.
    const fs::path copy = scratch.at("mt_live_image_retry.jpg");
    signals::Signal<> frames;
    auto image = std::make_shared<LiveImage>(frames, 64, 48, LiveImage::NO_BORDER);
    int loaded = 0;
    image->onLoaded.add({&loaded, 0}, [&] { ++loaded; });
    image->setData(BEACH);
    for (int i = 0; i < 3; ++i) {
        frames.dispatch();
    }
    ASSERT_EQ(loaded, 1);
    const auto beach = image->bitmapData();

    image->setData(copy.string());
    // The bound of 10 turns a load that never ends into a failed check instead of an endless loop.
    for (int i = 0; i < 10 && image->isLoading(); ++i) {
        frames.dispatch();
    }
    EXPECT_FALSE(image->isLoading());
    EXPECT_EQ(loaded, 1);
    EXPECT_EQ(image->bitmapData(), beach);

    // The file now appears under the path that failed. The address equals the last one asked for,
    // yet it must load, unlike art that has been loaded successfully.
    fs::copy_file(BEACH, copy);
    image->setData(copy.string());
    EXPECT_TRUE(image->isLoading());
    for (int i = 0; i < 3; ++i) {
        frames.dispatch();
    }
    EXPECT_EQ(loaded, 2);
    EXPECT_NE(image->bitmapData(), beach);
    // The old bitmap is disposed of only once its successor has arrived; the failed load above
    // left it in use.
    EXPECT_TRUE(beach->isDisposed());
}

} // namespace
} // namespace app
