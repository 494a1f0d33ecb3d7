#pragma once
// A seeded random player over the whole app, from boot onwards: the app as main starts it
// (AppRig, on the Android profile, so Escape is the BACK key), and a run of events drawn from one
// seed. Most events are taps at random points; the rest are taps aimed at the buttons on show,
// drags across the canvas, throws on the drawer and help lists, BACK, and waits. When BACK exits
// the app, the app starts again over the same home.
//
// After every frame it checks that no transition of the navigator has run longer than
// TRANSITION_LIMIT_MS of app time (boot included: the splash within that time of a start) and
// that the painter was asked to draw no released texture. Crashes and sanitizer reports end the
// process; the monkey names the seed and the event first (on the sanitizers' death hook).
//
// The app's own random source is seeded with the same seed, so a run repeats event for event:
// the seed and the number of the failing event replay it.

#include "platform/signals/Connection.h"

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <random>
#include <string>

namespace app::testkit {

class AppRig;

struct MonkeyOptions {
    uint64_t seed = 1;
    long events = 2000;
    // Prints each event from this number on (the first is 1), and the app's log lines between
    // them; none when negative.
    long traceFrom = -1;
};

struct MonkeyReport {
    long events = 0;
    double appMs = 0;
    double wallMs = 0;
    // The states the navigator entered, by name ("home", "settings", ...), and how often.
    std::map<std::string, int> states;
    int starts = 0;
    // Empty when the run passed; else what failed, at event `failedAt`.
    std::string failure;
    long failedAt = 0;
};

class Monkey {
public:
    static constexpr double TRANSITION_LIMIT_MS = 15000;

    explicit Monkey(MonkeyOptions options);
    ~Monkey();
    Monkey(const Monkey&) = delete;
    Monkey& operator=(const Monkey&) = delete;

    MonkeyReport run();

    // The name under which a state is counted: the screen's or the modal's, else the path.
    static std::string nameOf(const std::string& path);

private:
    bool start();
    void stopApp();
    void watchNavigator();
    // One frame of the main loop and the checks after it; false once the run failed.
    bool frame();
    bool frames(double ms);
    bool event();
    bool tapAnywhere();
    bool tapTarget();
    bool dragOnCanvas();
    bool throwList();
    bool back();
    bool wait();
    bool tapAt(double x, double y);
    bool stroke(double x0, double y0, double x1, double y1, int steps);
    void fail(const std::string& why);
    void trace(const std::string& what);
    void traceLog();
    bool isTracing() const;

    double uniform(double from, double to);
    int integer(int from, int to);

    MonkeyOptions _options;
    std::mt19937_64 _random;
    std::unique_ptr<AppRig> _rig;
    MonkeyReport _report;
    long _event = 0;
    double _startedAt = 0;
    double _transitionSince = -1;
    double _lastFinish = 0;
    std::string _releasedDraw;
    std::size_t _numLinesTraced = 0;
    signals::ConnectionList _connections;
    bool _isWatching = false;
    bool _isUp = false;
};

} // namespace app::testkit
