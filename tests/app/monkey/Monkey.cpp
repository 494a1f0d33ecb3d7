/*
 * Plays a seeded run of random input against the whole app and returns a report of it. The run
 * starts the app and draws one event after another; an event picks an action by weight, and the
 * actions send input through the rig and step the app by single frames, after which the checks are
 * made. A false result means that the run has failed, and it is passed up through the callers so
 * that no more input follows. The monkey's choices come from one generator, so adding, removing or
 * reordering a draw changes all later events of a seed.
 */
#include "tests/app/monkey/Monkey.h"

#include "tests/app/shell/AppRig.h"

#include "app/view/components/SimpleButton.h"
#include "app/view/components/ToggleCrossFaderButton.h"
#include "app/view/done/menu/DoneSideMenu.h"
#include "app/view/drawer/ToolsDrawer.h"
#include "app/view/drawer/lower/ArrowBtn.h"
#include "app/view/drawer/lower/LowerDrawer.h"
#include "app/view/drawer/scrollers/ItemScroller.h"
#include "app/view/drawer/top/TopDrawer.h"
#include "app/view/help/HelpScreen.h"
#include "app/view/home/HomeScreen.h"
#include "app/view/modal/settings/SettingsButton.h"
#include "app/view/modal/settings/SettingsModal.h"
#include "app/view/modal/settings/SoundBtn.h"
#include "app/view/surface/confirmart/ArtBtn.h"
#include "app/view/surface/confirmart/ConfirmArtModal.h"
#include "app/view/surface/cornerbutton/CloseButton.h"
#include "app/view/surface/cornerbutton/CornerButton.h"
#include "app/view/surface/cornerbutton/SettingsButton.h"
#include "framework/math/Rnd.h"
#include "platform/controls/ScrollContainer.h"
#include "platform/gpu/Skyframe.h"
#include "platform/navigation/StateMap.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/common_interface_defs.h>
#endif

namespace app::testkit {
namespace {

constexpr double FRAME_MS = AppRig::FRAME_MS;

// What the sanitizers' death hook names: a crash ends the process before the run can report.
uint64_t deathSeed = 0;
// Kept outside the monkey because the death callback takes no arguments. It is set before the
// event is played, so it names the one in progress, or 0 during the first boot.
long deathEvent = 0;

#if defined(__SANITIZE_ADDRESS__)
// The event count it suggests is the number of the fatal event itself, so a replay ends on that
// event.
void reportDeath() {
    std::fprintf(stderr,
                 "monkey: died at event %ld of seed %llu (MONKEY_SEED=%llu MONKEY_EVENTS=%ld)\n",
                 deathEvent, static_cast<unsigned long long>(deathSeed),
                 static_cast<unsigned long long>(deathSeed), deathEvent);
}
#endif

// A name for the trace and a point in window coordinates. It keeps no hold on the view, so it is
// good only until a later frame moves or removes the button.
struct Target {
    std::string name;
    AppRig::WindowPoint point;
};

// Null before the app's context is built, on the first frames.
template <typename View> std::shared_ptr<View> viewOf(AppRig& rig) {
    if (rig.app().contextOrNull() == nullptr) {
        return nullptr;
    }
    return rig.get<navigation::StateMap>().viewOrNull<View>();
}

// The buttons of the views on show, each at its centre.
class Targets {
public:
    explicit Targets(AppRig& rig) : _rig(rig) {}

