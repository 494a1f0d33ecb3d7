/*
 * Checks how the application object turns SDL events and direct calls into signals for its
 * listeners, and which settings it accepts. A Journal subscribed to the signals records them in
 * order, so most tests act on an Application and compare the recorded lines. Most of them need no
 * window; the screen saver and main loop tests open one, and the loop test sends events through
 * SDL's own queue.
 */
#include "platform/runtime/Application.h"

#include "platform/gpu/Skyframe.h"
#include "platform/native/Stage.h"
#include "platform/runtime/MainLoop.h"
#include "platform/runtime/SdlWindow.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using runtime::Application;
using runtime::Keyboard;
using runtime::KeyboardEvent;
using runtime::Profile;

// Records what an application tells its listeners, in order.
struct Journal {
    // Each key pairs the owner with a number, so the numbers differ within one journal. The
    // lambdas hold this, so a journal must stay where it was built while the application can still
    // dispatch.
    explicit Journal(Application& app) {
        app.onActivate().add({this, 1}, [this] { lines.push_back("activate"); });
        app.onDeactivate().add({this, 2}, [this] { lines.push_back("deactivate"); });
        app.onExiting().add({this, 3}, [this] { lines.push_back("exiting"); });
        app.onKeyDown().add({this, 4}, [this](KeyboardEvent& e) {
            lines.push_back("key " + std::to_string(e.keyCode));
        });
    }
    std::vector<std::string> lines;
};

SDL_Event windowEvent(SDL_WindowEventID id) {
    // The braces zero the whole union, so fields that a test does not set have a known value.
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.event = Uint8(id);
    return event;
}

// A repeat other than 0 marks the event that SDL sends while a key is held down.
SDL_Event keyEvent(SDL_Keycode key, Uint8 repeat = 0) {
    SDL_Event event{};
    event.type = SDL_KEYDOWN;
    event.key.keysym.sym = key;
    event.key.repeat = repeat;
    return event;
}

TEST(Application, GivesKeyCodesForItsProfile) {
    struct Case {
        Profile profile;
        SDL_Keycode key;
        std::uint32_t code;
    };
    // The desktop passes SDL's codes through. On Android both Escape and the back key become BACK,
    // menu and search get codes of their own, and the letter and F1 stay as they are.
    const Case cases[] = {
        {Profile::Desktop, SDLK_ESCAPE, std::uint32_t(SDLK_ESCAPE)},
        {Profile::Desktop, SDLK_MENU, std::uint32_t(SDLK_MENU)},
        {Profile::Desktop, SDLK_AC_SEARCH, std::uint32_t(SDLK_AC_SEARCH)},
        {Profile::Desktop, SDLK_a, std::uint32_t('a')},
        {Profile::Android, SDLK_ESCAPE, Keyboard::BACK},
        {Profile::Android, SDLK_AC_BACK, Keyboard::BACK},
        {Profile::Android, SDLK_MENU, Keyboard::MENU},
        {Profile::Android, SDLK_AC_SEARCH, Keyboard::SEARCH},
        {Profile::Android, SDLK_a, std::uint32_t('a')},
        {Profile::Android, SDLK_F1, std::uint32_t(SDLK_F1)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(SDL_GetKeyName(c.key)) +
                     (c.profile == Profile::Android ? " on Android" : " on the desktop"));
        EXPECT_EQ(Application(c.profile).keyCodeFor(c.key), c.code);
    }
}

TEST(Application, BackLeavesTheAppUnlessAListenerPreventsIt) {
    Application app(Profile::Android);
    Journal journal(app);
    // Prevents the first press only. The second finds no such listener, so the default action of
    // BACK, leaving the app, takes place.
    app.onKeyDown().addOnce({&app, 9}, [](KeyboardEvent& e) { e.preventDefault(); });

    app.keyDown(SDLK_ESCAPE);
    EXPECT_FALSE(app.hasExited());

    app.keyDown(SDLK_ESCAPE);
    EXPECT_TRUE(app.hasExited());
    const std::string back = "key " + std::to_string(Keyboard::BACK);
    // Both presses are reported, the prevented one too; preventing stops the exit, not the other
    // listeners.
    EXPECT_EQ(journal.lines, (std::vector<std::string>{back, back, "exiting"}));
}

