// Frames of the whole app at 1152 x 768, headless with the software renderer: one frame of the
// painting screen while a stroke is drawn, and one while a list of the tools drawer is thrown
// and glides. A frame is the main loop's: the events, the tool's update, the native overlay's
// dirty rectangles drawn and uploaded, the GPU tree drawn and the picture presented. Each
// figure is a ratio to one memcpy of a full layer of the painting benchmark, measured in the
// same process just before, so that the figures hold on a shared, noisy machine; every
// benchmark replays the same scripted input and checks a hash of the window's last picture.

#include "app/view/drawer/ToolsDrawer.h"
#include "app/view/drawer/lower/LowerDrawer.h"
#include "app/view/drawer/scrollers/ItemScroller.h"
#include "bench/frames/AppScene.h"
#include "bench/painting/StrokeScript.h"
#include "bench/support/Measure.h"
#include "framework/math/Rnd.h"
#include "platform/navigation/StateMap.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

using bench::checkPicture;
using bench::Clock;
using bench::median;
using bench::nanosSince;
using bench::peakMiB;

// The layer of the painting benchmark: the canvas area of a 1920 x 1440 stage at scale 1.
constexpr std::size_t LAYER_BYTES = std::size_t(1504) * 1444 * 4;

// One memcpy of a full layer, measured once a run.
double referenceNanos() {
    static const double reference = bench::measureLayerCopyNanos(LAYER_BYTES);
    return reference;
}

// The hashes of the pictures each benchmark leaves in the window, from a run checked by eye;
// 0 would mean "print it, check nothing" while a new benchmark is being set up.
const std::map<std::string, uint64_t> EXPECTED_HASHES = {
    {"BM_PaintingFrame", 13953308624284487535ull},
    {"BM_ListThrowFrame", 6362849294810783862ull},
};

// Each timed frame's time, and the share of the window it drew.
struct Timings {
    std::vector<double> frames;
    std::vector<double> drawnShares;

    void frame(bench::AppScene& scene) {
        const auto start = Clock::now();
        scene.frame();
        frames.push_back(nanosSince(start));
        drawnShares.push_back(scene.drawnShare());
    }
};

void report(benchmark::State& state, const char* name, const Timings& timed, uint64_t hash) {
    const std::vector<double>& frames = timed.frames;
    const double frame = median(frames);
    state.counters["drawn_share"] = median(timed.drawnShares);
    const auto [fastest, slowest] = std::minmax_element(frames.begin(), frames.end());
    state.counters["ratio"] = frame / referenceNanos();
    state.counters["frame_us"] = frame / 1000.0;
    state.counters["fastest_us"] = *fastest / 1000.0;
    state.counters["slowest_us"] = *slowest / 1000.0;
    state.counters["frames"] = double(frames.size());
    state.counters["ref_us"] = referenceNanos() / 1000.0;
    state.counters["peak_MiB"] = peakMiB();
    checkPicture(state, hash, EXPECTED_HASHES.at(name));
}

// The app walked to its painting screen, or the reason it did not get there.
std::unique_ptr<bench::AppScene> paintingScreen(benchmark::State& state) {
    // What the app draws at random (the brush's splashes, the motivation animation's delays)
    // repeats from the same seed, set before it first draws.
    framework::Rnd::seed(20261226);
    auto scene = std::make_unique<bench::AppScene>(MT_APP_FOLDER);
    std::string reached;
    if (!scene->walkToPainting(reached)) {
        state.SkipWithError(
            ("the painting screen did not come up; reached \"" + reached + "\"").c_str());
        return nullptr;
    }
    return scene;
}

constexpr int STROKE_UPDATES = 60; // two seconds at the software renderer's 30 frames a second

// A stroke of the selected brush: its press, a move a frame, its release; every frame of it
// timed. The end splash plays out untimed before the next.
void BM_PaintingFrame(benchmark::State& state) {
    auto scene = paintingScreen(state);
    if (!scene) {
        return;
    }
    const native::Rectangle canvas{250, 200, 1000, 850}; // design units, clear of the buttons
    Timings timed;
    uint32_t seed = 3000;
    for (auto _ : state) {
        bench::Stroke stroke = bench::zigZag(seed++, canvas, STROKE_UPDATES);
        for (native::Point& p : stroke.points) {
            p = bench::AppScene::toWindow(p);
        }
        scene->press(stroke.points.front());
        timed.frame(*scene);
        for (std::size_t i = 1; i < stroke.points.size(); ++i) {
            scene->move(stroke.points[i]);
            timed.frame(*scene);
        }
        scene->release(stroke.points.back());
        timed.frame(*scene);
        scene->run(1000);
    }
    report(state, "BM_PaintingFrame", timed, scene->pictureHash());
}

constexpr int THROW_MOVES = 5;
constexpr double THROW_STEP = 50; // window pixels a frame: 1500 px/s
constexpr double GLIDE_MS = 4000; // longer than any throw's glide and spring back

// The lower drawer opened on its active list (the brushes), then throws of the list, up and
// down in turn: a fast drag of a few frames, the release, and the glide until the list rests;
// every frame from the press to the rest timed.
void BM_ListThrowFrame(benchmark::State& state) {
    auto scene = paintingScreen(state);
    if (!scene) {
        return;
    }
    const auto drawer = scene->stateMap().viewOrNull<app::ToolsDrawer>()->lowerDrawer();
    drawer->open();
    // The opening waits a moment before it moves.
    const auto isOpen = [&] {
        return drawer->drawerX() == app::LowerDrawer::OPEN_X && !drawer->isMoving();
    };
    if (!scene->runUntil(isOpen, 3000)) {
        state.SkipWithError("the lower drawer did not open");
        return;
    }
    const auto list = drawer->activeScroller();
    // The middle of the list's window on its items (its bounds hold all of them).
    const native::Rectangle& shown = drawer->scrollerDimentions();
    const auto middle = list->localToGlobal({shown.width / 2, shown.height / 2});
    const native::Point from = bench::AppScene::toWindow({middle.x, middle.y});
    Timings timed;
    double direction = -1;
    for (auto _ : state) {
        native::Point at = from;
        scene->press(at);
        timed.frame(*scene);
        for (int i = 0; i < THROW_MOVES; ++i) {
            at.y += direction * THROW_STEP;
            scene->move(at);
            timed.frame(*scene);
        }
        scene->release(at);
        timed.frame(*scene);
        for (double t = 0; t < GLIDE_MS && list->isScrolling(); t += bench::AppScene::FRAME_MS) {
            timed.frame(*scene);
        }
        direction = -direction;
    }
    report(state, "BM_ListThrowFrame", timed, scene->pictureHash());
}

} // namespace

BENCHMARK(BM_PaintingFrame)->Iterations(20)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ListThrowFrame)->Iterations(20)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    // Headless unless the environment asks for a display.
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
