/*
 * Checks the asset step of the boot: which resolution it picks for a screen, which paths it maps
 * to which groups, and how long it holds the chain. Tests build a BootRig of a given size and run
 * the step through bootAssets, with NextStep counting whether the chain went on. Loading takes
 * ticks, so results are looked at after tickUntilIdle, except where the wait itself is under test.
 * An active locale must be set before the boot, since the locale paths are built from it.
 */
#include "app/controller/boot/BootAssets.h"

#include "tests/app/controller/boot/BootRig.h"

#include "app/controller/boot/ActiveLocale.h"
#include "app/model/ToolsModel.h"
#include "app/signals/model/ToolChangedSignal.h"
#include "app/signals/model/ToolUpdatedSignal.h"
#include "framework/assets/SoundAssets.h"
#include "framework/assets/TextAssets.h"
#include "platform/inject/CommandChain.h"
#include "sketchwell/tools/ImageStampTool.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace app {
namespace {

using testkit::BootRig;

// Stands for the steps after the asset step: counts its runs.
struct StepCount {
    int runs = 0;
};
class NextStep {
public:
    using Dependencies = inject::Deps<StepCount>;
    explicit NextStep(StepCount& count) : _count(count) {}
    void execute() { ++_count.runs; }

private:
    StepCount& _count;
};

// Runs the asset step as the boot chain does, with NextStep after it.
void bootAssets(BootRig& rig, StepCount& next) {
    // Mapped before the chain runs, as NextStep is built with it. The caller's StepCount has to
    // live until the load is done.
    rig.injector().mapInstance(next);
    auto& chain = rig.injector().get<inject::CommandChain>();
    chain.map<BootAssets>(true);
    chain.map<NextStep>();
    chain.execute();
}

// For tests that need only the finished boot. The count is checked after the ticks because execute
// returns with the load still running.
void bootAssets(BootRig& rig) {
    StepCount next;
    bootAssets(rig, next);
    rig.tickUntilIdle();
    EXPECT_EQ(next.runs, 1);
}

TEST(BootAssetsResolution, PicksTheMultiplierAndScaleFactorFromTheScreenWidth) {
    struct Case {
        double width;
        int multiplier;
        double scaleFactor;
    };
    // Both limits are tested from either side and belong to the upper band: 1440 gives 4 but 1439
    // gives 2, and 720 gives 2 but 719 gives 1.
    const Case cases[] = {
        {2048, 4, 1}, {1440, 4, 1}, {1439, 2, 0.75}, {720, 2, 0.75}, {719, 1, 0.25}, {480, 1, 0.25},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.width);
        const auto chosen = BootAssets::assetResolutionFor(c.width);
        EXPECT_EQ(chosen.multiplier, c.multiplier);
        EXPECT_EQ(chosen.scaleFactor, c.scaleFactor);
    }
}

TEST(BootAssets, UsesTheGraphicsFolderAndScaleOfTheScreen) {
    struct Case {
        double width;
        double height;
        const char* folder;
        double scaleFactor;
    };
    const Case cases[] = {
        {1440, 960, "data/gfx/@4x", 1},
        {1439, 960, "data/gfx/@2x", 0.75},
        {720, 480, "data/gfx/@2x", 0.75},
        {719, 480, "data/gfx/@1x", 0.25},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.folder);
        BootRig rig(c.width, c.height);
        BOOT_REQUIRE_RENDERER(rig);
        bootAssets(rig);
        EXPECT_EQ(rig.tree.service->scale().scaleFactor(), c.scaleFactor);
        const auto* ui = rig.groups().filesOrNull("UI");
        ASSERT_NE(ui, nullptr);
        EXPECT_EQ(ui->at(0).path, rig.dataRoot() + c.folder + "/atlas/default");
        // Drawings are single files outside the atlas, so their path has to follow the same folder
        // choice.
        EXPECT_EQ(rig.art().getVo("art_icon0001")->source(),
                  rig.dataRoot() + c.folder + "/img/art/drawings/0000_blank.png");
    }
}