TEST(Application, EscapeOnTheDesktopIsJustEscape) {
    Application app;
    Journal journal(app);
    app.keyDown(SDLK_ESCAPE);
    EXPECT_FALSE(app.hasExited());
    // SDLK_ESCAPE is 27, the ASCII code, and without a translation to BACK it has no exit
    // attached.
    EXPECT_EQ(journal.lines, (std::vector<std::string>{"key 27"}));
}

TEST(Application, ReportsOnlyChangesOfActivation) {
    Application app;
    Journal journal(app);
    // An application starts inactive, so the first call is a change and the second is not.
    app.activate();
    app.activate();
    app.deactivate();
    app.deactivate();
    app.activate();
    EXPECT_TRUE(app.isActive());
    EXPECT_EQ(journal.lines, (std::vector<std::string>{"activate", "deactivate", "activate"}));
}

TEST(Application, ExitsOnce) {
    Application app;
    Journal journal(app);
    // Calls exit() from within its own signal: the application has to count as exited before it
    // tells its listeners, or this would recurse without end.
    app.onExiting().add({&app, 9}, [&app] { app.exit(); });
    app.exit();
    app.exit();
    EXPECT_TRUE(app.hasExited());
    EXPECT_EQ(journal.lines, (std::vector<std::string>{"exiting"}));
}

TEST(Application, TakesTheWindowEventsItStandsFor) {
    Application app;
    Journal journal(app);
    EXPECT_TRUE(app.handle(windowEvent(SDL_WINDOWEVENT_FOCUS_GAINED)));
    EXPECT_TRUE(app.handle(windowEvent(SDL_WINDOWEVENT_FOCUS_LOST)));
    // False leaves the event to others; a resize is no business of the application.
    EXPECT_FALSE(app.handle(windowEvent(SDL_WINDOWEVENT_RESIZED)));
    EXPECT_TRUE(app.handle(keyEvent(SDLK_c)));
    // Taken, so that nobody else handles it, but not reported: "key 99", the code of 'c', appears
    // once in the journal.
    EXPECT_TRUE(app.handle(keyEvent(SDLK_c, 1))); // a held key repeats: not a new press
    SDL_Event motion{};
    motion.type = SDL_MOUSEMOTION;
    EXPECT_FALSE(app.handle(motion));
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    EXPECT_TRUE(app.handle(quit));

    EXPECT_TRUE(app.hasExited());
    EXPECT_EQ(journal.lines,
              (std::vector<std::string>{"activate", "deactivate", "key 99", "exiting"}));
}

TEST(Application, KeepsValidStageSettingsAndRefusesAnUnknownScaleMode) {
    Application app;
    for (const char* mode : {"noScale", "showAll", "exactFit", "noBorder"}) {
        app.setScaleMode(mode);
        EXPECT_EQ(app.scaleMode(), mode);
    }
    app.setScaleMode("noScale");
    // Names are compared with their case, and an empty one is refused as well. A refused call
    // leaves the earlier mode in force.
    EXPECT_THROW(app.setScaleMode("noscale"), std::invalid_argument);
    EXPECT_THROW(app.setScaleMode(""), std::invalid_argument);
    EXPECT_EQ(app.scaleMode(), "noScale");

    app.setStageAlign("TL");
    app.setQuality("medium");
    EXPECT_EQ(app.stageAlign(), "TL");
    EXPECT_EQ(app.quality(), "medium");
}

TEST(Application, ClampsTheFrameRateAndRefusesNotANumber) {
    Application app;
    app.setFrameRate(30);
    EXPECT_EQ(app.frameRate(), 30);
    // Values out of range are moved to the nearest bound instead of being refused: 0 goes to the
    // minimum, 1e9 to the maximum.
    app.setFrameRate(0);
    EXPECT_EQ(app.frameRate(), Application::MIN_FRAME_RATE);
    app.setFrameRate(1e9);
    EXPECT_EQ(app.frameRate(), Application::MAX_FRAME_RATE);
    // NaN compares false with both bounds, so clamping would let it through; it has to be refused
    // on its own.
    EXPECT_THROW(app.setFrameRate(std::nan("")), std::invalid_argument);
    EXPECT_EQ(app.frameRate(), Application::MAX_FRAME_RATE);
}

