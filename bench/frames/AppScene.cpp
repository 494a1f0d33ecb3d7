#include "bench/frames/AppScene.h"

#include "app/view/home/HomeScreen.h"
#include "bench/painting/StrokeScript.h"
#include "framework/skyframe/SkyframeAppRoot.h"
#include "platform/gpu/Skyframe.h"
#include "platform/inject/Context.h"
#include "platform/inject/Injector.h"
#include "platform/native/Stage.h"
#include "platform/navigation/StateMap.h"
#include "platform/navigation/StateNavigator.h"

#include <cstdlib>
#include <map>
#include <optional>
#include <stdexcept>
#include <system_error>
#include <vector>

namespace bench {

namespace {

constexpr const char* HOME = "/bg/home_screen/";
constexpr const char* MAIN = "/bg/main_screen/";
// The painting screen's first visit shows the drawers to the child for 5.3 s (ToolsDrawer.h).
constexpr double FIRST_VISIT_MS = 6000;

std::filesystem::path makeScratchHome() {
    std::string pattern =
        (std::filesystem::temp_directory_path() / "mt-frames-bench-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) {
        throw std::runtime_error("no scratch folder for the user's home");
    }
    const std::filesystem::path home = pattern;
    std::filesystem::create_directories(home / "Desktop");
    return home;
}

} // namespace

AppScene::AppScene(std::filesystem::path applicationFolder) : _home(makeScratchHome()) {
    auto opened = runtime::SdlWindow::open("frames bench", WIDTH, HEIGHT);
    if (!opened.isOk()) {
        throw std::runtime_error("no window: " + opened.error().message());
    }
    _window = std::move(opened).value();
    _application = std::make_unique<runtime::Application>(runtime::Profile::Desktop);
    auto stage = std::make_shared<native::Stage>(_window->pixelWidth(), _window->pixelHeight());
    const std::map<std::string, std::string> env = {
        {"HOME", _home.string()},
        {"XDG_DATA_HOME", (_home / ".local" / "share").string()},
        {"XDG_CONFIG_HOME", (_home / ".config").string()},
        {"LANGUAGE", "en_GB.UTF-8"},
        {"LANG", "en_GB.UTF-8"}};
    runtime::EnvLookup lookup = [env](const std::string& name) -> std::optional<std::string> {
        const auto found = env.find(name);
        return found == env.end() ? std::nullopt : std::optional<std::string>(found->second);
    };
    _app = framework::SkyframeAppRoot::launch<app::App>(
        framework::AppRuntime{_window->renderer(), *_application, _clock, stage,
                              runtime::File(std::move(applicationFolder)), nullptr,
                              std::move(lookup)},
        app::App::classes());
    _loop = std::make_unique<runtime::MainLoop>(
        *_window, *_application, *_app->skyframeOrNull(), [this](double ms) { _clock.tick(ms); },
        [this] { return _app->msUntilDue(); }, runtime::MainLoop::Drive::Tick);
}

AppScene::~AppScene() {
    _loop.reset();
    _app.reset();
    _application.reset();
    _window.reset();
    std::error_code ignored;
    std::filesystem::remove_all(_home, ignored);
}

void AppScene::frame() {
    _loop->frame(_frameMs);
}

void AppScene::run(double ms) {
    for (double t = 0; t < ms; t += _frameMs) {
        frame();
    }
}

bool AppScene::runUntil(const std::function<bool()>& condition, double maxMs) {
    for (double t = 0; t < maxMs; t += _frameMs) {
        if (condition()) {
            return true;
        }
        frame();
    }
    return condition();
}

std::string AppScene::state() {
    if (_app->contextOrNull() == nullptr) {
        return {};
    }
    return _app->contextOrNull()
        ->injector()
        .get<navigation::StateNavigator>()
        .currentState()
        .path();
}

navigation::StateMap& AppScene::stateMap() {
    return _app->contextOrNull()->injector().get<navigation::StateMap>();
}

bool AppScene::walkToPainting(std::string& reached) {
    auto settledIn = [this](const char* path) {
        return [this, path] {
            return state() == path && !_app->contextOrNull()
                                           ->injector()
                                           .get<navigation::StateNavigator>()
                                           .isInTransition();
        };
    };
    if (!runUntil(settledIn(HOME), 30000)) {
        reached = state();
        return false;
    }
    run(1500);
    const auto home = stateMap().viewOrNull<app::HomeScreen>();
    if (home == nullptr) {
        reached = state();
        return false;
    }
    const auto& button = *home->mossaBtn();
    const auto bounds = button.getBounds(&button);
    const auto middle =
        button.localToGlobal({bounds.x + bounds.width / 2, bounds.y + bounds.height / 2});
    const native::Point centre = toWindow({middle.x, middle.y});
    press(centre);
    run(50);
    release(centre);
    const bool isPainting = runUntil(settledIn(MAIN), 15000);
    reached = state();
    // The frame rate the app chose for itself once its GPU stage came up.
    _frameMs = 1000.0 / _application->frameRate();
    if (!isPainting) {
        return false;
    }
    run(FIRST_VISIT_MS);
    return true;
}

void AppScene::mouse(Uint32 type, native::Point p) {
    SDL_Event event{};
    event.type = type;
    const Uint32 window = SDL_GetWindowID(_window->window());
    if (type == SDL_MOUSEMOTION) {
        event.motion.x = int(p.x);
        event.motion.y = int(p.y);
        event.motion.windowID = window;
    } else {
        event.button.button = SDL_BUTTON_LEFT;
        event.button.x = int(p.x);
        event.button.y = int(p.y);
        event.button.windowID = window;
    }
    SDL_PushEvent(&event);
}

double AppScene::drawnShare() const {
    const gpu::Skyframe* skyframe = _app->skyframeOrNull();
    if (skyframe == nullptr) {
        return 0;
    }
    double pixels = 0;
    for (const native::IntRect& r : skyframe->drawnArea()) {
        pixels += double(r.width) * r.height;
    }
    return pixels / (double(WIDTH) * HEIGHT);
}

uint64_t AppScene::pictureHash() const {
    std::vector<uint32_t> pixels(std::size_t(WIDTH) * HEIGHT);
    SDL_RenderReadPixels(_window->renderer(), nullptr, SDL_PIXELFORMAT_ARGB8888, pixels.data(),
                         WIDTH * 4);
    return hashPixels(pixels.data(), WIDTH, HEIGHT);
}

} // namespace bench
