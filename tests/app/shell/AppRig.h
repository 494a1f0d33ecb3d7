#pragma once
// The whole app, headless, as main starts it: a dummy-video SDL window of 1152 x 768, the
// runtime's application object, the main loop on a manual clock, and the app launched over an
// application folder of its own (a mirror of the generated data tree, made of links, in which a
// test may break a file) with the user's folders (home, data, desktop) in a scratch folder.
// Input goes in as SDL events at window coordinates, through the main loop, as a user's would.
//
// The log lines are captured from the moment the app installs its own logger on. With a sound
// driver named in the options, the rig opens the sound output on it as main does, and pumps it
// every frame, and reports it as main does; otherwise the app makes its own silent sounds.

#include "app/App.h"

#include "framework/basis/Device.h"
#include "framework/skyframe/SkyframeAppRoot.h"
#include "framework/sound/SoundOutput.h"
#include "platform/gpu/Geometry.h"
#include "platform/inject/Context.h"
#include "platform/inject/Injector.h"
#include "platform/native/BitmapData.h"
#include "platform/native/Stage.h"
#include "platform/navigation/StateNavigator.h"
#include "platform/runtime/Application.h"
#include "platform/runtime/Capabilities.h"
#include "platform/runtime/MainLoop.h"
#include "platform/runtime/SdlWindow.h"
#include "platform/runtime/SoundSystem.h"
#include "platform/tween/Clock.h"
#include "tests/framework/LogCapture.h"
#include "tests/support/ScratchFolder.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

namespace app::testkit {

inline const std::filesystem::path DATA_TREE = MT_APP_DATA_DIR;

// The app with the log capture installed over its own logger.
class CapturedApp : public App {
public:
    using App::App;
    framework::testkit::LogCapture& logs() { return *_logs; }

protected:
    void initDefaults() override {
        App::initDefaults();
        _logs.emplace();
    }

private:
    std::optional<framework::testkit::LogCapture> _logs;
};

struct AppOptions {
    std::string language = "en_GB.UTF-8";
    bool isAndroid = false;
    std::optional<std::string> soundDriver = std::nullopt;
};

class AppRig {
public:
    static constexpr int WIDTH = 1152;
    static constexpr int HEIGHT = 768;
    static constexpr double FRAME_MS = 1000.0 / 30;

    static bool hasData() { return std::filesystem::exists(DATA_TREE / "gfx" / "@2x" / "atlas"); }

    // The scratch home, the application folder and the data mirror; nothing starts yet.
    explicit AppRig(AppOptions options = {}) : _options(std::move(options)) {
        mirror(DATA_TREE, appFolder() / "data");
        mirror(DATA_TREE.parent_path() / "fonts", appFolder() / "fonts");
        for (const char* image : {"Default-Landscape.png", "Default-LandscapeLeft@2x.png"}) {
            const auto launchImage = DATA_TREE.parent_path() / image;
            if (std::filesystem::exists(launchImage)) {
                std::filesystem::create_symlink(launchImage, appFolder() / image);
            }
        }
        std::filesystem::create_directories(home() / "Desktop");
        _env = {{"HOME", home().string()},
                {"XDG_DATA_HOME", (home() / ".local" / "share").string()},
                {"XDG_CONFIG_HOME", (home() / ".config").string()},
                {"LANGUAGE", _options.language},
                {"LANG", _options.language}};
    }
    ~AppRig() { stop(); }
    AppRig(const AppRig&) = delete;
    AppRig& operator=(const AppRig&) = delete;

    std::filesystem::path appFolder() const { return _scratch.at("app"); }
    std::filesystem::path home() const { return _scratch.at("home"); }
    std::filesystem::path desktopPicture() const { return home() / "Desktop" / "test.jpg"; }

    // Replaces a file of the data tree (a path under "data/") by these bytes, or removes it.
    void breakFile(const std::string& relative, const std::string& bytes) {
        const auto path = appFolder() / relative;
        std::filesystem::remove(path);
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << bytes;
    }
    void removeFile(const std::string& relative) {
        std::filesystem::remove_all(appFolder() / relative);
    }
    // Writes a file into the scratch home (e.g. the user-data store).
    void writeHomeFile(const std::string& relative, const std::string& bytes) {
        const auto path = home() / relative;
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << bytes;
    }

