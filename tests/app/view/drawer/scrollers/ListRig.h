#pragma once
// A GPU stage on a manual clock with one gesture manager over it, the pointer reaching both as
// it does in the app (the manager first: it hears the native stage, above the GPU tree), and
// texture assets on a headless renderer with no atlas loaded. Tests place lists on the stage
// and drag and tap at stage points, frame by frame.

#include "framework/assets/AssetScale.h"
#include "framework/assets/TextureAssets.h"
#include "platform/gestures/GestureManager.h"
#include "platform/gestures/GpuTouchHitTester.h"
#include "platform/gpu/RenderDevice.h"
#include "platform/gpu/Stage.h"
#include "platform/native/BitmapData.h"
#include "platform/tween/Clock.h"
#include "tests/platform/gpu/HeadlessWindow.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace app::testkit {

constexpr double FRAME_MS = 16;

struct ListRig {
    ListRig() {
        gestures.addHitTester(std::make_unique<gestures::GpuTouchHitTester>(stage), -1);
        if (window.isReady()) {
            device = std::make_unique<gpu::RenderDevice>(window.renderer());
            textures = std::make_unique<assets::TextureAssets>(*device, scale);
        }
    }

    // Solid textures of the given sizes (in stage units) under their names, on one page.
    void addTextures(const std::vector<std::pair<std::string, gpu::IntRect>>& named) {
        int width = 1;
        int height = 1;
        std::vector<gpu::AtlasRegion> regions;
        for (const auto& [name, rect] : named) {
            width = std::max(width, rect.x + rect.width);
            height = std::max(height, rect.y + rect.height);
            regions.push_back({name, rect});
        }
        auto page = native::BitmapData::create(width, height, true, 0xFF808080);
        std::vector<std::string> skipped;
        ASSERT_EQ(textures->addPage("TEST", "test_page", *page, regions, skipped), "");
        ASSERT_TRUE(skipped.empty());
    }

    void press(double x, double y) {
        gestures.pointerDown({x, y});
        stage->pointerDown({x, y});
    }
    // One frame, then the pointer at (x, y).
    void move(double x, double y) {
        clock.tick(FRAME_MS);
        gestures.pointerMove({x, y});
        stage->pointerMove({x, y});
    }
    void release(double x, double y) {
        gestures.pointerUp({x, y});
        stage->pointerUp({x, y});
    }
    void tap(double x, double y) {
        press(x, y);
        release(x, y);
    }
    // A vertical drag at x from y by `steps` moves of `dy`, one frame apart, released at once.
    void drag(double x, double y, double dy, int steps) {
        press(x, y);
        for (int i = 0; i < steps; ++i) {
            y += dy;
            move(x, y);
        }
        release(x, y);
    }
    void run(double ms) {
        for (double t = 0; t < ms; t += FRAME_MS) {
            clock.tick(FRAME_MS);
        }
    }

    gpu::testkit::HeadlessWindow window{64, 64};
    std::unique_ptr<gpu::RenderDevice> device;
    assets::AssetScale scale;
    std::unique_ptr<assets::TextureAssets> textures;
    tween::Clock clock;
    std::shared_ptr<gpu::Stage> stage = std::make_shared<gpu::Stage>(1000, 1000);
    gestures::GestureManager gestures{clock};
};

#define LIST_RIG_REQUIRE_RENDERER(rig)                                                             \
    if (!(rig).window.isReady()) {                                                                 \
        GTEST_SKIP() << "no software renderer: " << (rig).window.error();                          \
    }

} // namespace app::testkit
