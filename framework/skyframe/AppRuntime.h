#pragma once
// What the desktop runtime hands the app root when it makes it: the window's renderer, the
// application object (lifecycle, frame rate and the stage's presentation settings), the one
// clock whose frames drive the GPU layer, the native stage, and the application folder the
// launch image and the data are read from, the sound output the asset service plays through (none
// in tests that play nothing), and the environment the user's folders and languages are read
// from (a test points it at temporary folders). All of them must outlive the root.

#include "platform/runtime/File.h"
#include "platform/runtime/Folders.h"

#include <memory>

struct SDL_Renderer;

namespace native {
class Stage;
}

namespace runtime {
class Application;
class ISoundSystem;
} // namespace runtime

namespace tween {
class Clock;
}

namespace framework {

struct AppRuntime {
    SDL_Renderer* renderer = nullptr;
    runtime::Application& application;
    tween::Clock& clock;
    std::shared_ptr<native::Stage> stage;
    runtime::File applicationFolder;
    runtime::ISoundSystem* soundSystemOrNull = nullptr;
    runtime::EnvLookup environment = runtime::processEnvironment();
};

} // namespace framework
