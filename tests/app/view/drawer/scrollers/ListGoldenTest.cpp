// The seven lists as the painting screen shows them, drawn with the generated atlas of the
// build's data tree (the "@2x" pages), on the lower drawer's pink, each with one item selected.
// The registry lists are filled as the boot fills the registries: the art table and the sticker
// folder. MT_UPDATE_GOLDENS=1 writes the frames as the new goldens (see GoldenImage.h).

#include "app/view/drawer/scrollers/ArtScrollerMediator.h"
#include "app/view/drawer/scrollers/BrushScroller.h"
#include "app/view/drawer/scrollers/BucketScroller.h"
#include "app/view/drawer/scrollers/InteractiveScrollerMediators.h"
#include "app/view/drawer/scrollers/StickerScrollerMediators.h"
#include "framework/assets/AssetService.h"
#include "framework/runtime/FileUtil.h"
#include "platform/gestures/GestureManager.h"
#include "platform/gestures/GpuTouchHitTester.h"
#include "platform/gpu/Quad.h"
#include "platform/gpu/Skyframe.h"
#include "platform/runtime/SoundSilentSystem.h"
#include "tests/app/view/drawer/scrollers/MediatorRig.h"
#include "tests/framework/LogCapture.h"
#include "tests/platform/gpu/GoldenImage.h"
#include "tests/platform/gpu/HeadlessWindow.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace app {
namespace {

namespace fs = std::filesystem;

// The lists' size in the lower drawer, in stage units, and the @2x pages' texels per unit.
constexpr double LIST_WIDTH = 280;
constexpr double LIST_HEIGHT = 1020;
constexpr double SCALE_FACTOR = 0.75;
constexpr uint32_t DRAWER_PINK = 0xE78EBC;

const fs::path GRAPHICS = fs::path(MT_APP_DATA_DIR) / "gfx" / "@2x";

// A headless frame of the list's size with the scene-draw atlas loaded, the list models, and
// a list on the drawer's pink.
struct GoldenScene {
    GoldenScene() : window(int(LIST_WIDTH * SCALE_FACTOR), int(LIST_HEIGHT * SCALE_FACTOR)) {
        if (!window.isReady()) {
            return;
        }
        skyframe = std::make_unique<gpu::Skyframe>(
            window.renderer(), gpu::IntRect{0, 0, window.width(), window.height()});
        skyframe->stage().setSize(LIST_WIDTH, LIST_HEIGHT);
        skyframe->initialize();
        skyframe->start();
        gestures.addHitTester(
            std::make_unique<gestures::GpuTouchHitTester>(skyframe->sharedStage()), -1);
        assets = std::make_unique<assets::AssetService>(skyframe->device(), sounds, clock);
        assets->scale().setScaleFactor(SCALE_FACTOR);
        assets->map().map("SCENE_DRAW").withFile((GRAPHICS / "atlas" / "scene_draw").string());
        assets->loader().load({"SCENE_DRAW"});
        for (int frames = 0; assets->loader().inProgress() && frames < 200; ++frames) {
            clock.tick(16);
        }
        skyframe->stage().addChild(
            std::make_shared<gpu::Quad>(LIST_WIDTH, LIST_HEIGHT, DRAWER_PINK));
    }

    template <typename View> std::shared_ptr<View> place() {
        auto list = std::make_shared<View>(assets->textures(), clock, gestures);
        list->setSize(LIST_WIDTH, LIST_HEIGHT);
        skyframe->stage().addChild(list);
        return list;
    }
    // Selects the item and lets its fade and bob end, then draws.
    std::shared_ptr<native::BitmapData> frameWithSelection(ItemScroller& list, int index) {
        list.setSelectedIndex(index);
        for (int frame = 0; frame < 70; ++frame) {
            clock.tick(16);
        }
        skyframe->render();
        return window.readFrame();
    }

