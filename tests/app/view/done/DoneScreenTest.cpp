/*
 * Takes the end room through its placing, the entry with the canvas picture, the timed intro and
 * the message after a save. On transitionIn the mediator has the canvas model's picture put into a
 * texture for the view; ticks of the manual clock then start the clips in the juggler and pan the
 * view. A save result shows the plate for a while and dims the picture. transitionOut only begins
 * the leaving: hiding the view and releasing the texture wait for the navigator's
 * onTransitionFinished, and an entry in between must survive that signal.
 */
#include "app/view/done/DoneScreenMediator.h"

#include "app/signals/service/SaveCurrentImageResult.h"
#include "app/view/components/EasyNineSliceImage.h"
#include "framework/assets/AssetScale.h"
#include "framework/assets/TextureAssets.h"
#include "platform/gpu/Juggler.h"
#include "platform/gpu/Skyframe.h"
#include "platform/native/BitmapData.h"
#include "platform/tween/Clock.h"
#include "tests/app/model/canvas/CanvasRig.h"
#include "tests/framework/LogCapture.h"
#include "tests/platform/gpu/HeadlessWindow.h"
#include "tests/platform/text/TextTestSupport.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace app {
namespace {

// The clock moves in steps of this length, so the checks next to a change stand at least one step
// away from it.
constexpr double FRAME_MS = 10;

// The room and its mediator on a 1920 x 1280 stage's canvas model, a headless framework, a
// manual clock and texture assets whose every name is a grey placeholder-free square.
class DoneScreenTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!window.isReady()) {
            GTEST_SKIP() << "no software renderer: " << window.error();
        }
        skyframe = std::make_unique<gpu::Skyframe>(window.renderer(), gpu::IntRect{0, 0, 64, 64});
        textures = std::make_unique<assets::TextureAssets>(skyframe->device(), scale);
        std::vector<gpu::AtlasRegion> regions;
        // The regions lie side by side in one row, and x ends up as the width the page needs.
        int x = 0;
        for (const std::string name :
             {"end_room_frame", "end_room_logo", "settings_btn_gen_bg", "end_room_table_01",
              "end_room_table_02", "end_room_table_03", "end_room_chair_01", "end_room_chair_02",
              "end_room_chair_03", "end_room_chair_04", "end_room_chair_05"}) {
            regions.push_back({name, {x, 0, 20, 20}});
            x += 20;
        }
        for (const std::string base :
             {"end_room_chars_mossa", "end_room_chars_tibbet", "end_room_chars_lunket",
              "end_room_chars_dallop", "end_room_chars_fizzet"}) {
            for (int frame = 1; frame <= 3; ++frame) {
                // Three fixed zeros give a four-digit number, such as 0001, only while the frame
                // number is below 10.
                regions.push_back({base + "000" + std::to_string(frame), {x, 0, 20, 20}});
                x += 20;
            }
        }
        // 11 single names and 5 clips of 3 frames are 26 regions of 20 pixels, so the page is 520
        // wide.
        auto page = native::BitmapData::create(x, 20, true, 0xFF808080);
        std::vector<std::string> skipped;
        ASSERT_EQ(textures->addPage("TEST", "test_page", *page, regions, skipped), "");
        view = std::make_shared<DoneScreen>(*skyframe, engine, clock);
        view->gfx = textures.get();
        mediator = std::make_unique<DoneScreenMediator>(
            view, rig.resolution, juggler, rig.navigator, rig.model, saveResult, clock);
        rig.registerCanvas();
        mediator->initialize();
    }
    void run(double ms) {
        // A time that is no multiple of the step is rounded up: 25 ms become three ticks, 30 ms in
        // all. Only the clock is moved here; the juggler is not advanced.
        for (double t = 0; t < ms; t += FRAME_MS) {
            clock.tick(FRAME_MS);
        }
    }
    void enter() {
        mediator->transitionIn([] {});
    }

    framework::testkit::LogCapture logs;
    gpu::testkit::HeadlessWindow window{64, 64};
    std::unique_ptr<gpu::Skyframe> skyframe;
    assets::AssetScale scale;
    std::unique_ptr<assets::TextureAssets> textures;
    text::TextEngine engine = text::testkit::engine();
    tween::Clock clock;
    gpu::Juggler juggler;
    testkit::CanvasRig rig{1920, 1280};
    SaveCurrentImageResult saveResult;
    std::shared_ptr<DoneScreen> view;
    std::unique_ptr<DoneScreenMediator> mediator;
};

TEST_F(DoneScreenTest, StandsAtTheBottomCentreHiddenWithTheFrameAroundThePicturesPlace) {
    EXPECT_DOUBLE_EQ(view->x(), 960);
    EXPECT_DOUBLE_EQ(view->y(), 1280);
    EXPECT_FALSE(view->visible());
    const native::Rectangle& canvas = rig.model.area();
    // The bounds are taken in the view's own coordinates, so they can be compared with FRAME_X,
    // FRAME_Y and the logo's position.
    const gpu::Rectangle frame = view->frame()->getBounds(view.get());
    // The picture's place is three quarters of the canvas, and the frame is 40 / 0.75, about 53.3,
    // larger in each direction.
    EXPECT_NEAR(frame.width, canvas.width * 0.75 + 40 / 0.75, 1e-6);
    EXPECT_NEAR(frame.height, canvas.height * 0.75 + 40 / 0.75, 1e-6);
    EXPECT_NEAR(frame.x + frame.width / 2, DoneScreen::FRAME_X, 1e-6);
    EXPECT_NEAR(frame.y + frame.height / 2, DoneScreen::FRAME_Y, 1e-6);
    EXPECT_NEAR(view->logo()->x(), frame.x + 80, 1e-6);
    EXPECT_NEAR(view->logo()->y(), frame.y + 80, 1e-6);
    EXPECT_EQ(view->movies().size(), 5u);
    EXPECT_FALSE(view->savedMsg()->visible());
}

