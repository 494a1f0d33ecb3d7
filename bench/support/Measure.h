#pragma once
// What the benchmarks measure with: the time since a start, the median of samples (which one
// slow sample, another build on the machine, does not move), the peak memory of the run, and
// the reference every raster figure is a ratio to: one memcpy of a full canvas layer between two
// layer-sized buffers in the same process, so that a figure holds on a shared, noisy machine
// where absolute times do not.

#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace bench {

using Clock = std::chrono::steady_clock;

inline double nanosSince(Clock::time_point start) {
    return double(
        std::chrono::duration_cast<std::chrono::nanoseconds>(Clock::now() - start).count());
}

// The upper middle sample of an even count.
inline double median(std::vector<double> samples) {
    std::sort(samples.begin(), samples.end());
    return samples[samples.size() / 2];
}

// One memcpy of `layerBytes` between two buffers of that size: warmed, median of 31.
inline double measureLayerCopyNanos(std::size_t layerBytes) {
    std::vector<uint8_t> from(layerBytes, 7);
    std::vector<uint8_t> to(layerBytes, 0);
    for (int i = 0; i < 3; ++i) {
        std::memcpy(to.data(), from.data(), from.size());
    }
    std::vector<double> samples;
    for (int i = 0; i < 31; ++i) {
        const auto start = Clock::now();
        std::memcpy(to.data(), from.data(), from.size());
        benchmark::DoNotOptimize(to.data());
        benchmark::ClobberMemory();
        samples.push_back(nanosSince(start));
    }
    return median(samples);
}

// The maximum resident set of the process so far.
inline double peakMiB() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_maxrss) / 1024.0;
}

// Labels the figure with its picture's hash and fails the benchmark when the picture is not the
// one checked by eye (`expected`; 0 while a new benchmark is being set up checks nothing).
inline void checkPicture(benchmark::State& state, uint64_t hash, uint64_t expected) {
    state.SetLabel("picture " + std::to_string(hash));
    if (expected != 0 && expected != hash) {
        state.SkipWithError(("the picture changed: hash " + std::to_string(hash) + ", expected " +
                             std::to_string(expected))
                                .c_str());
    }
}

} // namespace bench
