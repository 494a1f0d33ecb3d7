// The desktop painting window, until the app shell stands: the drawing surface with every
// painting tool (Sketchpad) on the native layer, over a white GPU background, on the one clock,
// in a real SDL window (or a headless one under SDL_VIDEODRIVER=dummy), with the app's sounds
// and the persisted volume. M mutes and unmutes. The pad comes up once the sounds have loaded,
// since the tools take their sound groups when they are made.

#include "app/Sketchpad.h"
#include "app/model/ToolsModel.h"
#include "app/model/ids/SndId.h"
#include "app/model/ids/UserDataId.h"
#include "app/signals/model/ToolChangedSignal.h"
#include "app/signals/model/ToolUpdatedSignal.h"

#include "framework/assets/AssetService.h"
#include "framework/basis/LocalStoreDataModel.h"
#include "framework/basis/Log.h"
#include "framework/runtime/AppDescriptorModel.h"
#include "framework/runtime/TrackerLogger.h"
#include "framework/skyframe/NativePacer.h"
#include "framework/sound/SoundOutput.h"
#include "platform/gpu/Quad.h"
#include "platform/gpu/Skyframe.h"
#include "platform/gpu/Sprite.h"
#include "platform/inject/EventBus.h"
#include "platform/native/Stage.h"
#include "platform/runtime/Application.h"
#include "platform/runtime/Folders.h"
#include "platform/runtime/MainLoop.h"
#include "platform/runtime/SdlWindow.h"
#include "platform/tween/Clock.h"

#include <SDL.h>

#include <cstdio>
#include <exception>
#include <memory>
#include <string>
#include <vector>

namespace {

// The window and the store's folder when the application descriptor does not give them.
constexpr const char* WINDOW_TITLE = "Mossa & Tibbet";
constexpr int WINDOW_WIDTH = 1152;
constexpr int WINDOW_HEIGHT = 768;
constexpr const char* APP_ID = "net.mossatibbet.paint";

// The sound of a tap on a tool column, from the generated data tree.
std::string tapSoundId() {
    return std::string(app::SndId::BUTTON_SPLAT_MOSSA);
}

// Every sound of the data tree's sound folder, in one asset group.
constexpr const char* SOUNDS_GROUP = "SOUNDS";
constexpr int CLIP_FPS = 24;

double storedVolume(const framework::IPersistantDataModel& userData) {
    const auto value = userData.getValue(std::string(app::UserDataId::VOLUME));
    const double* volume = std::get_if<double>(&value);
    return volume != nullptr ? *volume : 1.0;
}

// The GPU root: for now only a white background under the whole stage, so the native painting
// surface shows over GPU content as it will in the app.
gpu::DisplayObjectPtr makeRoot(int stageWidth, int stageHeight) {
    auto root = std::make_shared<gpu::Sprite>();
    root->addChild(std::make_shared<gpu::Quad>(stageWidth, stageHeight, 0xFFFFFF));
    return root;
}

} // namespace

int main() {
    try {
        framework::setLogger(std::make_unique<framework::TrackerLogger>());
        const framework::AppDescriptorModel descriptor;
        const auto& initialWindow = descriptor.initialWindow();
        auto opened = runtime::SdlWindow::open(initialWindow.title().value_or(WINDOW_TITLE),
                                               initialWindow.width().value_or(WINDOW_WIDTH),
                                               initialWindow.height().value_or(WINDOW_HEIGHT));
        if (!opened.isOk()) {
            std::fprintf(stderr, "mossa-tibbet: %s\n", opened.error().message().c_str());
            return 1;
        }
        runtime::SdlWindow& window = *opened.value();
        runtime::Application application;
        tween::Clock clock;

        inject::EventBus events;
        auto userData = framework::LocalStoreDataModel::open(
            events, runtime::appDataFolder(descriptor.id().value_or(APP_ID),
                                           runtime::processEnvironment()));
        userData->setDefaultValue(std::string(app::UserDataId::VOLUME), 1.0);

        auto sounds = framework::SoundOutput::open();
        const int width = window.pixelWidth();
        const int height = window.pixelHeight();
        auto stage = std::make_shared<native::Stage>(width, height);
        clock.onFrame.add({stage.get(), 0}, [&stage, &sounds] {
            sounds->pump();
            stage->enterFrame();
        });
        gpu::Skyframe skyframe(
            window.renderer(), {0, 0, width, height},
            [width, height] { return makeRoot(width, height); }, stage);
        skyframe.start();

        assets::AssetService assets(skyframe.device(), *sounds, clock);
        assets.sounds().setVolume(storedVolume(*userData));
        framework::NativePacer pacer(clock);
        pacer.init(CLIP_FPS);
        pacer.start();
        app::ToolChangedSignal toolChanged;
        app::ToolUpdatedSignal toolUpdated;
        std::unique_ptr<app::ToolsModel> tools;
        std::unique_ptr<app::Sketchpad> pad;
        assets.map()
            .map(SOUNDS_GROUP)
            .withFile(runtime::applicationFolder().resolve("data/snd").nativePath())
            .asSoundRoot();
        assets.loader().onComplete().addOnce(
            {&assets, 0}, [&](const std::string&, const std::vector<std::string>&) {
                tools = std::make_unique<app::ToolsModel>(toolChanged, toolUpdated, assets.scale(),
                                                          clock, assets.sounds(), pacer);
                pad = std::make_unique<app::Sketchpad>(
                    *stage, *tools, toolChanged, toolUpdated,
                    [&assets] { assets.sounds().getGroup("fx").play(tapSoundId()); });
            });
        assets.loader().load({SOUNDS_GROUP});
        runtime::MainLoop loop(window, application, skyframe,
                               [&clock](double ms) { clock.tick(ms); });
        application.onKeyDown().add({&application, 0}, [&](runtime::KeyboardEvent& event) {
            if (event.keyCode == SDLK_m) {
                const double volume = storedVolume(*userData) > 0 ? 0.0 : 1.0;
                userData->setValue(std::string(app::UserDataId::VOLUME), volume);
                assets.sounds().setVolume(volume);
                return;
            }
            if (pad) {
                pad->key(int32_t(event.keyCode));
            }
        });
        loop.run();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "mossa-tibbet: %s\n", e.what());
        return 1;
    }
    return 0;
}
