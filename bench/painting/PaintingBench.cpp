// Painting at full resolution: the hot paths of a stroke, each as a ratio to one memcpy of a
// full layer measured in the same process just before, so that the figures hold on a shared,
// noisy machine. Every benchmark replays the same seeded strokes a fixed number of times and
// checks a hash of the picture it made, so a fast wrong result cannot pass.

#include "bench/painting/PaintingScene.h"
#include "bench/support/Measure.h"

#include "platform/native/StrokeRaster.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <map>
#include <string>
#include <vector>

namespace {

using bench::checkPicture;
using bench::Clock;
using bench::median;
using bench::nanosSince;
using bench::peakMiB;

// One memcpy of a full layer, measured once a run.
double referenceNanos() {
    static const double reference =
        bench::measureLayerCopyNanos(bench::PaintingScene::layerBytes());
    return reference;
}

// The hashes of the pictures each benchmark makes, from a run checked by eye; 0 would mean
// "print it, check nothing" while a new benchmark is being set up.
const std::map<std::string, uint64_t> EXPECTED_HASHES = {
    {"BM_BrushUpdate", 14578444282409500226ull},
    {"BM_MultiColourUpdate", 12829083029003810573ull},
    {"BM_EraserFlush", 3633549514426178114ull},
    {"BM_MergeAtCap", 4343946903234289308ull},
    {"BM_Snapshot025", 1218675103603826404ull},
    {"BM_StrokeStart", 10320037662319133090ull},
    {"BM_LongStrokePoints", 11909391940355809085ull},
};

// `reference` is the memcpy of a layer unless the benchmark has a reference of its own.
void report(benchmark::State& state, const char* name, const std::vector<double>& samples,
            double unitsPerSample, uint64_t hash, double reference = referenceNanos()) {
    const double op = median(samples) / unitsPerSample;
    state.counters["ratio"] = op / reference;
    state.counters["op_us"] = op / 1000.0;
    state.counters["ref_us"] = reference / 1000.0;
    state.counters["peak_MiB"] = peakMiB();
    checkPicture(state, hash, EXPECTED_HASHES.at(name));
}

constexpr int STROKE_UPDATES = 100;
constexpr int STROKES = 15;

bench::Stroke strokeNumber(const bench::PaintingScene& scene, int k) {
    return bench::zigZag(1000u + uint32_t(k), scene.canvas(), STROKE_UPDATES);
}

// A whole stroke of a line tool, with the overlay redrawn every frame; per update.
void replayStrokes(benchmark::State& state, const char* name,
                   sketchwell::ITool& (*pick)(bench::PaintingScene&)) {
    bench::PaintingScene scene;
    scene.surface->setTool(&pick(scene));
    scene.surface->setEnabled(true);
    std::vector<double> samples;
    int k = 0;
    for (auto _ : state) {
        const bench::Stroke stroke = strokeNumber(scene, k++);
        const auto start = Clock::now();
        scene.press(stroke.points.front());
        scene.renderer.render();
        for (size_t i = 1; i < stroke.points.size(); ++i) {
            scene.frame(stroke.points[i], true);
        }
        scene.release(stroke.points.back());
        scene.settle(true);
        samples.push_back(nanosSince(start));
    }
    report(state, name, samples, STROKE_UPDATES, scene.pictureHash());
}

void BM_BrushUpdate(benchmark::State& state) {
    replayStrokes(state, "BM_BrushUpdate",
                  [](bench::PaintingScene& s) -> sketchwell::ITool& { return s.brush; });
}

void BM_MultiColourUpdate(benchmark::State& state) {
    replayStrokes(state, "BM_MultiColourUpdate",
                  [](bench::PaintingScene& s) -> sketchwell::ITool& { return s.rainbow; });
}

// One flush of the eraser: ten updates of its tip, then the erase through every layer. Each
// stroke of 100 updates holds ten flushes.
void BM_EraserFlush(benchmark::State& state) {
    bench::PaintingScene scene;
    scene.surface->setTool(&scene.eraser);
    scene.surface->setEnabled(true);
    constexpr int FLUSHES_A_STROKE = STROKE_UPDATES / 10;
    std::vector<double> samples;
    bench::Stroke stroke;
    int flush = 0;
    for (auto _ : state) {
        const size_t first = size_t(flush % FLUSHES_A_STROKE) * 10 + 1;
        if (first == 1) {
            if (flush > 0) {
                scene.release(stroke.points.back());
            }
            stroke = bench::zigZag(2000u + uint32_t(flush), scene.canvas(), STROKE_UPDATES + 1);
            scene.press(stroke.points.front());
        }
        ++flush;
        const auto start = Clock::now();
        for (size_t i = first; i < first + 10; ++i) {
            scene.frame(stroke.points[i], false);
        }
        samples.push_back(nanosSince(start));
    }
    scene.release(stroke.points.back());
    report(state, "BM_EraserFlush", samples, 1, scene.pictureHash());
}

// The merge of the oldest created layer into the base layer at the cap, at a stroke's end.
void BM_MergeAtCap(benchmark::State& state) {
    bench::PaintingScene scene;
    scene.surface->setTool(&scene.pressTool);
    scene.surface->setEnabled(true);
    std::vector<double> samples;
    int band = 0;
    for (auto _ : state) {
        // Two created layers between strokes; the press makes the third, painted like the others.
        const auto& layers = scene.surface->createdLayers(0);
        if (layers.size() == size_t(bench::PaintingScene::CAP)) {
            scene.press({700, 700});
            scene.release({700, 700});
        }
        scene.press({700, 700});
        scene.paintBand(*scene.surface->createdLayers(0).back(), band++ % 3);
        const auto start = Clock::now();
        scene.release({700, 700});
        samples.push_back(nanosSince(start));
    }
    report(state, "BM_MergeAtCap", samples, 1, scene.pictureHash());
}

void BM_Snapshot025(benchmark::State& state) {
    bench::PaintingScene scene;
    std::vector<double> samples;
    uint64_t hash = 0;
    for (auto _ : state) {
        const auto start = Clock::now();
        auto snapshot = scene.surface->createSnapshot(0.25);
        samples.push_back(nanosSince(start));
        hash = bench::hashPixels(snapshot->pixels(), snapshot->width(), snapshot->height());
        snapshot->dispose();
    }
    report(state, "BM_Snapshot025", samples, 1, hash);
}

// A press: the stroke's start with its new layer and the brush's first update; the previous
// stroke's end has completed.
void BM_StrokeStart(benchmark::State& state) {
    bench::PaintingScene scene;
    scene.surface->setTool(&scene.brush);
    scene.surface->setEnabled(true);
    // Make room for the new layer, as every stroke's end does.
    scene.press({700, 700});
    scene.release({700, 700});
    scene.settle(false);
    std::vector<double> samples;
    int k = 0;
    for (auto _ : state) {
        const bench::Stroke stroke = strokeNumber(scene, k++);
        const auto start = Clock::now();
        scene.press(stroke.points.front());
        samples.push_back(nanosSince(start));
        state.PauseTiming();
        scene.release(stroke.points.front());
        scene.settle(false);
        state.ResumeTiming();
    }
    report(state, "BM_StrokeStart", samples, 1, scene.pictureHash());
}

// The points of one long drag handed to the stroke rasteriser: the cost of its last 100 points
// over that of its first 100 (the reference here), which stays near 1 while a point costs the
// same however many came before it. The stroke is painted once at the end, for the picture.
void BM_LongStrokePoints(benchmark::State& state) {
    constexpr std::size_t POINTS = 2000, TIMED = 100;
    const bench::Stroke drag = bench::zigZag(3000u, {0, 0, 1504, 1444}, int(POINTS));
    native::StrokeRaster raster;
    auto addPoints = [&](std::size_t from, std::size_t to) {
        const auto start = Clock::now();
        for (std::size_t i = from; i < to; ++i) {
            raster.lineTo(drag.points[i]);
        }
        return nanosSince(start);
    };
    std::vector<double> first, last;
    for (auto _ : state) {
        raster.beginPath(native::Matrix{}, 50);
        raster.moveTo(drag.points.front());
        first.push_back(addPoints(1, 1 + TIMED));
        addPoints(1 + TIMED, POINTS - TIMED);
        last.push_back(addPoints(POINTS - TIMED, POINTS));
    }
    std::vector<uint32_t> pixels(std::size_t(1504) * 1444, 0);
    raster.paintSolid({pixels.data(), 1504, 1444, 1504}, {0, 0, 1504, 1444}, 0xFF3366CCu);
    const uint64_t hash = bench::hashPixels(pixels.data(), 1504, 1444);
    report(state, "BM_LongStrokePoints", last, 1, hash, median(first));
}

} // namespace

BENCHMARK(BM_BrushUpdate)->Iterations(150)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MultiColourUpdate)->Iterations(STROKES)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EraserFlush)->Iterations(60)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MergeAtCap)->Iterations(30)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Snapshot025)->Iterations(30)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StrokeStart)->Iterations(30)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LongStrokePoints)->Iterations(200)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
