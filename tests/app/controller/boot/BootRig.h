#pragma once
// The boot steps as the app's context would run them: an injection context with the core
// command maps, the asset service over a data tree in a scratch folder (the application folder,
// "dataRootPath"), a GPU framework on a headless software renderer whose viewport is the
// device's screen, the content registries, fake device, root and user data, one manual clock and
// a log capture. The embedded fonts lie in the application folder's "fonts" (a link to the
// build's copy), as the app ships them.

#include "tests/app/controller/boot/BootFakes.h"
#include "tests/framework/assets/AssetTree.h"

#include "app/model/ResolutionModel.h"
#include "app/model/content/ArtModel.h"
#include "app/model/content/StickerModel.h"
#include "app/signals/model/ArtSelectionChanged.h"
#include "app/signals/model/StickerSelectionChanged.h"
#include "framework/skyframe/NativePacer.h"
#include "platform/gpu/Skyframe.h"
#include "platform/inject/Context.h"
#include "platform/inject/CoreBundle.h"
#include "platform/inject/DirectCommandMap.h"
#include "platform/native/Stage.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace app::testkit {

class BootRig {
public:
    explicit BootRig(double screenWidth = 1920, double screenHeight = 1280) {
        device.width = screenWidth;
        device.height = screenHeight;
        if (!tree.window.isReady()) {
            return;
        }
        std::error_code ignored;
        std::filesystem::create_directory_symlink(MT_TEXT_FONTS_DIR, tree.folder.at("fonts"),
                                                  ignored);
        skyframe = std::make_unique<gpu::Skyframe>(
            tree.window.renderer(), gpu::IntRect{0, 0, int(screenWidth), int(screenHeight)});
        context.install<inject::CoreBundle>();
        mapFramework();
        mapApp();
    }

    bool isReady() const { return skyframe != nullptr; }
    inject::Injector& injector() { return context.injector(); }
    inject::EventBus& bus() { return context.eventBus(); }
    // The application folder, as the configuration maps it: a path ending in "/".
    std::string dataRoot() const { return tree.folder.root().string() + "/"; }

    // Runs a step (or any command) through the direct command map, with a payload.
    template <typename Step, typename... Payload> void run(Payload&&... payload) {
        injector().get<inject::DirectCommandMap>().execute<Step>(std::forward<Payload>(payload)...);
    }
    void tickUntilIdle() { tree.tickUntilIdle(); }

    assets::AssetGroupMap& groups() { return tree.service->map(); }
    assets::AssetGroupLoader& loader() { return tree.service->loader(); }
    ArtModel& art() { return injector().get<ArtModel>(); }
    StickerModel& stickers() { return injector().get<StickerModel>(); }
    // Every path mapped in any group.
    std::vector<std::string> mappedPaths() {
        std::vector<std::string> paths;
        for (const char* group :
             {"DEFAULT", "LOCALE", "UI", "SCENE_HOME", "SCENE_DRAW", "SCENE_END"}) {
            if (const auto* files = groups().filesOrNull(group)) {
                for (const auto& file : *files) {
                    paths.push_back(file.path);
                }
            }
        }
        return paths;
    }

    // Borrowed by the context, so declared before it.
    assets::testkit::AssetTree tree;
    FakeDevice device;
    FakeRoot root{device};
    std::unique_ptr<gpu::Skyframe> skyframe;
    inject::Context context;
    FakeUserData userData{context.eventBus()};

private:
    void mapFramework() {
        inject::Injector& i = injector();
        i.mapInstance<framework::IAppRoot>(root);
        i.mapInstance<framework::IDevice>(device);
        i.mapInstance<gpu::Skyframe>(*skyframe);
        i.mapInstance<native::Stage>(skyframe->nativeOverlay().stage());
        i.mapInstance<tween::Clock>(tree.clock);
        i.mapInstance<framework::IPersistantDataModel>(userData);
        i.mapInstance(tree.service->scale());
        i.mapInstance(tree.service->map());
        i.mapInstance(tree.service->loader());
        i.mapInstance(tree.service->textures());
        i.mapInstance(tree.service->sounds());
        i.mapInstance(tree.service->texts());
        i.mapSingleton<framework::NativePacer>();
    }
    void mapApp() {
        inject::Injector& i = injector();
        i.mapValue<std::string>("dataRootPath", dataRoot());
        i.mapSingleton<ResolutionModel>();
        i.mapSingleton<ArtSelectionChanged>();
        i.mapSingleton<StickerSelectionChanged>();
        i.mapSingleton<ArtModel>();
        i.mapSingleton<StickerModel>();
    }
};

#define BOOT_REQUIRE_RENDERER(rig)                                                                 \
    if (!(rig).isReady()) {                                                                        \
        GTEST_SKIP() << "no software renderer: " << (rig).tree.window.error();                     \
    }

} // namespace app::testkit
