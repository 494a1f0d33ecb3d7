#pragma once
// The whole app as main launches it, driven from outside: a window of 1152 x 768 (a dummy one
// under SDL_VIDEODRIVER=dummy), the runtime's application object, the native stage, the sound
// output when one is asked for, the app root launched over an application folder, and the main
// loop driven by the ticks of the driver's one clock. The caller steps the frames; input goes in
// as SDL events at window coordinates, through the main loop, as a user's would.
//
// It needs no test framework: the whole-app tests' rig and the app benchmark both stand on it.

#include "app/App.h"

#include "framework/skyframe/SkyframeAppRoot.h"
#include "framework/sound/SoundOutput.h"
#include "platform/gpu/Geometry.h"
#include "platform/inject/Context.h"
#include "platform/inject/Injector.h"
#include "platform/native/Stage.h"
#include "platform/navigation/StateNavigator.h"
#include "platform/runtime/Application.h"
#include "platform/runtime/Folders.h"
#include "platform/runtime/MainLoop.h"
#include "platform/runtime/Profile.h"
#include "platform/runtime/SdlWindow.h"
#include "platform/runtime/SoundSystem.h"
#include "platform/tween/Clock.h"

#include <SDL.h>

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>

namespace app::testkit {

struct LaunchOptions {
    std::string title;
    runtime::Profile profile = runtime::Profile::Desktop;
    std::filesystem::path applicationFolder;
    runtime::EnvLookup environment;
    // The sound output opened as main opens it; none: the app makes its own silent sounds.
    std::optional<runtime::SoundSystemOptions> sound = std::nullopt;
};

class AppDriver {
public:
    static constexpr int WIDTH = 1152;
    static constexpr int HEIGHT = 768;
    static constexpr double FRAME_MS = 1000.0 / 30;

    AppDriver() = default;
    ~AppDriver() { stop(); }
    AppDriver(const AppDriver&) = delete;
    AppDriver& operator=(const AppDriver&) = delete;

    // The variables that put the user's folders (home, data, settings) under `home`.
    static std::map<std::string, std::string> userFolders(const std::filesystem::path& home) {
        return {{"HOME", home.string()},
                {"XDG_DATA_HOME", (home / ".local" / "share").string()},
                {"XDG_CONFIG_HOME", (home / ".config").string()}};
    }

    // Opens the window and launches the root (the app or one of its kind); false, with the
    // reason in `error`, when no window opens.
    template <typename Root> bool launch(LaunchOptions options, framework::AppClasses classes) {
        auto opened = runtime::SdlWindow::open(options.title, WIDTH, HEIGHT);
        if (!opened.isOk()) {
            _error = opened.error().message();
            return false;
        }
        _window = std::move(opened).value();
        _application = std::make_unique<runtime::Application>(options.profile);
        _stage = std::make_shared<native::Stage>(_window->pixelWidth(), _window->pixelHeight());
        if (options.sound) {
            _sounds = framework::SoundOutput::open(*options.sound);
        }
        framework::AppRuntime runtime{_window->renderer(),
                                      *_application,
                                      _clock,
                                      _stage,
                                      runtime::File(std::move(options.applicationFolder)),
                                      _sounds.system.get(),
                                      std::move(options.environment)};
        _app = framework::SkyframeAppRoot::launch<Root>(std::move(runtime), std::move(classes));
        // Now that the app's logger is in place.
        framework::SoundOutput::reportSilence(_sounds);
        _loop = std::make_unique<runtime::MainLoop>(
            *_window, *_application, *_app->skyframeOrNull(), [this](double ms) { tick(ms); },
            [this] { return hasAudibleSounds() ? 0 : _app->msUntilDue(); },
            runtime::MainLoop::Drive::Tick);
        return true;
    }
    // Takes the app down; a later launch goes on on the same clock.
    void stop() {
        _loop.reset();
        _app.reset();
        _sounds = {};
        _stage.reset();
        _application.reset();
        _window.reset();
    }
    const std::string& error() const { return _error; }
    // Called after each frame's tick.
    void onFrame(std::function<void()> callback) { _onFrame = std::move(callback); }