    // While a modal is up, only its own buttons and the corner button's: the screen under it
    // takes no taps, and aiming there would seldom reach the modal's rows.
    std::vector<Target> collect() {
        // The previous call moved the list out, which leaves its content unspecified, so it is
        // cleared before use.
        _found.clear();
        if (_rig.navigator().isDynamic()) {
            collectModal();
            return std::move(_found);
        }
        if (auto home = viewOf<HomeScreen>(_rig)) {
            add("home mossa", home->mossaBtn());
            add("home tibbet", home->tibbetBtn());
        }
        if (auto corner = viewOf<CornerButton>(_rig)) {
            add("corner settings", corner->settingsButton());
            add("corner close", corner->closeButton());
        }
        if (auto drawer = viewOf<ToolsDrawer>(_rig)) {
            addDrawer(*drawer);
        }
        if (auto menu = viewOf<DoneSideMenu>(_rig)) {
            add("done back", menu->backBtn());
            add("done save", menu->saveBtn());
            add("done mossa", menu->mossaBtn());
            add("done tibbet", menu->tibbetBtn());
        }
        if (auto help = viewOf<HelpScreen>(_rig)) {
            add("help mossa", help->mossaBtn());
            add("help tibbet", help->tibbetBtn());
        }
        return std::move(_found);
    }

private:
    void collectModal() {
        if (auto corner = viewOf<CornerButton>(_rig)) {
            add("corner close", corner->closeButton());
        }
        if (auto settings = viewOf<SettingsModal>(_rig)) {
            for (const auto& button : settings->buttons()) {
                add("settings row", button);
            }
            add("settings sound", settings->soundButton());
        }
        if (auto confirm = viewOf<ConfirmArtModal>(_rig)) {
            add("confirm current", confirm->currentButton());
            add("confirm target", confirm->targetButton());
        }
    }

    void addDrawer(const ToolsDrawer& drawer) {
        if (const auto& top = drawer.topDrawer()) {
            add("top done", top->doneButton());
            if (const auto& list = top->list()) {
                // All items are offered, scrolled out of sight or not; add() sorts them out.
                for (int i = 0; i < list->numItems(); ++i) {
                    add("top item", list->itemAt(i));
                }
            }
        }
        const auto& lower = drawer.lowerDrawer();
        if (lower == nullptr) {
            return;
        }
        add("lower up", lower->upArrowBtn());
        add("lower down", lower->downArrowBtn());
        if (const auto& scroller = lower->activeScroller()) {
            for (const auto& item : scroller->items()) {
                add("lower item", item);
            }
        }
    }

    // Keeps an object only if it exists, is shown and has its centre inside the window, where the
    // right and bottom edges count as outside. An item scrolled so far that its centre has left
    // the window is dropped, even if part of it still shows.
    template <typename Object>
    void add(const std::string& name, const std::shared_ptr<Object>& object) {
        if (object == nullptr || !AppRig::isShown(*object)) {
            return;
        }
        const auto point = AppRig::windowPointIn(*object, 0.5, 0.5);
        if (point.x < 0 || point.y < 0 || point.x >= AppRig::WIDTH || point.y >= AppRig::HEIGHT) {
            return;
        }
        _found.push_back({name, point});
    }

    AppRig& _rig;
    std::vector<Target> _found;
};

} // namespace

Monkey::Monkey(MonkeyOptions options) : _options(options), _random(options.seed) {}

Monkey::~Monkey() {
    stopApp();
}

// The two modals are looked for anywhere in the path and before the screens, which must match
// exactly. An unknown path stands for itself, so it still appears in the report.
std::string Monkey::nameOf(const std::string& path) {
    if (path.find("/settings/") != std::string::npos) {
        return "settings";
    }
    if (path.find("/confirm_art/") != std::string::npos) {
        return "confirm-art";
    }
    static const std::map<std::string, std::string> screens = {
        {"/bg/splash/", "splash"},    {"/bg/intro/", "intro"},
        {"/bg/home_screen/", "home"}, {"/bg/main_screen/", "painting"},
        {"/bg/done_screen/", "done"}, {"/bg/help_screen/", "help"}};
    const auto found = screens.find(path);
    return found == screens.end() ? path : found->second;
}

MonkeyReport Monkey::run() {
    const auto wallStart = std::chrono::steady_clock::now();
    deathSeed = _options.seed;
#if defined(__SANITIZE_ADDRESS__)
    __sanitizer_set_death_callback(reportDeath);
#endif
    // Seeded before the start, so that whatever the app draws from this source while booting
    // repeats as well.
    framework::Rnd::seed(_options.seed);
    if (start()) {
        // Events count from 1, which leaves 0 for a failure in the first start. The failing event
        // is not counted as played: a failure in event 7 gives events = 6 and failedAt = 7.
        for (_event = 1; _event <= _options.events && _report.failure.empty(); ++_event) {
            deathEvent = _event;
            if (!event()) {
                break;
            }
            _report.events = _event;
        }
    }
    // The app is stopped while the death hook is still set, so a crash during the shutdown is
    // named too.
    stopApp();
#if defined(__SANITIZE_ADDRESS__)
    __sanitizer_set_death_callback(nullptr);
#endif
    _report.wallMs =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - wallStart)
            .count();
    return _report;
}