    // Opens the window and launches the app; false (with the reason) when no window opens. The
    // device reads the user's languages from the process's environment.
    bool start() {
        setenv("LANGUAGE", _options.language.c_str(), 1);
        setenv("LANG", _options.language.c_str(), 1);
        auto opened = runtime::SdlWindow::open("app test", WIDTH, HEIGHT);
        if (!opened.isOk()) {
            _error = opened.error().message();
            return false;
        }
        _window = std::move(opened).value();
        _application = std::make_unique<runtime::Application>(
            _options.isAndroid ? runtime::Profile::Android : runtime::Profile::Desktop);
        _stage = std::make_shared<native::Stage>(_window->pixelWidth(), _window->pixelHeight());
        if (_options.soundDriver) {
            runtime::SoundSystemOptions sound;
            sound.driver = *_options.soundDriver;
            _sounds = framework::SoundOutput::open(sound);
        }
        framework::AppRuntime runtime{
            _window->renderer(),        *_application,        _clock,       _stage,
            runtime::File(appFolder()), _sounds.system.get(), environment()};
        _app = framework::SkyframeAppRoot::launch<CapturedApp>(std::move(runtime), classes());
        framework::SoundOutput::reportSilence(_sounds);
        _loop = std::make_unique<runtime::MainLoop>(
            *_window, *_application, *_app->skyframeOrNull(),
            [this](double ms) {
                if (_sounds.system != nullptr) {
                    _sounds.system->pump();
                }
                _clock.tick(ms);
            },
            [this] { return _app->msUntilDue(); }, runtime::MainLoop::Drive::Tick);
        return true;
    }
    // Takes the app down (a second start in the same rig reads the same store).
    void stop() {
        _loop.reset();
        _app.reset();
        _sounds = {};
        _stage.reset();
        _application.reset();
        _window.reset();
    }
    const std::string& error() const { return _error; }

    // Frames of the main loop, for `ms` of the manual clock.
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

    // Whether a display object of either layer is on the stage with itself and every parent
    // visible.
    template <typename Object> static bool isShown(const Object& object) {
        if (object.stage() == nullptr || !object.visible()) {
            return false;
        }
        for (const auto* parent = object.parent(); parent != nullptr; parent = parent->parent()) {
            if (!parent->visible()) {
                return false;
            }
        }
        return true;
    }
    // The window point at fractions (fx, fy) of a display object's bounds, in a window whose
    // picture fills it.
    struct WindowPoint {
        double x;
        double y;
    };
    template <typename Object>
    static WindowPoint windowPointIn(const Object& object, double fx, double fy) {
        const auto bounds = object.getBounds(&object);
        const auto point =
            object.localToGlobal({bounds.x + bounds.width * fx, bounds.y + bounds.height * fy});
        return {windowX(point.x), windowY(point.y)};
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
    framework::testkit::LogCapture& logs() { return static_cast<CapturedApp&>(*_app).logs(); }
    tween::Clock& clock() { return _clock; }
    // The last log lines, for a failure's message.
    std::string lastLines(std::size_t count = 30) {
        const auto& lines = logs().lines();
        std::string text;
        for (std::size_t i = lines.size() > count ? lines.size() - count : 0; i < lines.size();
             ++i) {
            text += "\n  " + lines[i].level + " " + lines[i].message;
        }
        return text;
    }

    // The window as it was last drawn.
    std::shared_ptr<native::BitmapData> frame(int width = WIDTH, int height = HEIGHT) const {
        auto frame = native::BitmapData::create(width, height, false, 0xFF000000);
        SDL_RenderReadPixels(_window->renderer(), nullptr, SDL_PIXELFORMAT_ARGB8888,
                             frame->pixels(), width * 4);
        return frame;
    }

private:
    static void mirror(const std::filesystem::path& from, const std::filesystem::path& to) {
        std::filesystem::create_directories(to);
        for (const auto& entry : std::filesystem::recursive_directory_iterator(from)) {
            const auto target = to / std::filesystem::relative(entry.path(), from);
            if (entry.is_directory()) {
                std::filesystem::create_directories(target);
            } else {
                std::filesystem::create_symlink(entry.path(), target);
            }
        }
    }

    runtime::EnvLookup environment() const {
        return [env = _env](const std::string& name) -> std::optional<std::string> {
            const auto found = env.find(name);
            return found == env.end() ? std::nullopt : std::optional<std::string>(found->second);
        };
    }

    framework::AppClasses classes() const {
        framework::AppClasses classes = App::classes();
        if (_options.isAndroid) {
            classes.makeDevice = [] {
                runtime::Capabilities facts;
                facts.os = "Linux 3.4";
                facts.version = "AND 1.0";
                facts.screenResolutionX = WIDTH;
                facts.screenResolutionY = HEIGHT;
                return std::make_unique<framework::Device>([facts] { return facts; });
            };
        }
        return classes;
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

    AppOptions _options;
    ::testkit::ScratchFolder _scratch;
    std::map<std::string, std::string> _env;
    tween::Clock _clock;
    std::unique_ptr<runtime::SdlWindow> _window;
    std::unique_ptr<runtime::Application> _application;
    std::shared_ptr<native::Stage> _stage;
    framework::SoundOutput::Opened _sounds;
    std::unique_ptr<App> _app;
    std::unique_ptr<runtime::MainLoop> _loop;
    std::string _error;
};

#define APP_RIG_START(rig)                                                                         \
    if (!app::testkit::AppRig::hasData()) {                                                        \
        GTEST_SKIP() << "no generated data tree at " << app::testkit::DATA_TREE;                   \
    }                                                                                              \
    if (!(rig).start()) {                                                                          \
        GTEST_SKIP() << "no window: " << (rig).error();                                            \
    }

} // namespace app::testkit
