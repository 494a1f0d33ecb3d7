#pragma once
// A screen as the app shows it in a 1152 x 768 window, for golden frames: the stage of
// 1920 x 1280 units over the viewport, the white ground under it, and the asset service over
// the build's generated data tree (the "@2x" pages at the scale factor of that window size)
// with the groups a test loads. MT_UPDATE_GOLDENS=1 writes the frames as the new goldens
// (see GoldenImage.h); the data tree comes from tools/datagen, so regenerated art needs new
// goldens.

#include "app/model/ResolutionModel.h"
#include "framework/assets/AssetService.h"
#include "platform/gpu/Quad.h"
#include "platform/gpu/Skyframe.h"
#include "platform/runtime/SoundSilentSystem.h"
#include "platform/tween/Clock.h"
#include "tests/framework/LogCapture.h"
#include "tests/platform/gpu/GoldenImage.h"
#include "tests/platform/gpu/HeadlessWindow.h"

#include <filesystem>
#include <memory>
#include <string>

namespace app::testkit {

inline const std::filesystem::path DATA = MT_APP_DATA_DIR;
inline const std::filesystem::path GRAPHICS = DATA / "gfx" / "@2x";

struct ScreenGolden {
    static constexpr int WIDTH = 1152;
    static constexpr int HEIGHT = 768;
    static constexpr double SCALE_FACTOR = 0.75;

    ScreenGolden() {
        resolution.init({0, 0, WIDTH, HEIGHT}, 1920, 1280, ResolutionModel::SCALE_SHOW_ALL);
        if (!window.isReady()) {
            return;
        }
        skyframe =
            std::make_unique<gpu::Skyframe>(window.renderer(), gpu::IntRect{0, 0, WIDTH, HEIGHT});
        skyframe->stage().setSize(int(resolution.stageArea().width),
                                  int(resolution.stageArea().height));
        skyframe->initialize();
        skyframe->start();
        skyframe->stage().addChild(std::make_shared<gpu::Quad>(resolution.stageArea().width,
                                                               resolution.stageArea().height));
        assets = std::make_unique<assets::AssetService>(skyframe->device(), sounds, clock);
        assets->scale().setScaleFactor(SCALE_FACTOR);
    }

    bool isReady() const { return skyframe != nullptr; }
    static bool hasData() { return std::filesystem::exists(GRAPHICS / "atlas" / "scene_home.xml"); }

    // Loads the groups mapped on assets->map() and waits for them.
    void load(const std::vector<std::string>& groups) {
        assets->loader().load(groups);
        for (int frames = 0; assets->loader().inProgress() && frames < 400; ++frames) {
            clock.tick(16);
        }
    }
    // The clock and the GPU layer's animation clock on together, a frame at a time.
    void run(double ms) {
        for (double t = 0; t < ms; t += 16) {
            clock.tick(16);
            skyframe->juggler().advanceTime(0.016);
        }
    }
    std::shared_ptr<native::BitmapData> frame() {
        skyframe->render();
        return window.readFrame();
    }

    // The views go before the assets they were built with, as they do in the app, where the
    // state views are taken down before the asset service.
    ~ScreenGolden() {
        if (skyframe != nullptr) {
            skyframe->stage().removeChildren();
        }
    }
    ScreenGolden(const ScreenGolden&) = delete;
    ScreenGolden& operator=(const ScreenGolden&) = delete;

    framework::testkit::LogCapture logs;
    tween::Clock clock;
    ResolutionModel resolution;
    gpu::testkit::HeadlessWindow window{WIDTH, HEIGHT};
    std::unique_ptr<gpu::Skyframe> skyframe;
    runtime::SoundSilentSystem sounds;
    std::unique_ptr<assets::AssetService> assets;
};

#define SCREEN_GOLDEN_REQUIRE(scene)                                                               \
    if (!app::testkit::ScreenGolden::hasData()) {                                                  \
        GTEST_SKIP() << "no generated data tree at " << app::testkit::GRAPHICS;                    \
    }                                                                                              \
    if (!(scene).isReady()) {                                                                      \
        GTEST_SKIP() << "no software renderer: " << (scene).window.error();                        \
    }

} // namespace app::testkit