bool Monkey::start() {
    // The rig outlives the app: later starts reuse it, which is what keeps the same home across
    // them.
    if (_rig == nullptr) {
        _rig = std::make_unique<AppRig>(AppOptions{.isAndroid = true});
    }
    if (!_rig->start()) {
        fail("the app did not start: " + _rig->error());
        return false;
    }
    _isUp = true;
    ++_report.starts;
    // App time runs on across restarts, so the limits are measured from marks that are renewed
    // here. A negative _transitionSince means that no transition is being timed.
    _startedAt = _report.appMs;
    _transitionSince = -1;
    _lastFinish = _report.appMs;
    _isWatching = false;
    _connections += _rig->app().skyframeOrNull()->painter().onReleasedTextureDrawn().connect(
        signals::ListenerKey(this, 0), [this](const gpu::Texture& texture) {
            // This is called in the middle of painting, so it only notes the first such draw;
            // frame() turns the note into a failure once the frame is done.
            if (_releasedDraw.empty()) {
                _releasedDraw = "a released texture of " + std::to_string(texture.width()) + " x " +
                                std::to_string(texture.height()) + " was drawn on " + _rig->state();
            }
        });
    return true;
}

void Monkey::stopApp() {
    // The listeners capture this monkey and hang on the app's painter and navigator, so they are
    // dropped before the app is stopped.
    _connections.clear();
    _isUp = false;
    if (_rig != nullptr) {
        _rig->stop();
    }
}

// The navigator is made with the app's context, on the first frames.
void Monkey::watchNavigator() {
    if (_isWatching || _rig->app().contextOrNull() == nullptr) {
        return;
    }
    // Called after every frame but connects once per start; start() lowers the flag because the
    // new context brings a new navigator.
    _isWatching = true;
    auto& navigator = _rig->navigator();
    _connections += navigator.onStateChanged.connect(signals::ListenerKey(this, 1),
                                                     [this](const navigation::State& state, bool) {
                                                         ++_report.states[nameOf(state.path())];
                                                         trace("  entered " + state.path());
                                                     });
    _connections += navigator.onTransitionFinished.connect(signals::ListenerKey(this, 2),
                                                           [this] { _lastFinish = _report.appMs; });
}

bool Monkey::frame() {
    _rig->run(FRAME_MS);
    _report.appMs += FRAME_MS;
    // An exit is no failure: the app starts again and the interrupted event goes on against the
    // new one. Returning here also skips the checks below, which would look at an app that has not
    // run a frame yet.
    if (_rig->application().hasExited()) {
        trace("  the app exited; it starts again");
        stopApp();
        return start();
    }
    watchNavigator();
    traceLog();
    if (!_releasedDraw.empty()) {
        fail(_releasedDraw);
        return false;
    }
    const std::string state = _rig->state();
    // Covers a boot that hangs before there is a transition to time.
    if ((state.empty() || state == "/") && _report.appMs - _startedAt > TRANSITION_LIMIT_MS) {
        fail("no state entered within 15 s of the start");
        return false;
    }
    if (!_isWatching || !_rig->navigator().isInTransition()) {
        _transitionSince = -1;
        return true;
    }
    if (_transitionSince < 0) {
        _transitionSince = _report.appMs;
    }
    // One transition may end and the next begin within a single frame, so that the navigator is
    // never seen at rest and _transitionSince keeps the older start. The later of the two marks is
    // used: with a start at 1000 ms, a finish at 9000 and the next still running at 17000, the
    // time is 8000, not 16000.
    if (_report.appMs - std::max(_transitionSince, _lastFinish) > TRANSITION_LIMIT_MS) {
        fail("the transition to " + state + " did not finish within 15 s");
        return false;
    }
    return true;
}

