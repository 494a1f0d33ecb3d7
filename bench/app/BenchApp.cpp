#include "bench/app/BenchApp.h"

#include "platform/runtime/Folders.h"

#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <map>
#include <optional>
#include <string>
#include <system_error>

namespace bench {

namespace {

std::filesystem::path makeScratchHome() {
    std::string pattern = (std::filesystem::temp_directory_path() / "app-bench-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) {
        return {};
    }
    const std::filesystem::path home(pattern);
    std::filesystem::create_directories(home / "Desktop");
    return home;
}

} // namespace

BenchApp::BenchApp() : _home(makeScratchHome()) {}

BenchApp::~BenchApp() {
    stop();
    std::error_code ignored;
    std::filesystem::remove_all(_home, ignored);
}

bool BenchApp::start() {
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
    const std::map<std::string, std::string> own = userFolders(_home);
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
