#pragma once
// What the desktop runtime hands the app root when it makes it: the window's renderer, the
// application object (lifecycle, frame rate and the stage's presentation settings), the one
// clock whose frames drive the GPU layer, the native stage, and the application folder the
// launch image is read from. All of them must outlive the root.

#include "platform/runtime/File.h"

#include <memory>

struct SDL_Renderer;

namespace native {
class Stage;
}

namespace runtime {
class Application;
}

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
};

} // namespace framework
