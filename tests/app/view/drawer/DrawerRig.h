#pragma once
// The drawers on a 1920 × 1440 stage drawn headless at a quarter of its size, with the build's
// real data tree loaded as the boot loads it at the smallest multiplier: the painting screen's
// and the shared atlases, the English voice lines. Touches go to the gesture manager at stage
// points; time runs on a manual clock. `frame` renders the stage and reads it back.

#include "app/model/ResolutionModel.h"
#include "framework/assets/AssetService.h"
#include "platform/gestures/GestureManager.h"
#include "platform/gestures/GpuTouchHitTester.h"
#include "platform/gestures/NativeInputAdapter.h"
#include "platform/gpu/Skyframe.h"
#include "platform/gpu/Stage.h"
#include "platform/native/Stage.h"
#include "platform/runtime/SoundSilentSystem.h"
#include "platform/tween/Clock.h"
#include "tests/framework/LogCapture.h"
#include "tests/platform/gpu/HeadlessWindow.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

namespace app::testkit {

inline const std::string DATA_DIR = MT_APP_DATA_DIR;

struct DrawerRig {
    static constexpr int STAGE_WIDTH = 1920;
    static constexpr int STAGE_HEIGHT = 1440;
    static constexpr int FRAME_WIDTH = STAGE_WIDTH / 4;
    static constexpr int FRAME_HEIGHT = STAGE_HEIGHT / 4;

    DrawerRig() : window(FRAME_WIDTH, FRAME_HEIGHT) {
        if (!window.isReady()) {
            return;
        }
        skyframe = std::make_unique<gpu::Skyframe>(window.renderer(),
                                                   gpu::IntRect{0, 0, FRAME_WIDTH, FRAME_HEIGHT});
        skyframe->stage().setSize(STAGE_WIDTH, STAGE_HEIGHT);
        skyframe->initialize();
        skyframe->start();
        gestures.setInputAdapter(std::make_unique<gestures::NativeInputAdapter>(nativeStage));
        gestures.addHitTester(std::make_unique<gestures::GpuTouchHitTester>(gpuStage()), -1);
        resolution.init({0, 0, STAGE_WIDTH, STAGE_HEIGHT}, 1920, 1280,
                        ResolutionModel::SCALE_SHOW_ALL);
        service = std::make_unique<assets::AssetService>(skyframe->device(), sounds, clock);
        loadData();
    }

    bool isReady() const { return service != nullptr; }
    gpu::Stage& stage() { return skyframe->stage(); }
    const std::shared_ptr<gpu::Stage>& gpuStage() { return skyframe->sharedStage(); }
    assets::TextureAssets& textures() { return service->textures(); }
    assets::SoundAssets& soundAssets() { return service->sounds(); }

    void tickSeconds(double seconds) { clock.tick(seconds * 1000.0); }
    // Moves time on in steps of `step` seconds, as frames would.
    void run(double seconds, double step = 0.05) {
        const long total = std::lround(seconds * 1000);
        const long each = std::max(1L, std::lround(step * 1000));
        for (long done = 0; done < total; done += each) {
            clock.tick(double(std::min(each, total - done)));
        }
    }
    void tap(gpu::Point at) {
        gestures.pointerDown(at);
        gestures.pointerUp(at);
    }
    // A tap at the centre of the object's bounds on the stage.
    void tap(const gpu::DisplayObject& object) {
        const gpu::Rectangle b = object.getBounds(nullptr);
        tap({b.x + b.width / 2, b.y + b.height / 2});
    }
    std::shared_ptr<native::BitmapData> frame() {
        skyframe->render();
        return window.readFrame();
    }

    // The clock and the gesture manager outlive the stage, whose views listen to them.
    framework::testkit::LogCapture logs;
    tween::Clock clock;
    runtime::SoundSilentSystem sounds;
    std::shared_ptr<native::Stage> nativeStage =
        std::make_shared<native::Stage>(STAGE_WIDTH, STAGE_HEIGHT);
    gestures::GestureManager gestures{clock};
    gpu::testkit::HeadlessWindow window;
    std::unique_ptr<gpu::Skyframe> skyframe;
    ResolutionModel resolution;
    std::unique_ptr<assets::AssetService> service;

private:
    void loadData() {
        const std::string gfx = DATA_DIR + "/gfx/@1x";
        service->scale().setScaleFactor(0.25);
        service->map().map("UI").withFile(gfx + "/atlas/default");
        service->map().map("SCENE_DRAW").withFile(gfx + "/atlas/scene_draw");
        service->map().map("LOCALE").withFile(DATA_DIR + "/loc/en-GB/snd").asSoundRoot();
        service->loader().load({"UI", "SCENE_DRAW", "LOCALE"});
        for (int frames = 0; service->loader().inProgress() && frames < 1000; ++frames) {
            clock.tick(16);
        }
    }
};

#define DRAWER_REQUIRE_RIG(rig)                                                                    \
    if (!(rig).isReady()) {                                                                        \
        GTEST_SKIP() << "no software renderer: " << (rig).window.error();                          \
    }

} // namespace app::testkit