TEST(Application, RunsAtSixtyFramesWhenNoDisplayTellsItsRate) {
    // With video running, a display could supply the rate, so the fallback shows only while no
    // window is open.
    ASSERT_EQ(SDL_WasInit(SDL_INIT_VIDEO), 0u);
    EXPECT_EQ(Application().frameRate(), Application::FALLBACK_FRAME_RATE);
}

TEST(Application, SetsTheSystemsScreenSaver) {
    // SDL's screen saver calls work on the video system, so a window must be open before the
    // setting can take effect.
    auto opened = runtime::SdlWindow::open("test", 16, 16);
    ASSERT_TRUE(opened.isOk()) << opened.error().message();
    Application app;
    EXPECT_EQ(app.systemIdleMode(), runtime::SystemIdleMode::Normal);
    // SDL 2 turns the screen saver off by default, so Normal means that it was turned on again.
    EXPECT_TRUE(SDL_IsScreenSaverEnabled());

    app.setSystemIdleMode(runtime::SystemIdleMode::KeepAwake);
    EXPECT_FALSE(SDL_IsScreenSaverEnabled());

    app.setSystemIdleMode(runtime::SystemIdleMode::Normal);
    EXPECT_TRUE(SDL_IsScreenSaverEnabled());
}

// The main loop hands the window's events to the application, lets the stage hear activation
// after the app's own listeners, and ends once the application has exited.
TEST(MainLoop, FeedsWindowEventsToTheApplicationAndTheStage) {
    // Has to be set before the window creates its renderer; the software driver needs no graphics
    // hardware.
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
    auto opened = runtime::SdlWindow::open("test", 16, 16);
    ASSERT_TRUE(opened.isOk()) << opened.error().message();
    runtime::SdlWindow& window = *opened.value();
    auto shared = std::make_shared<native::Stage>(16, 16);
    native::Stage& stage = *shared;
    gpu::Skyframe skyframe(window.renderer(), {0, 0, 16, 16}, {}, shared);
    Application app(Profile::Android);
    runtime::MainLoop loop(window, app, skyframe, [&](double) { stage.enterFrame(); });
    Journal journal(app);
    stage.onActivate().add({&stage, 1}, [&] { journal.lines.push_back("stage activate"); });
    stage.onDeactivate().add({&stage, 2}, [&] { journal.lines.push_back("stage deactivate"); });
    // Without this the back key would end the application in the first frame, and frame() would
    // return false too early.
    app.onKeyDown().add({&app, 9}, [](KeyboardEvent& e) { e.preventDefault(); });
    // Opening a window can queue events of its own, such as a gain of focus. They are fetched and
    // thrown away, so that the journal holds only the events pushed below.
    SDL_PumpEvents();
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);

    for (auto event : {windowEvent(SDL_WINDOWEVENT_FOCUS_GAINED), keyEvent(SDLK_ESCAPE),
                       windowEvent(SDL_WINDOWEVENT_FOCUS_LOST)}) {
        // SDL copies the event into its queue, so the loop variable may go; 1 means that it was
        // accepted.
        ASSERT_EQ(SDL_PushEvent(&event), 1);
    }
    // One frame works off all three waiting events.
    EXPECT_TRUE(loop.frame(16.0));

    SDL_Event quit{};
    quit.type = SDL_QUIT;
    ASSERT_EQ(SDL_PushEvent(&quit), 1);
    // The frame that takes the quit event already reports the end, not the one after it.
    EXPECT_FALSE(loop.frame(16.0));

    const std::string back = "key " + std::to_string(Keyboard::BACK);
    EXPECT_EQ(journal.lines,
              (std::vector<std::string>{"activate", "stage activate", back, "deactivate",
                                        "stage deactivate", "exiting"}));
}

} // namespace
