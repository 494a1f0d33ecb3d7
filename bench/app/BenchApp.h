#pragma once
// The app as main launches it (the window, the runtime's application object, the one clock, the
// native stage and the sound output, handed to the app root; the main loop driving the root from
// its tick), over the built application folder, with the user's folders in a scratch home so that
// a run neither reads nor leaves a store of its own. Input goes in as SDL events, as a user's.

#include "app/App.h"

#include "platform/inject/Injector.h"
#include "platform/runtime/Application.h"
#include "platform/runtime/Folders.h"
#include "platform/runtime/MainLoop.h"
#include "platform/runtime/SdlWindow.h"
#include "platform/runtime/SoundSystem.h"
#include "platform/tween/Clock.h"

#include <SDL.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

namespace native {
class Stage;
} // namespace native

namespace navigation {
class StateNavigator;
} // namespace navigation

namespace bench {

class BenchApp {
public:
    static constexpr int WIDTH = 1152;
    static constexpr int HEIGHT = 768;
    static constexpr double FRAME_MS = 1000.0 / 30;

    BenchApp();
    ~BenchApp();
    BenchApp(const BenchApp&) = delete;
    BenchApp& operator=(const BenchApp&) = delete;

    // Opens the window and launches the app; false (with the reason on stderr) when no window
    // opens.
    bool start();
    // Called after each frame's tick, e.g. to watch for a state.
    void onFrame(std::function<void()> callback) { _onFrame = std::move(callback); }

    // The main loop's own run, paced by the real clock, until the app exits.
    void runPaced() { _loop->run(); }
    // Frames of a fixed length, for `ms` of the clock.
    void run(double ms);
    bool runUntilState(const std::string& path, double maxMs = 30000);
    bool runUntil(const std::function<bool()>& condition, double maxMs);

    // The current state's path, empty until the context is built; whether a transition runs.
    std::string state();
    bool isInTransition();

    void tap(double x, double y);
    void drag(double x0, double y0, double x1, double y1, int steps = 12);
    template <typename Object> void tapCentreOf(const Object& object) {
        const auto bounds = object.getBounds(&object);
        const auto centre =
            object.localToGlobal({bounds.x + bounds.width / 2, bounds.y + bounds.height / 2});
        tap(windowX(centre.x), windowY(centre.y));
    }
    // Stage units of the 1920 x 1280 design stage to window coordinates.
    static double windowX(double stageX) { return stageX * WIDTH / 1920.0; }
    static double windowY(double stageY) { return stageY * HEIGHT / 1280.0; }

    runtime::Application& application() { return *_application; }
    template <typename T> T& get() { return injector().get<T>(); }
    std::filesystem::path desktopPicture() const { return _home / "Desktop" / "test.jpg"; }

private:
    inject::Injector& injector();
    navigation::StateNavigator& navigator();
    void mouse(Uint32 type, double x, double y);

    std::filesystem::path _home;
    runtime::EnvLookup _environment;
    tween::Clock _clock;
    std::unique_ptr<runtime::SdlWindow> _window;
    std::unique_ptr<runtime::Application> _application;
    std::shared_ptr<native::Stage> _stage;
    std::unique_ptr<runtime::ISoundSystem> _sounds;
    std::unique_ptr<app::App> _app;
    std::unique_ptr<runtime::MainLoop> _loop;
    std::function<void()> _onFrame;
};

} // namespace bench
