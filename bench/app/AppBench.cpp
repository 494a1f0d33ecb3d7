// The whole app's start-up time and peak memory, each run a fresh process: the bench re-executes
// itself as a child, and each child reports one figure on its standard output.
//
//   app_bench            runs the children and prints the figures
//   app_bench --startup  one start on the real clock: milliseconds from the process's start to the
//                        splash state (boot complete, the navigator at "/bg/splash/")
//   app_bench --memory   boot, home, painting with a stroke of every tool, done and save, on a
//                        fixed frame time: the resident set after each step and the peak

#include "bench/app/BenchApp.h"
#include "tests/app/shell/AppSteps.h"

#include "app/model/ToolsModel.h"
#include "app/model/content/InteractiveModel.h"
#include "app/model/content/StickerModel.h"
#include "app/model/ids/ToolId.h"
#include "app/view/components/SimpleButton.h"
#include "app/view/done/menu/DoneSideMenu.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fcntl.h>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

using app::testkit::DONE;
using app::testkit::MAIN;
using app::testkit::SPLASH;
using app::testkit::viewOf;

// The longest a step of the walk may take, on the clock.
constexpr double WAIT_MS = 30000;
constexpr int STARTUP_RUNS = 15;
constexpr int MEMORY_RUNS = 3;

// Milliseconds since this process was started, by the kernel's record of its start (clock ticks
// since boot) against the boot-time clock.
double msSinceProcessStart() {
    std::ifstream stat("/proc/self/stat");
    std::string text;
    std::getline(stat, text);
    // The fields after the command's name, which may hold blanks, begin with the state (3rd).
    std::istringstream fields(text.substr(text.rfind(')') + 2));
    std::string field;
    for (int index = 3; index < 22 && fields >> field; ++index) {
    }
    unsigned long long startTicks = 0;
    fields >> startTicks;
    timespec now{};
    clock_gettime(CLOCK_BOOTTIME, &now);
    const double nowMs = double(now.tv_sec) * 1000.0 + double(now.tv_nsec) / 1e6;
    return nowMs - double(startTicks) * 1000.0 / double(sysconf(_SC_CLK_TCK));
}

// A "Vm..." figure of /proc/self/status in MiB.
double statusMiB(const std::string& key) {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.starts_with(key + ":")) {
            return std::stod(line.substr(key.size() + 1)) / 1024.0;
        }
    }
    return 0;
}

int childStartup() {
    bench::BenchApp app;
    if (!app.start()) {
        return 1;
    }
    double splashMs = -1;
    app.onFrame([&] {
        if (splashMs < 0 && app.state() == SPLASH && !app.navigator().isInTransition()) {
            splashMs = msSinceProcessStart();
            app.application().exit();
        }
    });
    app.runPaced();
    std::printf("%.1f\n", splashMs);
    return splashMs < 0 ? 1 : 0;
}

void report(const char* step) {
    std::printf("%s %.1f %.1f\n", step, statusMiB("VmRSS"), statusMiB("VmHWM"));
    std::fflush(stdout);
}

// A stroke across the canvas, a band lower for each tool.
void stroke(bench::BenchApp& app, int band) {
    const double y = 250 + 70 * (band % 12);
    app.drag(bench::BenchApp::windowX(250), bench::BenchApp::windowY(y),
             bench::BenchApp::windowX(1500), bench::BenchApp::windowY(y + 120), 24);
    app.run(1500);
}

void paintWithEveryTool(bench::BenchApp& app) {
    int band = 0;
    auto& tools = app.get<app::ToolsModel>();
    for (const std::string_view id : {app::ToolId::BRUSH, app::ToolId::MULTI_COLOUR_BRUSH,
                                      app::ToolId::BUCKET, app::ToolId::ERASER}) {
        tools.setTool(id);
        stroke(app, band++);
    }
    auto& interactives = app.get<app::InteractiveModel>();
    for (const std::string& id : interactives.mossaIds()) {
        interactives.select(id);
        app.run(500);
        stroke(app, band++);
    }
    if (!interactives.animatedMossaIds().empty()) {
        interactives.select(interactives.animatedMossaIds().front());
        app.run(500);
        stroke(app, band++);
    }
    auto& stickers = app.get<app::StickerModel>();
    if (!stickers.mossaIds().empty()) {
        stickers.select(stickers.mossaIds().front());
        app.run(1000);
        stroke(app, band++);
    }
}

