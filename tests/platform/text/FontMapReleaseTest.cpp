// Pango matches fonts on threads of its own, and each holds the font map until it is done with
// the map's tables. Here fontconfig's sort, which Pango calls on such a thread, is taken over and
// held back while the engine and everything it laid out go, as on a loaded machine, and the
// engine's calls that shut the map down and take its configuration away are watched: the map
// must not be shut down under the thread that still holds it, and must be once it lets go.
//
// A binary of its own: taking over a library call this way changes it for the whole process.

#include "platform/text/TextEngine.h"

#include <dlfcn.h>
#include <fontconfig/fontconfig.h>
#include <gtest/gtest.h>
#include <pango/pangofc-fontmap.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace {

using namespace std::chrono_literals;

constexpr auto PATIENCE = 10s;

// What the stand-ins share with the test. Only threads other than the test's are held, so a
// sort on the test's own thread could never wait for itself.
struct Gate {
    std::mutex mutex;
    std::condition_variable changed;
    std::thread::id testThread;
    bool holding = false;
    int held = 0;           // sorting threads waiting at the gate or sorting behind it
    int shutdownsBegun = 0; // font maps the engine began to shut down
    int heldAtShutdown = 0; // held threads when the first of them began
    int released = 0;       // font maps given no configuration: the engine's last step
};

Gate& gate() {
    static Gate g;
    return g;
}

template <typename Function> Function* next(const char* name) {
    return reinterpret_cast<Function*>(dlsym(RTLD_NEXT, name));
}

template <typename Done> bool waitFor(Done done) {
    std::unique_lock lock(gate().mutex);
    return gate().changed.wait_for(lock, PATIENCE, done);
}

} // namespace

extern "C" FcFontSet* FcFontSetSort(FcConfig* config, FcFontSet** sets, int nsets,
                                    FcPattern* pattern, FcBool trim, FcCharSet** coverage,
                                    FcResult* result) {
    static auto* const sort = next<decltype(FcFontSetSort)>("FcFontSetSort");
    Gate& g = gate();
    std::unique_lock lock(g.mutex);
    const bool held = g.holding && std::this_thread::get_id() != g.testThread;
    if (held) {
        ++g.held;
        g.changed.notify_all();
        g.changed.wait_for(lock, PATIENCE, [&] { return !g.holding; });
    }
    lock.unlock();
    FcFontSet* sorted = sort(config, sets, nsets, pattern, trim, coverage, result);
    if (held) {
        lock.lock();
        --g.held;
        g.changed.notify_all();
    }
    return sorted;
}

extern "C" void pango_fc_font_map_shutdown(PangoFcFontMap* fontMap) {
    static auto* const shutdown =
        next<decltype(pango_fc_font_map_shutdown)>("pango_fc_font_map_shutdown");
    {
        Gate& g = gate();
        const std::lock_guard lock(g.mutex);
        if (g.shutdownsBegun++ == 0) {
            g.heldAtShutdown = g.held;
        }
        g.changed.notify_all();
    }
    shutdown(fontMap);
}

extern "C" void pango_fc_font_map_set_config(PangoFcFontMap* fontMap, FcConfig* config) {
    static auto* const setConfig =
        next<decltype(pango_fc_font_map_set_config)>("pango_fc_font_map_set_config");
    setConfig(fontMap, config);
    if (config == nullptr) {
        const std::lock_guard lock(gate().mutex);
        ++gate().released;
        gate().changed.notify_all();
    }
}

namespace text {
namespace {

TEST(FontMapRelease, WaitsForPangosMatchingThreadsToLetGo) {
    Gate& g = gate();
    {
        const TextEngineResult made = TextEngine::create(MT_TEXT_FONTS_DIR);
        ASSERT_TRUE(made.isOk()) << made.error().message();
        {
            const std::lock_guard lock(g.mutex);
            g.testThread = std::this_thread::get_id();
            g.holding = true;
        }
        const TextLayout laid = made.value().layoutText("Held back", TextFormat{});
        EXPECT_GT(laid.width(), 0);
        ASSERT_TRUE(waitFor([&] { return g.held > 0; }))
            << "no font sort reached the gate: Pango sorts no longer on a thread of its own";
    }
    {
        const std::lock_guard lock(g.mutex);
        EXPECT_EQ(g.shutdownsBegun, 0) << "the font map was shut down under a thread that holds it";
        g.holding = false;
        g.changed.notify_all();
    }
    ASSERT_TRUE(waitFor([&] { return g.released > 0; }))
        << "the font map was never shut down once its last holder let go";
    const std::lock_guard lock(g.mutex);
    EXPECT_EQ(g.heldAtShutdown, 0);
}

} // namespace
} // namespace text