bool Monkey::frames(double ms) {
    // Time is rounded up to whole frames, so even a wait shorter than one frame runs one.
    for (double t = 0; t < ms; t += FRAME_MS) {
        if (!frame()) {
            return false;
        }
    }
    return true;
}

bool Monkey::event() {
    // The limits are cumulative and must stay ascending. Out of 100 rolls, 40 are free taps, 22
    // aimed taps, 12 drags, 8 throws, 6 BACK and 12 waits, before the actions that fall back on
    // another one.
    const int roll = integer(0, 99);
    if (roll < 40) {
        return tapAnywhere();
    }
    if (roll < 62) {
        return tapTarget();
    }
    if (roll < 74) {
        return dragOnCanvas();
    }
    if (roll < 82) {
        return throwList();
    }
    if (roll < 88) {
        return back();
    }
    return wait();
}

bool Monkey::tapAnywhere() {
    const double x = uniform(0, AppRig::WIDTH);
    const double y = uniform(0, AppRig::HEIGHT);
    trace("tap at " + std::to_string(int(x)) + ", " + std::to_string(int(y)));
    return tapAt(x, y);
}

bool Monkey::tapTarget() {
    // Collecting targets asks the navigator first, and there is none until the context is built.
    if (!_isWatching) {
        return tapAnywhere();
    }
    const auto targets = Targets(*_rig).collect();
    if (targets.empty()) {
        return tapAnywhere();
    }
    const auto& target = targets[std::size_t(integer(0, int(targets.size()) - 1))];
    trace("tap on " + target.name);
    return tapAt(target.point.x, target.point.y);
}

bool Monkey::dragOnCanvas() {
    // Nothing here checks that the canvas is on show; on other screens this is a stray drag across
    // the window.
    const double x0 = uniform(0.1, 0.8) * AppRig::WIDTH, y0 = uniform(0.1, 0.9) * AppRig::HEIGHT;
    const double x1 = uniform(0.1, 0.8) * AppRig::WIDTH, y1 = uniform(0.1, 0.9) * AppRig::HEIGHT;
    trace("drag from " + std::to_string(int(x0)) + ", " + std::to_string(int(y0)));
    return stroke(x0, y0, x1, y1, integer(4, 20));
}

// A fast drag of a few frames over one of the lists on show, along its scrolling direction.
bool Monkey::throwList() {
    // The flag is true for a list that scrolls sideways. Lists may be null or hidden when they are
    // added; both kinds are removed in one place below.
    std::vector<std::pair<std::shared_ptr<controls::ScrollContainer>, bool>> lists;
    if (auto drawer = viewOf<ToolsDrawer>(*_rig)) {
        if (drawer->topDrawer() != nullptr) {
            lists.emplace_back(drawer->topDrawer()->list(), false);
        }
        if (drawer->lowerDrawer() != nullptr) {
            lists.emplace_back(drawer->lowerDrawer()->activeScroller(), false);
        }
    }
    if (auto help = viewOf<HelpScreen>(*_rig)) {
        lists.emplace_back(help->pages(), true);
    }
    std::erase_if(lists, [](const auto& list) {
        return list.first == nullptr || !AppRig::isShown(*list.first);
    });
    if (lists.empty()) {
        return dragOnCanvas();
    }
    const auto& [list, isSideways] = lists[std::size_t(integer(0, int(lists.size()) - 1))];
    const auto from = AppRig::windowPointIn(*list, uniform(0.2, 0.8), uniform(0.2, 0.8));
    // The sign gives the direction, and the few steps give the speed: 400 over 2 steps moves 200
    // in each frame.
    const double distance = uniform(-500, 500);
    trace(std::string("throw on a ") + (isSideways ? "page list" : "drawer list"));
    return stroke(from.x, from.y, from.x + (isSideways ? distance : 0),
                  from.y + (isSideways ? 0 : distance), integer(2, 4));
}

