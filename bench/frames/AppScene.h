#pragma once
// The whole app for the frame benchmarks, headless, launched as main launches it (AppDriver): a
// 1152 x 768 window (SDL_VIDEODRIVER=dummy unless the environment says otherwise) with the
// software renderer, the main loop driven by the clock's ticks on a manual clock, over the
// build's application folder, with the user's folders (home, data, desktop) in a scratch folder
// of its own. Input goes in as SDL events at window coordinates, through the main loop, as a
// user's would.

#include "bench/support/ScratchHome.h"
#include "platform/native/Geometry.h"
#include "tests/app/shell/AppDriver.h"

#include <cstdint>
#include <filesystem>
#include <string>

namespace navigation {
class StateMap;
}

namespace bench {

class AppScene : public app::testkit::AppDriver {
public:
    // Opens the window and launches the app over `applicationFolder`; throws when no window
    // opens.
    explicit AppScene(std::filesystem::path applicationFolder);
    ~AppScene();
    AppScene(const AppScene&) = delete;
    AppScene& operator=(const AppScene&) = delete;

    // Boots through the splash and the intro to home, taps the lead character and waits out the
    // painting screen's first visit; false (with the state reached) when it does not get there.
    bool walkToPainting(std::string& reached);

    // One frame of the main loop: the events, the clock's tick (which draws and presents).
    void frame() { run(FRAME_MS); }

    // Input at window coordinates, taken in by the next frame.
    using AppDriver::move;
    using AppDriver::press;
    using AppDriver::release;
    void press(native::Point p) { press(p.x, p.y); }
    void move(native::Point p) { move(p.x, p.y); }
    void release(native::Point p) { release(p.x, p.y); }

    // A point of the design stage in window coordinates.
    static native::Point toWindow(native::Point stage) {
        return {windowX(stage.x), windowY(stage.y)};
    }

    navigation::StateMap& stateMap();
    // A hash of the window's picture as last presented.
    uint64_t pictureHash() const;
    // The share of the window's pixels that the last frame drew (0 when it drew nothing).
    double drawnShare();

private:
    ScratchHome _home;
};

} // namespace bench
