#include "bench/app/BenchApp.h"

#include "framework/skyframe/SkyframeAppRoot.h"
#include "framework/sound/SoundOutput.h"
#include "platform/inject/Context.h"
#include "platform/native/Stage.h"
#include "platform/navigation/StateNavigator.h"

#include <cstdio>
#include <cstdlib>
#include <map>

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

BenchApp::BenchApp() : _home(makeScratchHome()) {
    const std::map<std::string, std::string> own = {
        {"HOME", _home.string()},
        {"XDG_DATA_HOME", (_home / ".local" / "share").string()},
        {"XDG_CONFIG_HOME", (_home / ".config").string()}};
    _environment = [own, process = runtime::processEnvironment()](
                       const std::string& name) -> std::optional<std::string> {
        const auto found = own.find(name);
        return found != own.end() ? std::optional<std::string>(found->second) : process(name);
    };
}

BenchApp::~BenchApp() {
    _loop.reset();
    _app.reset();
    _sounds.reset();
    _stage.reset();
    _application.reset();
    _window.reset();
    std::error_code ignored;
    std::filesystem::remove_all(_home, ignored);
}

bool BenchApp::start() {
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
    auto opened = runtime::SdlWindow::open("app bench", WIDTH, HEIGHT);
    if (!opened.isOk()) {
        std::fprintf(stderr, "app_bench: %s\n", opened.error().message().c_str());
        return false;
    }
    _window = std::move(opened).value();
    _application = std::make_unique<runtime::Application>(runtime::Profile::Desktop);
    _stage = std::make_shared<native::Stage>(_window->pixelWidth(), _window->pixelHeight());
    _sounds = framework::SoundOutput::open().system;
    _app = framework::SkyframeAppRoot::launch<app::App>(
        framework::AppRuntime{_window->renderer(), *_application, _clock, _stage,
                              runtime::File(MT_APP_FOLDER), _sounds.get(), _environment});
    _loop = std::make_unique<runtime::MainLoop>(
        *_window, *_application, *_app->skyframeOrNull(),
        [this](double ms) {
            _sounds->pump();
            _clock.tick(ms);
            if (_onFrame) {
                _onFrame();
            }
        },
        [this] { return _sounds->isSilent() ? _app->msUntilDue() : 0; },
        runtime::MainLoop::Drive::Tick);
    return true;
}

void BenchApp::run(double ms) {
    for (double t = 0; t < ms; t += FRAME_MS) {
        _loop->frame(FRAME_MS);
    }
}

bool BenchApp::runUntil(const std::function<bool()>& condition, double maxMs) {
    for (double t = 0; t < maxMs; t += FRAME_MS) {
        if (condition()) {
            return true;
        }
        _loop->frame(FRAME_MS);
    }
    return condition();
}

bool BenchApp::runUntilState(const std::string& path, double maxMs) {
    return runUntil([&] { return state() == path && !isInTransition(); }, maxMs);
}

std::string BenchApp::state() {
    if (_app->contextOrNull() == nullptr) {
        return {};
    }
    return navigator().currentState().path();
}

bool BenchApp::isInTransition() {
    return _app->contextOrNull() != nullptr && navigator().isInTransition();
}

inject::Injector& BenchApp::injector() {
    return _app->contextOrNull()->injector();
}

navigation::StateNavigator& BenchApp::navigator() {
    return get<navigation::StateNavigator>();
}

void BenchApp::tap(double x, double y) {
    mouse(SDL_MOUSEBUTTONDOWN, x, y);
    run(50);
    mouse(SDL_MOUSEBUTTONUP, x, y);
    run(50);
}

void BenchApp::drag(double x0, double y0, double x1, double y1, int steps) {
    mouse(SDL_MOUSEBUTTONDOWN, x0, y0);
    run(FRAME_MS);
    for (int i = 1; i <= steps; ++i) {
        mouse(SDL_MOUSEMOTION, x0 + (x1 - x0) * i / steps, y0 + (y1 - y0) * i / steps);
        run(FRAME_MS);
    }
    mouse(SDL_MOUSEBUTTONUP, x1, y1);
    run(FRAME_MS);
}

void BenchApp::mouse(Uint32 type, double x, double y) {
    SDL_Event event{};
    event.type = type;
    if (type == SDL_MOUSEMOTION) {
        event.motion.x = int(x);
        event.motion.y = int(y);
        event.motion.windowID = SDL_GetWindowID(_window->window());
    } else {
        event.button.button = SDL_BUTTON_LEFT;
        event.button.x = int(x);
        event.button.y = int(y);
        event.button.windowID = SDL_GetWindowID(_window->window());
    }
    SDL_PushEvent(&event);
}

} // namespace bench