// BACK on the intro or on home exits the app, and each start plays the splash and the intro
// again, which costs the most wall time of all: there it is pressed only now and then.
bool Monkey::back() {
    const std::string state = _rig->state();
    // BACK is 6 events in 100 and passes here once in 20, so on these two screens about 3 events
    // in 1000 press it.
    if ((state == "/bg/intro/" || state == "/bg/home_screen/") && integer(0, 19) != 0) {
        return tapAnywhere();
    }
    trace("BACK");
    _rig->key(SDLK_ESCAPE);
    // The key press does not go through frame(), where app time is counted, so its time is added
    // by hand. The checks for it are made in the frame that follows.
    _report.appMs += 2 * FRAME_MS;
    return frame();
}

bool Monkey::wait() {
    // One wait in twenty lasts 5 to 40 s, the others 1.5 s at most. The checks run after each
    // frame, so a transition that hangs is caught during the wait itself.
    const double ms = integer(0, 19) == 0 ? uniform(5000, 40000) : uniform(100, 1500);
    trace("wait " + std::to_string(int(ms)) + " ms");
    return frames(ms);
}

bool Monkey::tapAt(double x, double y) {
    _rig->press(x, y);
    if (!frames(FRAME_MS * integer(1, 4))) {
        return false;
    }
    _rig->release(x, y);
    // One more frame lets the app take the release before the next event begins.
    return frame();
}

bool Monkey::stroke(double x0, double y0, double x1, double y1, int steps) {
    _rig->press(x0, y0);
    if (!frame()) {
        return false;
    }
    // Counting starts at 1 because the press is already at the start point, and the last step
    // reaches the end point, so the release makes no jump: from 0 to 100 in 4 steps the finger
    // goes to 25, 50, 75 and 100.
    for (int i = 1; i <= steps; ++i) {
        _rig->move(x0 + (x1 - x0) * i / steps, y0 + (y1 - y0) * i / steps);
        if (!frame()) {
            return false;
        }
    }
    _rig->release(x1, y1);
    return frame();
}

void Monkey::fail(const std::string& why) {
    // The first failure is kept, since later ones may only follow from it.
    if (!_report.failure.empty()) {
        return;
    }
    _report.failure = why;
    _report.failedAt = _event;
    // The log lines can be had only from an app that is up and has its context; a failed start is
    // reported by its message alone.
    if (_isUp && _rig->app().contextOrNull() != nullptr) {
        _report.failure += _rig->lastLines();
    }
}

// While tracing, the app's log lines are printed as they come, between the events.
void Monkey::traceLog() {
    if (!isTracing() || _rig->app().contextOrNull() == nullptr) {
        return;
    }
    const auto& lines = _rig->logs().lines();
    // If the log has become shorter than the mark, the mark moves back to its end. Otherwise
    // nothing would be printed until the log had grown past the old mark.
    _numLinesTraced = std::min(_numLinesTraced, lines.size());
    for (; _numLinesTraced < lines.size(); ++_numLinesTraced) {
        const auto& line = lines[_numLinesTraced];
        std::printf("    %s %s\n", line.level.c_str(), line.message.c_str());
    }
    std::fflush(stdout);
}

bool Monkey::isTracing() const {
    // The event number is 0 during the first boot, so a traceFrom of 0 traces the boot too, while
    // 1 begins with the first event.
    return _options.traceFrom >= 0 && _event >= _options.traceFrom;
}

void Monkey::trace(const std::string& what) {
    if (isTracing()) {
        std::printf("monkey %ld: %s\n", _event, what.c_str());
        // Flushed at once, so that the line is out even if the event crashes the process.
        std::fflush(stdout);
    }
}

double Monkey::uniform(double from, double to) {
    return std::uniform_real_distribution<double>(from, to)(_random);
}

// Both ends can come up, unlike the upper end in uniform(), so a pick from a list has to stop at
// its size less 1.
int Monkey::integer(int from, int to) {
    return std::uniform_int_distribution<int>(from, to)(_random);
}

} // namespace app::testkit
