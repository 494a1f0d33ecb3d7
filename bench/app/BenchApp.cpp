/*
 * Starts the app on SDL's software renderer with folder lookups led to a scratch home, and stops
 * it again on destruction.
 */
#include "bench/app/BenchApp.h"

#include "platform/runtime/Folders.h"

#include <SDL.h>

#include <cstdio>
#include <map>
#include <optional>
#include <string>

namespace bench {

BenchApp::BenchApp() : _home("app-bench") {}

BenchApp::~BenchApp() {
    // The members go only after this body, so the app stops while its scratch home still exists.
    stop();
}

bool BenchApp::start() {
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
    const std::map<std::string, std::string> own = userFolders(_home.path());
    // The scratch folders win over the process's environment, which answers for the other names.
    // The map is captured by value, as the lookup is handed on to the launch.
    runtime::EnvLookup environment = [own, process = runtime::processEnvironment()](
                                         const std::string& name) -> std::optional<std::string> {
        const auto found = own.find(name);
        return found != own.end() ? std::optional<std::string>(found->second) : process(name);
    };
    const bool isLaunched = launch<app::App>({.title = "app bench",
                                              .applicationFolder = MT_APP_FOLDER,
                                              .environment = std::move(environment),
                                              .sound = runtime::SoundSystemOptions{}},
                                             app::App::classes());
    if (!isLaunched) {
        std::fprintf(stderr, "app_bench: %s\n", error().c_str());
    }
    return isLaunched;
}

} // namespace bench
