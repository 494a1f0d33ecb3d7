// The desktop app: a window of the application descriptor's size and title (or a headless one
// under SDL_VIDEODRIVER=dummy), the runtime's application object, the one clock, the native
// stage and the sound output, handed to the app root, then the main loop until the window closes.
// MT_PROFILE=android presents the app as an Android device: Escape is the BACK key.

#include "app/App.h"

#include "framework/runtime/AppDescriptorModel.h"
#include "framework/skyframe/SkyframeAppRoot.h"
#include "framework/sound/SoundOutput.h"
#include "platform/gpu/Skyframe.h"
#include "platform/native/Stage.h"
#include "platform/runtime/Application.h"
#include "platform/runtime/Folders.h"
#include "platform/runtime/MainLoop.h"
#include "platform/runtime/Profile.h"
#include "platform/runtime/SdlWindow.h"
#include "platform/runtime/SoundSystem.h"
#include "platform/tween/Clock.h"

#include <cstdio>
#include <exception>
#include <memory>
#include <string>

namespace {

// The window when the application descriptor does not give it.
constexpr const char* WINDOW_TITLE = "Mossa & Tibbet";
constexpr int WINDOW_WIDTH = 1152;
constexpr int WINDOW_HEIGHT = 768;

runtime::Profile profileOf(const runtime::EnvLookup& env) {
    const auto profile = env("MT_PROFILE");
    return profile && *profile == "android" ? runtime::Profile::Android : runtime::Profile::Desktop;
}

int run() {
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
    const runtime::EnvLookup env = runtime::processEnvironment();
    runtime::Application application(profileOf(env));
    tween::Clock clock;
    auto stage = std::make_shared<native::Stage>(window.pixelWidth(), window.pixelHeight());
    const framework::SoundOutput::Opened output = framework::SoundOutput::open();
    runtime::ISoundSystem* sounds = output.system.get();
    auto root = framework::SkyframeAppRoot::launch<app::App>(framework::AppRuntime{
        window.renderer(), application, clock, stage, runtime::applicationFolder(), sounds, env});
    // Now that the app's logger is in place.
    framework::SoundOutput::reportSilence(output);
    runtime::MainLoop loop(
        window, application, *root->skyframeOrNull(),
        [&clock, sounds](double ms) {
            sounds->pump();
            clock.tick(ms);
        },
        // A sound that plays reports its end on a later frame.
        [&root, sounds] { return sounds->isSilent() ? root->msUntilDue() : 0; },
        runtime::MainLoop::Drive::Tick);
    loop.run();
    return 0;
}

} // namespace

int main() {
    try {
        return run();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "mossa-tibbet: %s\n", e.what());
        return 1;
    }
}