TEST(BootAssets, LaysTheDesignStageOverTheViewportAndLogsEachFinding) {
    BootRig rig(1920, 1080);
    BOOT_REQUIRE_RENDERER(rig);
    ActiveLocale::set(rig.injector(), "fr");
    bootAssets(rig);

    // The design height stays 1280 and the width follows the screen: 1920 * 1280 / 1080 is
    // 2275.56, rounded to 2276.
    EXPECT_EQ(rig.skyframe->stage().stageWidth(), 2276);
    EXPECT_EQ(rig.skyframe->stage().stageHeight(), 1280);
    EXPECT_EQ(rig.injector().get<ResolutionModel>().stageArea().width, 2276);
    const auto& logs = rig.tree.logs;
    for (const char* line : {
             "Device resolution detected at: 1920x1080",
             "Skyframe stage dimentions to: 2276x1280",
             "Asset multiplier calculated at: 4",
             "Asset scale factor calculated at: 1",
             "Processing of art complete.",
             "Processing of stickers complete.",
             "Initial asset cache created.",
         }) {
        EXPECT_EQ(logs.countContaining(line), 1) << line;
    }
    // 1080 / 1280 is 0.84375 and 1920 / 2276 is about 0.8436, so either axis begins with 0.843.
    EXPECT_TRUE(logs.contains("Skyframe contentScaleFactor calculated at: 0.843"));
}

TEST(BootAssets, MapsTheSixGroupsForTheLocaleOfThisStart) {
    BootRig rig(1000, 700);
    BOOT_REQUIRE_RENDERER(rig);
    // The store says nl and this start says fr; the paths must follow fr.
    rig.userData.data["ACTIVE_LOCALE"] = std::string("nl");
    ActiveLocale::set(rig.injector(), "fr");
    bootAssets(rig);

    const std::string root = rig.dataRoot();
    // Eight paths for six groups, as LOCALE holds three and the others one. The order counts, and
    // the width of 1000 gives @2x.
    EXPECT_EQ(rig.mappedPaths(), (std::vector<std::string>{
                                     root + "data/snd",
                                     root + "data/gfx/@2x/atlas/loc/fr",
                                     root + "data/loc/fr/snd",
                                     root + "data/loc/fr/locale.xml",
                                     root + "data/gfx/@2x/atlas/default",
                                     root + "data/gfx/@2x/atlas/scene_home",
                                     root + "data/gfx/@2x/atlas/scene_draw",
                                     root + "data/gfx/@2x/atlas/scene_end",
                                 }));
    using Kind = assets::AssetFileKind;
    const auto& locale = *rig.groups().filesOrNull("LOCALE");
    EXPECT_EQ(locale[0].kind, Kind::Atlas);
    EXPECT_EQ(locale[1].kind, Kind::SoundRoot);
    EXPECT_EQ(locale[2].kind, Kind::Locale);
    EXPECT_EQ(rig.groups().filesOrNull("DEFAULT")->at(0).kind, Kind::SoundRoot);
    // The two later scenes are mapped but not loaded; the boot waits for these four groups only.
    EXPECT_TRUE(rig.loader().isLoaded({"DEFAULT", "LOCALE", "UI", "SCENE_HOME"}));
    EXPECT_FALSE(rig.loader().isGroupLoaded("SCENE_DRAW"));
    EXPECT_FALSE(rig.loader().isGroupLoaded("SCENE_END"));
}

TEST(BootAssets, NeverBuildsAPathFromAStoredLocaleOutsideTheList) {
    // Five values that are no supported locale: a path, an unknown tag, a known tag in the wrong
    // case, a number and none at all. No active locale is set, so the step falls back on the
    // store.
    const runtime::StoreValue stored[] = {std::string("../../etc"), std::string("xx"),
                                          std::string("en-gb"), 3.0, runtime::StoreValue()};
    for (const runtime::StoreValue& value : stored) {
        BootRig rig(1000, 700);
        BOOT_REQUIRE_RENDERER(rig);
        rig.userData.data["ACTIVE_LOCALE"] = value;
        // A sticker, so that the one warning is the locale's.
        rig.tree.folder.write("data/gfx/@2x/img/stickers/stickers_common0001.png", "x");
        bootAssets(rig);
        EXPECT_EQ(rig.tree.logs.count("WARNING"), 1);
        for (std::string path : rig.mappedPaths()) {
            SCOPED_TRACE(path);
            // Searching backwards from position 0 can match only at the start, so this asks
            // whether the path begins with the data root.
            ASSERT_EQ(path.rfind(rig.dataRoot(), 0), 0u);
            // The root is cut off first, as its own folder names might contain one of the strings
            // looked for.
            path.erase(0, rig.dataRoot().size());
            EXPECT_EQ(path.find(".."), std::string::npos);
            EXPECT_EQ(path.find("etc"), std::string::npos);
            EXPECT_EQ(path.find("xx"), std::string::npos);
            EXPECT_EQ(path.find("en-gb"), std::string::npos);
        }
        EXPECT_EQ(rig.groups().filesOrNull("LOCALE")->at(1).path,
                  rig.dataRoot() + "data/loc/en-GB/snd");
    }
}