    // The main loop's own run, paced by the real clock, until the app exits.
    void runPaced() { _loop->run(); }
    // Frames of the main loop, for `ms` of the clock.
    void run(double ms) {
        for (double t = 0; t < ms; t += FRAME_MS) {
            _loop->frame(FRAME_MS);
        }
    }
    // Runs until the condition holds, at most `maxMs`; whether it came to hold.
    bool runUntil(const std::function<bool()>& condition, double maxMs = 20000) {
        for (double t = 0; t < maxMs; t += FRAME_MS) {
            if (condition()) {
                return true;
            }
            _loop->frame(FRAME_MS);
        }
        return condition();
    }
    bool runUntilState(const std::string& path, double maxMs = 20000) {
        return runUntil([&] { return state() == path && !navigator().isInTransition(); }, maxMs);
    }

    // Input at window coordinates, taken in by the next frame.
    void tap(double x, double y) {
        press(x, y);
        run(50);
        release(x, y);
        run(50);
    }
    void press(double x, double y) { mouse(SDL_MOUSEBUTTONDOWN, x, y); }
    void move(double x, double y) { mouse(SDL_MOUSEMOTION, x, y); }
    void release(double x, double y) { mouse(SDL_MOUSEBUTTONUP, x, y); }
    // A drag in `steps` moves, a frame each.
    void drag(double x0, double y0, double x1, double y1, int steps = 12) {
        press(x0, y0);
        run(FRAME_MS);
        for (int i = 1; i <= steps; ++i) {
            move(x0 + (x1 - x0) * i / steps, y0 + (y1 - y0) * i / steps);
            run(FRAME_MS);
        }
        release(x1, y1);
        run(FRAME_MS);
    }
    void key(SDL_Keycode code) {
        SDL_Event event{};
        event.type = SDL_KEYDOWN;
        event.key.keysym.sym = code;
        event.key.windowID = SDL_GetWindowID(_window->window());
        SDL_PushEvent(&event);
        run(FRAME_MS);
        event.type = SDL_KEYUP;
        SDL_PushEvent(&event);
        run(FRAME_MS);
    }
    // A tap on the middle of a display object of either layer, in a window whose picture lies
    // at `viewport` (the whole window unless it was resized).
    template <typename Object>
    void tapCentreOf(const Object& object, gpu::IntRect viewport = {0, 0, WIDTH, HEIGHT}) {
        const auto bounds = object.getBounds(&object);
        const auto centre =
            object.localToGlobal({bounds.x + bounds.width / 2, bounds.y + bounds.height / 2});
        tap(viewport.x + centre.x * viewport.width / 1920.0,
            viewport.y + centre.y * viewport.height / 1280.0);
    }
    // The window resized as a user would; the main loop hears of it on the next frame.
    void resize(int width, int height) { SDL_SetWindowSize(_window->window(), width, height); }

    // Stage units of the 1920 x 1280 design stage to window coordinates.
    static double windowX(double stageX) { return stageX * WIDTH / 1920.0; }
    static double windowY(double stageY) { return stageY * HEIGHT / 1280.0; }

    SDL_Renderer* renderer() const { return _window->renderer(); }
    App& app() { return *_app; }
    runtime::Application& application() { return *_application; }
    inject::Injector& injector() { return _app->contextOrNull()->injector(); }
    template <typename T> T& get() { return injector().get<T>(); }
    navigation::StateNavigator& navigator() { return get<navigation::StateNavigator>(); }
    // Empty until the context is built on the first frame.
    std::string state() {
        if (_app->contextOrNull() == nullptr) {
            return {};
        }
        return navigator().currentState().path();
    }
    tween::Clock& clock() { return _clock; }

private:
    void tick(double ms) {
        if (_sounds.system != nullptr) {
            _sounds.system->pump();
        }
        _clock.tick(ms);
        if (_onFrame) {
            _onFrame();
        }
    }
    // A sound that plays on a device reports its end on a later frame, so the loop must not
    // sleep while there is one.
    bool hasAudibleSounds() const {
        return _sounds.system != nullptr && !_sounds.system->isSilent();
    }

    void mouse(Uint32 type, double x, double y) {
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

    tween::Clock _clock;
    std::unique_ptr<runtime::SdlWindow> _window;
    std::unique_ptr<runtime::Application> _application;
    std::shared_ptr<native::Stage> _stage;
    framework::SoundOutput::Opened _sounds;
    std::unique_ptr<App> _app;
    std::unique_ptr<runtime::MainLoop> _loop;
    std::function<void()> _onFrame;
    std::string _error;
};

} // namespace app::testkit