int childMemory() {
    bench::BenchApp app;
    report("process");
    if (!app.start()) {
        return 1;
    }
    if (!app.runUntilState(SPLASH, WAIT_MS)) {
        std::fprintf(stderr, "app_bench: no splash\n");
        return 1;
    }
    report("splash");
    if (!app::testkit::reachHome(app)) {
        std::fprintf(stderr, "app_bench: no home\n");
        return 1;
    }
    report("home");
    app.tapCentreOf(*viewOf<app::HomeScreen>(app)->mossaBtn());
    if (!app.runUntilState(MAIN, WAIT_MS)) {
        std::fprintf(stderr, "app_bench: no painting\n");
        return 1;
    }
    app.run(6000);
    report("painting");
    paintWithEveryTool(app);
    report("strokes");
    app::testkit::tapDone(app);
    if (!app.runUntilState(DONE, WAIT_MS)) {
        std::fprintf(stderr, "app_bench: no done screen\n");
        return 1;
    }
    app.run(4000);
    report("done");
    app.tapCentreOf(*viewOf<app::DoneSideMenu>(app)->saveBtn());
    if (!app.runUntil([&] { return std::filesystem::exists(app.desktopPicture()); }, 10000)) {
        std::fprintf(stderr, "app_bench: nothing saved\n");
        return 1;
    }
    app.run(2000);
    report("saved");
    return 0;
}

// Runs this program again with the argument; its standard output, or nothing when it failed.
std::string runChild(const char* argument) {
    int pipeEnds[2];
    if (::pipe(pipeEnds) != 0) {
        return {};
    }
    const pid_t child = ::fork();
    if (child == 0) {
        // The app's log would bury the figures; a failed run says how to see it.
        const int quiet = ::open("/dev/null", O_WRONLY);
        ::dup2(quiet, STDERR_FILENO);
        ::dup2(pipeEnds[1], STDOUT_FILENO);
        ::close(pipeEnds[0]);
        ::close(pipeEnds[1]);
        ::execl("/proc/self/exe", "app_bench", argument, static_cast<char*>(nullptr));
        ::_exit(127);
    }
    ::close(pipeEnds[1]);
    std::string output;
    char buffer[4096];
    for (ssize_t n; (n = ::read(pipeEnds[0], buffer, sizeof buffer)) > 0;) {
        output.append(buffer, std::size_t(n));
    }
    ::close(pipeEnds[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? output : std::string();
}

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 == 1 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

bool benchStartup() {
    std::vector<double> times;
    for (int run = 0; run < STARTUP_RUNS; ++run) {
        const std::string output = runChild("--startup");
        if (output.empty()) {
            std::fprintf(stderr,
                         "app_bench: start-up run %d failed (app_bench --startup shows why)\n",
                         run + 1);
            return false;
        }
        times.push_back(std::stod(output));
    }
    std::printf("start-up to the splash, %d runs: median %.0f ms (%.0f - %.0f), goal <= 1000 ms\n",
                STARTUP_RUNS, median(times), *std::min_element(times.begin(), times.end()),
                *std::max_element(times.begin(), times.end()));
    return true;
}

bool benchMemory() {
    std::vector<double> peaks;
    std::string steps;
    for (int run = 0; run < MEMORY_RUNS; ++run) {
        const std::string output = runChild("--memory");
        if (output.empty()) {
            std::fprintf(stderr, "app_bench: memory run %d failed (app_bench --memory shows why)\n",
                         run + 1);
            return false;
        }
        std::istringstream lines(output);
        std::string step;
        double rss = 0;
        double peak = 0;
        while (lines >> step >> rss >> peak) {
        }
        peaks.push_back(peak);
        steps = output;
    }
    std::printf("resident set after each step (MiB: now, peak so far), last run:\n");
    std::istringstream lines(steps);
    std::string step;
    double rss = 0;
    double peak = 0;
    while (lines >> step >> rss >> peak) {
        std::printf("  %-9s %6.1f %6.1f\n", step.c_str(), rss, peak);
    }
    std::printf("peak memory (VmHWM), %d runs: median %.1f MiB, goal <= 100 MB\n", MEMORY_RUNS,
                median(peaks));
    return true;
}

} // namespace

int main(int argc, char** argv) {
    const std::string mode = argc > 1 ? argv[1] : "";
    if (mode == "--startup") {
        return childStartup();
    }
    if (mode == "--memory") {
        return childMemory();
    }
    // Headless, as the tests run the app; the children inherit it.
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    return benchStartup() && benchMemory() ? 0 : 1;
}