TEST(BootAssets, ShowsEnglishTextsAndVoicesForALocaleThatShipsNoData) {
    BootRig rig(1000, 700);
    BOOT_REQUIRE_RENDERER(rig);
    rig.tree.writeLocale("data/loc/en-GB/locale.xml", "<txt id=\"opt_home\">Home</txt>");
    rig.tree.writeWav("data/loc/en-GB/snd/voice/R_058.wav");
    // zh-HK is a supported locale, but only en-GB files are written here, so texts and voices both
    // have to come from English.
    ActiveLocale::set(rig.injector(), "zh-HK");
    bootAssets(rig);

    EXPECT_EQ(rig.tree.service->texts().text("opt_home"), "Home");
    EXPECT_TRUE(rig.tree.service->sounds().getGroup("voice").hasItem("R_058"));
}

TEST(BootAssets, HoldsTheChainUntilItsOwnLoadIsIn) {
    BootRig rig(1000, 700);
    BOOT_REQUIRE_RENDERER(rig);
    // Attached before the boot, so that its first record belongs to the boot's own load.
    assets::testkit::LoadRecorder recorder(rig.loader());
    StepCount next;
    bootAssets(rig, next);
    EXPECT_EQ(rig.root.progressShown, 1);
    EXPECT_EQ(next.runs, 0);
    // The asset guard may load while the boot's load runs: its reports move nothing.
    rig.loader().load({"SCENE_DRAW"});
    rig.tickUntilIdle();

    EXPECT_EQ(next.runs, 1);
    ASSERT_FALSE(recorder.progress.empty());
    const std::string bootLoad = recorder.progress.front().first;
    // The root must have got the fractions of that one load, in order, and none from SCENE_DRAW.
    EXPECT_EQ(rig.root.progress, recorder.fractionsOf(bootLoad));
    EXPECT_EQ(rig.root.progress.back(), 1.0);
}

TEST(BootAssets, ALaterLoadNeitherMovesTheProgressNorReleasesTheChainAgain) {
    BootRig rig(1000, 700);
    BOOT_REQUIRE_RENDERER(rig);
    StepCount next;
    bootAssets(rig, next);
    rig.tickUntilIdle();
    const std::vector<double> progress = rig.root.progress;

    rig.loader().load({"SCENE_END"});
    rig.tickUntilIdle();
    // Unloading first makes the second load of a boot group a real one.
    rig.loader().unload("SCENE_HOME");
    rig.loader().load({"SCENE_HOME"});
    rig.tickUntilIdle();

    EXPECT_EQ(rig.root.progress, progress);
    EXPECT_EQ(rig.root.progressShown, 1);
    EXPECT_EQ(next.runs, 1);
    EXPECT_EQ(rig.tree.logs.countContaining("Initial asset cache created."), 1);
}

// The tools model is made after the asset step, so its stamp draws the graphics folder's
// images at their design size whatever the multiplier.
TEST(BootAssets, SetsTheScaleBeforeTheToolsModelSizesItsStamp) {
    // The stamp size is 1 / scale factor: 1000 falls in the 0.75 band and gives about 1.333, 600
    // falls in the 0.25 band and gives 4.
    const struct {
        double width;
        double stampSize;
    } cases[] = {{1440, 1}, {1000, 1 / 0.75}, {600, 4}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.width);
        BootRig rig(c.width, 600);
        BOOT_REQUIRE_RENDERER(rig);
        rig.injector().mapSingleton<ToolChangedSignal>();
        rig.injector().mapSingleton<ToolUpdatedSignal>();
        rig.injector().mapSingleton<ToolsModel>();
        bootAssets(rig);
        EXPECT_DOUBLE_EQ(rig.injector().get<ToolsModel>().imageStamp().size(), c.stampSize);
    }
}

} // namespace
} // namespace app