TEST_F(DoneScreenTest, EntryShowsTheCanvasPictureAtThreeQuartersFromAHalfSizeTexture) {
    enter();
    EXPECT_TRUE(view->visible());
    const native::Rectangle& canvas = rig.model.area();
    ASSERT_NE(view->pictureTexture(), nullptr);
    // Whole pixels are cut twice, once after the 0.75 and once after the halving: a width of
    // 1130.25 would give 1130 and then 565.
    EXPECT_EQ(view->pictureTexture()->width(), int(int(canvas.width * 0.75) / 2));
    // The two cuts lose less than 2 pixels once the texture is shown at double size, hence the
    // tolerance.
    EXPECT_NEAR(view->picture()->width(), canvas.width * 0.75, 2);
    EXPECT_DOUBLE_EQ(view->picture()->scaleX(), 2);
    // The earlier picture's texture is released exactly when the next one comes.
    const gpu::TexturePtr first = view->pictureTexture();
    mediator->transitionOut([] {});
    // The picture is still on screen while the transition runs, so its texture must outlast
    // transitionOut.
    EXPECT_FALSE(first->isReleased());
    rig.navigator.onTransitionFinished.dispatch();
    EXPECT_TRUE(first->isReleased());
    EXPECT_FALSE(view->visible());
}

TEST_F(DoneScreenTest, TheIntroPlaysTheClipsAndPansAtItsTimes) {
    enter();
    const double viewY = view->y();
    const double frameY = view->frame()->y();
    struct Step {
        double atMs; // from the entry: the intro starts 200 ms in
        bool areMoviesOn;
        double viewMoved;  // of 950
        double frameMoved; // of -200
    };
    // The pan starts 2100 ms into the intro, at 2300, and lasts 1700 ms, so 2290 is the last step
    // before it and 4000 its end. The clips start just after 200 and stop just after 4000, which
    // the steps at 230 and 4030 show.
    double now = 0;
    for (const Step& s : {Step{200, false, 0, 0}, Step{230, true, 0, 0}, Step{2290, true, 0, 0},
                          Step{4000, true, 950, -200}, Step{4030, false, 950, -200}}) {
        SCOPED_TRACE(s.atMs);
        // The times in the table count from the entry, so only the difference from the last step
        // is run.
        run(s.atMs - now);
        now = s.atMs;
        EXPECT_EQ(juggler.contains(view->movies().front().get()), s.areMoviesOn);
        EXPECT_NEAR(view->y() - viewY, s.viewMoved, 1e-6);
        EXPECT_NEAR(view->frame()->y() - frameY, s.frameMoved, 1e-6);
    }
    // Half way through the pan, a quadratic ease-out has gone three quarters of the way.
    mediator->transitionOut([] {});
    rig.navigator.onTransitionFinished.dispatch();
    EXPECT_DOUBLE_EQ(view->y(), viewY); // back on the floor view
    enter();
    // 850 ms is half of the pan's 1700, where x = 0.5 eases to 1 - 0.25 = 0.75, or 712.5 of the
    // 950.
    run(200 + 2100 + 850);
    EXPECT_NEAR(view->y() - viewY, 950 * 0.75, 1);
}

TEST_F(DoneScreenTest, ReenteringDuringThePanStartsOnTheFloorAtOnce) {
    enter();
    run(3000); // panning
    mediator->transitionOut([] {});
    mediator->transitionIn([] {}); // back before the transition finished
    const double viewY = 1280;
    EXPECT_DOUBLE_EQ(view->y(), viewY);
    // This signal ends the exit that the new entry overtook. It must neither hide the view nor
    // release the texture made for the new entry.
    rig.navigator.onTransitionFinished.dispatch();
    EXPECT_TRUE(view->visible());
    ASSERT_NE(view->pictureTexture(), nullptr);
    EXPECT_FALSE(view->pictureTexture()->isReleased());
}

TEST_F(DoneScreenTest, OnlyASuccessfulSaveShowsThePlateAfterAQuarterSecond) {
    enter();
    run(400);
    // A failed save leaves both the plate and the picture's alpha alone.
    saveResult.dispatch(false);
    run(1000);
    EXPECT_FALSE(view->savedMsg()->visible());
    EXPECT_DOUBLE_EQ(view->picture()->alpha(), 1);

    saveResult.dispatch(true);
    // Counted from the save, the checks fall at 240 ms, before the quarter second is up; at 260,
    // just past it; at 860, with the plate at full size and the picture at half alpha; and at
    // 3660, with the plate gone and the picture back.
    run(240);
    EXPECT_FALSE(view->savedMsg()->visible());
    run(20);
    EXPECT_TRUE(view->savedMsg()->visible());
    run(600);
    EXPECT_NEAR(view->savedMsg()->scaleX(), 1, 1e-6);
    EXPECT_NEAR(view->picture()->alpha(), 0.5, 1e-6);
    run(2800); // 3.25 s and more after the save
    EXPECT_FALSE(view->savedMsg()->visible());
    EXPECT_NEAR(view->picture()->alpha(), 1, 1e-6);

    // Once left, a save shows nothing.
    mediator->transitionOut([] {});
    // The navigator has not signalled the end of the transition, so transitionOut by itself is
    // enough to make the room ignore a save.
    saveResult.dispatch(true);
    run(500);
    EXPECT_FALSE(view->savedMsg()->visible());
}

} // namespace
} // namespace app
