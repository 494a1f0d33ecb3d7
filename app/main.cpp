// The desktop painting window, until the app shell stands: the drawing surface with its brushes
// and eraser (Sketchpad) on the native layer, over a white GPU background, on the one clock, in
// a real SDL window (or a headless one under SDL_VIDEODRIVER=dummy), with the sound tree and the
// persisted volume. M mutes and unmutes.

#include "app/Sketchpad.h"
#include "app/model/ids/SndId.h"
#include "app/model/ids/UserDataId.h"

#include "framework/basis/LocalStoreDataModel.h"
#include "framework/basis/Log.h"
#include "framework/runtime/AppDescriptorModel.h"
#include "framework/runtime/TrackerLogger.h"
#include "framework/sound/AudioMixer.h"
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

namespace {

// The window and the store's folder when the application descriptor does not give them.
constexpr const char* WINDOW_TITLE = "Mossa & Tibbet";
constexpr int WINDOW_WIDTH = 1152;
constexpr int WINDOW_HEIGHT = 768;
constexpr const char* APP_ID = "net.mossatibbet.paint";

// The sound of a tap on the tool column, from the generated data tree.
std::string tapSoundId() { return std::string(app::SndId::BUTTON_SPLAT_MOSSA); }

void loadTapSound(runtime::ISoundSystem& sounds, framework::AudioGroup& fx) {
    const runtime::File file =
        runtime::applicationFolder().resolve("data/snd/fx/" + tapSoundId() + ".wav");
    auto loaded = sounds.load(file);
    if (!loaded.isOk()) {
        framework::log().critical(loaded.error);
        return;
    }
    fx.addItem(tapSoundId(), std::move(loaded.sound));
}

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
        runtime::SdlWindow window(initialWindow.title().value_or(WINDOW_TITLE),
                                  initialWindow.width().value_or(WINDOW_WIDTH),
                                  initialWindow.height().value_or(WINDOW_HEIGHT));
        runtime::Application application;
        tween::Clock clock;

        inject::EventBus events;
        auto userData = framework::LocalStoreDataModel::open(
            events, runtime::appDataFolder(descriptor.id().value_or(APP_ID),
                                           runtime::processEnvironment()));
        userData->setDefaultValue(std::string(app::UserDataId::VOLUME), 1.0);

        auto sounds = framework::SoundOutput::open();
        framework::AudioMixer mixer(clock, *sounds);
        auto& fx = mixer.addGroup("fx");
        loadTapSound(*sounds, fx);
        mixer.setGlobalVolume(storedVolume(*userData));

        const int width = window.pixelWidth();
        const int height = window.pixelHeight();
        auto stage = std::make_shared<native::Stage>(width, height);
        clock.onFrame.add({stage.get(), 0}, [&stage, &sounds] {
            sounds->pump();
            stage->enterFrame();
        });
        app::Sketchpad pad(*stage, clock.tweens(), [&fx] { fx.play(tapSoundId()); });
        gpu::Skyframe skyframe(
            window.renderer(), {0, 0, width, height},
            [width, height] { return makeRoot(width, height); }, stage);
        skyframe.start();
        runtime::MainLoop loop(window, application, skyframe,
                               [&clock](double ms) { clock.tick(ms); });
        application.onKeyDown().add({&pad, 0}, [&](runtime::KeyboardEvent& event) {
            if (event.keyCode == SDLK_m) {
                const double volume = storedVolume(*userData) > 0 ? 0.0 : 1.0;
                userData->setValue(std::string(app::UserDataId::VOLUME), volume);
                mixer.setGlobalVolume(volume);
                return;
            }
            pad.key(int32_t(event.keyCode));
        });
        loop.run();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "mossa-tibbet: %s\n", e.what());
        return 1;
    }
    return 0;
}
