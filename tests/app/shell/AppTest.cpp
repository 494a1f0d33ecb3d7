/*
 * Drives the whole app in a rig through simulated taps, drags and elapsed time, and checks what it
 * logs, stores, draws and saves. A test starts a rig, walks the screens in the order a child
 * would, waits for a state or a condition within a time limit, and then reads models, views or
 * pixels. Waits that later steps depend on are ASSERTs, because the next tap looks up a view that
 * exists only once its screen is reached. Rigs are not shared between tests, so settings and
 * pictures do not carry over.
 */
#include "tests/app/shell/AppRig.h"
#include "tests/app/shell/AppSteps.h"

#include "app/assets/clips/ui/ProgressBrushFC.h"
#include "app/model/canvas/CanvasModel.h"
#include "app/model/content/CharacterModel.h"
#include "app/view/components/SimpleButton.h"
#include "app/view/done/DoneScreen.h"
#include "app/view/done/menu/DoneSideMenu.h"
#include "app/view/drawer/ToolsDrawer.h"
#include "app/view/home/HomeScreen.h"
#include "framework/assets/AssetGroupLoader.h"
#include "framework/assets/SoundAssets.h"
#include "framework/basis/IPersistantDataModel.h"
#include "platform/gpu/Skyframe.h"
#include "platform/image/ImageCodec.h"
#include "platform/text/TextEngine.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace app {
namespace {

using namespace testkit;

TEST(App, BootsToTheSplashWithTheBootLinesInOrder) {
    AppRig rig;
    APP_RIG_START(rig);
    ASSERT_TRUE(rig.runUntilState(SPLASH, 10000));
    const std::vector<std::string> expected = {
        "Setting up boot sequence.",
        "Start boot sequence",
        "Device prefered languanges: ",
        "App supported languanges: en-GB,es,es-MX,fr,de,it,nl,pl,pt,ru,zh-HK,zh-CHT,zh-TW,ko-KR",
        "Determined languanges: ",
        "Setting active locale as: en-GB",
        "Device resolution detected at: 1152x768",
        "Skyframe stage dimentions to: 1920x1280",
        "Asset multiplier calculated at: 2",
        "Skyframe contentScaleFactor calculated at: 0.6",
        "Processing of art complete.",
        "Processing of stickers complete.",
        "Initial asset cache created.",
        "NativeOverlay created and added.",
        "init Tracker, supported: false",
        "End of boot sequence, dispatching startup complete.",
        "Manually starting application view system by calling navigator.start",
        "Removing splash from app root",
    };
    // The expected texts are matched as prefixes and in sequence, with next moving on only at a
    // match. Other log lines may come between them, but a line that comes too early is not counted
    // and leaves next short of the end.
    std::size_t next = 0;
    for (const auto& line : rig.logs().lines()) {
        if (next < expected.size() && line.message.starts_with(expected[next])) {
            ++next;
        }
    }
    // The message is built only on failure, when next is still below the size, so expected[next]
    // is in range.
    EXPECT_EQ(next, expected.size()) << "missing or out of order: " << expected[next];
    EXPECT_EQ(rig.app().progressOrNull(), nullptr);
    EXPECT_EQ(rig.get<assets::SoundAssets>().volume(), 1) << "a first start plays at full volume";
    // The volume is kept as a double in the store's variant; std::get throws if it holds another
    // type.
    const auto stored = rig.get<framework::IPersistantDataModel>().getValue("VOLUME");
    EXPECT_EQ(std::get<double>(stored), 1);
    EXPECT_TRUE(rig.injector().has<text::TextEngine>());
}

TEST(App, RunsFromTheSplashThroughTheIntroToHome) {
    AppRig rig;
    APP_RIG_START(rig);
    ASSERT_TRUE(rig.runUntilState(SPLASH, 10000));
    // The splash must still be up after these 4.5 seconds, and the intro must follow within the
    // next 3.
    rig.run(4500);
    EXPECT_EQ(rig.state(), SPLASH);
    ASSERT_TRUE(rig.runUntil([&] { return rig.state() == INTRO; }, 3000)) << rig.state();
    ASSERT_TRUE(reachHome(rig));
}

TEST(App, EachCharacterLeadsToPaintingWithItsOwnDrawer) {
    // A fresh rig for each character, so that both are chosen from home on a first visit.
    for (const std::string character : {"mossa", "tibbet"}) {
        AppRig rig;
        APP_RIG_START(rig);
        ASSERT_TRUE(reachHome(rig));
        ASSERT_TRUE(paintWith(rig, character)) << character << ": " << rig.state();
        EXPECT_EQ(rig.get<CharacterModel>().selectedCharacterId(), character);
        auto drawer = viewOf<ToolsDrawer>(rig);
        ASSERT_NE(drawer, nullptr);
        EXPECT_TRUE(drawer->visible());
        auto& loader = rig.get<assets::AssetGroupLoader>();
        EXPECT_TRUE(loader.isGroupLoaded("SCENE_DRAW"));
        EXPECT_FALSE(loader.isGroupLoaded("SCENE_HOME")) << "the guard releases home's scene";
    }
}

TEST(App, AStrokeChangesTheCanvasAndDoneSavesThePictureOnTheDesktop) {
    AppRig rig;
    APP_RIG_START(rig);
    ASSERT_TRUE(reachHome(rig));
    ASSERT_TRUE(paintWith(rig, "mossa"));
    // Lets the drawers' first show finish before the stroke is drawn.
    rig.run(6000);
    auto& canvas = rig.get<CanvasModel>();
    paintAStroke(rig);
    EXPECT_TRUE(canvas.isModified());
    auto picture = canvas.getCompleteSnapshot(1, false);
    ASSERT_NE(picture, nullptr);
    // The stroke runs from (300, 400) to (900, 700), so its middle is ((300 + 900) / 2, (400 +
    // 700) / 2) = (600, 550). The mask below drops the alpha byte, so only the colour is compared
    // with white.
    const uint32_t painted = picture->getPixel32(600, 550);
    EXPECT_NE(painted & 0xFFFFFF, 0xFFFFFFu) << "the stroke's middle is painted";

    tapDone(rig);
    ASSERT_TRUE(rig.runUntilState(DONE, 15000)) << rig.state();
    rig.run(4000);
    auto menu = viewOf<DoneSideMenu>(rig);
    rig.tapCentreOf(*menu->saveBtn());
    // The file is polled for, since it need not exist as soon as the tap returns.
    ASSERT_TRUE(rig.runUntil([&] { return std::filesystem::exists(rig.desktopPicture()); }, 5000))
        << rig.lastLines();
    const auto saved = image::decodeImageFile(rig.desktopPicture().string());
    ASSERT_TRUE(saved.isOk()) << saved.error().message();
    EXPECT_EQ(saved.value()->width(), 1504);
    EXPECT_EQ(saved.value()->height(), 1284);
    ASSERT_TRUE(rig.runUntil([&] { return viewOf<DoneScreen>(rig)->savedMsg()->visible(); }, 3000));
}

// The guard releases the painting screen's group on the done screen, whose side menu is
// drawn with the drawers' curves: they must come from a group that stays loaded there.
TEST(App, TheDoneScreenDrawsNoTextureOfAReleasedGroup) {
    AppRig rig;
    APP_RIG_START(rig);
    std::vector<std::string> released;
    // Connected before the walk begins, so draws on the way to the done screen are recorded too,
    // each with the state it happened in. The listener writes to released, which is declared first
    // and so outlives the connection.
    const signals::Connection watch =
        rig.app().skyframeOrNull()->painter().onReleasedTextureDrawn().connect(
            signals::ListenerKey(&released, 0),
            [&](const gpu::Texture&) { released.push_back(rig.state()); });
    ASSERT_TRUE(reachHome(rig));
    ASSERT_TRUE(paintWith(rig, "mossa"));
    rig.run(6000);
    tapDone(rig);
    ASSERT_TRUE(rig.runUntilState(DONE, 15000)) << rig.state();
    rig.run(2000);
    // Without this the empty list would prove nothing: the group has to be gone while the side
    // menu is on show.
    EXPECT_FALSE(rig.get<assets::AssetGroupLoader>().isGroupLoaded("SCENE_DRAW"));
    EXPECT_TRUE(viewOf<DoneSideMenu>(rig)->visible());
    EXPECT_TRUE(released.empty()) << released.size() << " draws, the first on " << released[0];
}

TEST(App, SettingsMutesAndASecondStartIsStillMuted) {
    AppRig rig;
    {
        APP_RIG_START(rig);
        ASSERT_TRUE(reachHome(rig));
        EXPECT_EQ(rig.get<assets::SoundAssets>().volume(), 1);
        ASSERT_TRUE(openSettings(rig)) << rig.state() << rig.lastLines();
        tapSound(rig);
        EXPECT_EQ(rig.get<assets::SoundAssets>().volume(), 0);
    }
    // The same rig is started again, not a new one, because the muted volume has to come from what
    // the first run stored.
    rig.stop();
    ASSERT_TRUE(rig.start());
    ASSERT_TRUE(rig.runUntilState(SPLASH, 10000));
    EXPECT_EQ(rig.get<assets::SoundAssets>().volume(), 0);
}

TEST(App, AResizedWindowShowsTheWholePictureLetterboxedAndTakesTapsWhereTheyLand) {
    AppRig rig;
    APP_RIG_START(rig);
    ASSERT_TRUE(reachHome(rig));
    rig.resize(1920, 768);
    rig.run(200);
    // The picture keeps the 1920x1280 stage's shape. At height 768 the scale is 768 / 1280 = 0.6,
    // the width 1920 * 0.6 = 1152, and the bar on each side (1920 - 1152) / 2 = 384.
    const gpu::IntRect viewport = rig.app().skyframeOrNull()->viewport();
    EXPECT_EQ(viewport.x, 384);
    EXPECT_EQ(viewport.y, 0);
    EXPECT_EQ(viewport.width, 1152);
    EXPECT_EQ(viewport.height, 768);
    const auto frame = rig.frame(1920, 768);
    EXPECT_EQ(frame->getPixel32(100, 384) & 0xFFFFFF, 0u) << "a black bar beside the picture";
    // x = 960 is the middle of the window and of the picture (384 + 1152 / 2), while x = 100 above
    // lies in the left bar.
    EXPECT_NE(frame->getPixel32(960, 384) & 0xFFFFFF, 0u);
    auto home = viewOf<HomeScreen>(rig);
    // The viewport is passed so that the tap allows for the bar's offset.
    rig.tapCentreOf(*home->tibbetBtn(), viewport);
    ASSERT_TRUE(rig.runUntil([&] { return rig.state() == MAIN; }, 5000)) << rig.state();
    EXPECT_EQ(rig.get<CharacterModel>().selectedCharacterId(), "tibbet");
}

TEST(App, TheProgressBrushShowsAFramePerCentAndGoesWithTheLaunchImage) {
    AppRig rig;
    APP_RIG_START(rig);
    ASSERT_TRUE(rig.runUntilState(SPLASH, 10000));
    App& app = rig.app();
    // Boot leaves no progress brush behind, so the test makes its own.
    app.initProgress();
    ASSERT_NE(app.progressOrNull(), nullptr);
    const struct {
        // The frame is the per cent rounded down and held between 1 and 100: 0.005 gives 0.5, so
        // 0, raised to 1; 0.999 gives 99.9, so 99; 1.7 is held at 100 and -1 at 1.
        double fraction;
        int frame;
    } cases[] = {{0, 1}, {0.005, 1}, {0.5, 50}, {0.999, 99}, {1, 100}, {1.7, 100}, {-1, 1}};
    for (const auto& c : cases) {
        app.updateProgress(c.fraction);
        EXPECT_EQ(app.progressOrNull()->currentFrame(), c.frame) << c.fraction;
    }
    app.removeSplash();
    EXPECT_EQ(app.progressOrNull(), nullptr);
    EXPECT_EQ(app.splashOrNull(), nullptr);
}

} // namespace
} // namespace app
