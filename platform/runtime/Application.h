#pragma once
// The application object of the desktop runtime: the one source of the app's lifecycle
// (activation, deactivation, exiting) and of key presses, and the keeper of the stage's
// presentation settings (frame rate, alignment, scale mode, quality) and of the system idle
// mode.
//
// The main loop feeds it the window's events (`handle`); tests call `activate`, `deactivate`,
// `keyDown` and `exit` directly. It reads no clock: the main loop paces frames by `frameRate`.

#include "platform/runtime/KeyboardEvent.h"
#include "platform/runtime/Profile.h"
#include "platform/signals/Signal.h"

#include <cstdint>
#include <string>

union SDL_Event;

namespace runtime {

enum class SystemIdleMode {
    Normal,    // the system may dim the screen and sleep as it usually does
    KeepAwake, // the screen stays on while the app runs
};

class Application {
public:
    // The frame rate when the display does not tell its refresh rate.
    static constexpr double FALLBACK_FRAME_RATE = 60.0;
    static constexpr double MIN_FRAME_RATE = 1.0;
    static constexpr double MAX_FRAME_RATE = 1000.0;

    explicit Application(Profile profile = Profile::Desktop);
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    Profile profile() const { return _profile; }

    // Frames per second; starts at the display's rate. Values outside MIN..MAX are clamped;
    // a value that is not a number is a programmer's error (std::invalid_argument).
    double frameRate() const { return _frameRate; }
    void setFrameRate(double framesPerSecond);
    // The display's refresh rate as SDL reports it, FALLBACK_FRAME_RATE when it does not.
    double displayFrameRate() const;

    // The stage's alignment ("TL", "T", "", ...) and quality ("low", "medium", ...), kept as
    // given; the desktop stage always fills the window from its top left.
    const std::string& stageAlign() const { return _stageAlign; }
    void setStageAlign(std::string align) { _stageAlign = std::move(align); }
    const std::string& quality() const { return _quality; }
    void setQuality(std::string quality) { _quality = std::move(quality); }
    // One of "noScale", "showAll", "exactFit", "noBorder"; any other text is a programmer's
    // error (std::invalid_argument) and leaves the mode as it was.
    const std::string& scaleMode() const { return _scaleMode; }
    void setScaleMode(std::string mode);

    // Lifecycle. Activation and deactivation are dispatched only when the state changes.
    signals::Signal<>& onActivate() { return _onActivate; }
    signals::Signal<>& onDeactivate() { return _onDeactivate; }
    signals::Signal<>& onExiting() { return _onExiting; }
    signals::Signal<KeyboardEvent&>& onKeyDown() { return _onKeyDown; }
    bool isActive() const { return _isActive; }
    void activate();
    void deactivate();

    // A key went down (its SDL key code): translated for the profile, dispatched, then its
    // default action applied unless a listener prevented it.
    void keyDown(std::int32_t sdlKey);
    // The key code the profile gives an SDL key.
    std::uint32_t keyCodeFor(std::int32_t sdlKey) const;

    // Dispatches onExiting (once) and asks the main loop to end after this frame.
    void exit();
    bool hasExited() const { return _hasExited; }

    SystemIdleMode systemIdleMode() const { return _idleMode; }
    void setSystemIdleMode(SystemIdleMode mode);

    // Takes one window event: focus gained or lost, quit, a key press (repeats are not key
    // presses). Returns whether it was one of these.
    bool handle(const SDL_Event& event);

private:
    Profile _profile;
    double _frameRate;
    std::string _stageAlign;
    std::string _scaleMode = "showAll";
    std::string _quality = "high";
    bool _isActive = false;
    bool _hasExited = false;
    SystemIdleMode _idleMode = SystemIdleMode::Normal;
    signals::Signal<> _onActivate;
    signals::Signal<> _onDeactivate;
    signals::Signal<> _onExiting;
    signals::Signal<KeyboardEvent&> _onKeyDown;
};

} // namespace runtime