    // The clock outlives the lists on the stage; the mediators go first.
    framework::testkit::LogCapture logs;
    tween::Clock clock;
    gpu::testkit::HeadlessWindow window;
    std::unique_ptr<gpu::Skyframe> skyframe;
    runtime::SoundSilentSystem sounds;
    std::unique_ptr<assets::AssetService> assets;
    gestures::GestureManager gestures{clock};
    testkit::ListModels models;
};

// The boot's art table.
void registerArt(ArtModel& art) {
    const fs::path folder = GRAPHICS / "img" / "art";
    for (const auto& [id, file] : {std::pair{"art_icon0001", "drawings/0000_blank.png"},
                                   std::pair{"art_icon0002", "drawings/mossa_popcorn.png"},
                                   std::pair{"art_icon0003", "drawings/tibbet.png"},
                                   std::pair{"art_icon0004", "drawings/mossa_skates.png"}}) {
        art.registerDrawing(id, (folder / file).string());
    }
    for (const auto& [id, file] : {std::pair{"art_icon0005", "backgrounds/house.jpg"},
                                   std::pair{"art_icon0006", "backgrounds/beach.jpg"},
                                   std::pair{"art_icon0007", "backgrounds/school.jpg"}}) {
        art.registerBackground(id, (folder / file).string());
    }
}

// Every image of the sticker folder, as the boot hands them on; sorted here, where the boot
// keeps the file system's order, so the frame does not depend on the file system.
void registerStickers(StickerModel& stickers) {
    using framework::FileUtil;
    std::vector<runtime::File> files = FileUtil::getAllSpecifiedFilesFromArray(
        FileUtil::getAllFiles(runtime::File(GRAPHICS / "img" / "stickers"), true), {"jpg", "png"});
    std::sort(files.begin(), files.end(), [](const runtime::File& a, const runtime::File& b) {
        return a.nativePath() < b.nativePath();
    });
    for (const runtime::File& file : files) {
        stickers.registerSticker(file.nativePath());
    }
}

struct GoldenCase {
    const char* golden;
    int selected;
    std::function<std::shared_ptr<ItemScroller>(GoldenScene&)> make;
};

template <typename View, typename M> std::shared_ptr<ItemScroller> mediated(GoldenScene& scene) {
    auto list = scene.place<View>();
    scene.models.mediate<M>(list);
    return list;
}

const GoldenCase CASES[] = {
    {"drawer_list_brushes", 1, [](GoldenScene& s) { return s.place<BrushScroller>(); }},
    {"drawer_list_tins", 2, [](GoldenScene& s) { return s.place<BucketScroller>(); }},
    {"drawer_list_art", 0,
     [](GoldenScene& s) {
         registerArt(s.models.artModel);
         return mediated<ArtScroller, ArtScrollerMediator>(s);
     }},
    {"drawer_list_stickers_mossa", 0,
     [](GoldenScene& s) {
         registerStickers(s.models.stickerModel);
         return mediated<MossaStickerScroller, MossaStickerScrollerMediator>(s);
     }},
    {"drawer_list_stickers_tibbet", 0,
     [](GoldenScene& s) {
         registerStickers(s.models.stickerModel);
         return mediated<TibbetStickerScroller, TibbetStickerScrollerMediator>(s);
     }},
    {"drawer_list_special_mossa", 1,
     [](GoldenScene& s) {
         return mediated<MossaInteractiveScroller, MossaInteractiveScrollerMediator>(s);
     }},
    {"drawer_list_special_tibbet", 1,
     [](GoldenScene& s) {
         return mediated<TibbetInteractiveScroller, TibbetInteractiveScrollerMediator>(s);
     }},
};

TEST(DrawerListGoldens, ShowEachListWithTheGeneratedArt) {
    if (!fs::exists(GRAPHICS / "atlas" / "scene_draw.xml")) {
        GTEST_SKIP() << "no generated data tree at " << GRAPHICS;
    }
    for (const GoldenCase& c : CASES) {
        SCOPED_TRACE(c.golden);
        GoldenScene scene;
        if (!scene.window.isReady()) {
            GTEST_SKIP() << "no software renderer: " << scene.window.error();
        }
        const std::shared_ptr<ItemScroller> list = c.make(scene);
        ASSERT_GT(list->items().size(), size_t(c.selected));
        EXPECT_TRUE(
            gpu::testkit::matchesGolden(*scene.frameWithSelection(*list, c.selected), c.golden));
        // Every texture the list asked for is in the atlas.
        EXPECT_EQ(scene.logs.count("CRITICAL"), 0) << scene.logs.messages().front();
    }
}

} // namespace
} // namespace app
