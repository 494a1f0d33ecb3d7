/*
 * AssetTree writes the files and owns everything a load needs, while LoadRecorder listens to the
 * loader and keeps its reports in order of arrival. The device and the service are created only if
 * the headless window came up, and map() and loader() rely on them. A test therefore makes the
 * tree, runs ASSETS_REQUIRE_RENDERER, writes and maps its files, adds a recorder, and then loads
 * and ticks.
 */
#pragma once
// A small data tree in a temporary folder and the asset service over it: a headless software
// renderer, the silent sound system, a manual clock and a log capture. Tests write atlases,
// sounds and locale files into the tree, map groups and tick frames.

#include "framework/assets/AssetService.h"
#include "platform/gpu/RenderDevice.h"
#include "platform/image/ImageCodec.h"
#include "platform/runtime/File.h"
#include "platform/runtime/SoundSilentSystem.h"
#include "platform/tween/Clock.h"
#include "tests/framework/LogCapture.h"
#include "tests/platform/gpu/HeadlessWindow.h"
#include "tests/platform/runtime/SoundFixtures.h"
#include "tests/support/ScratchFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace assets::testkit {

struct Region {
    std::string name;
    // Written to the index as given, with no check against the page, so a test can place a region
    // outside it on purpose.
    int x, y, w, h;
};

class AssetTree {
public:
    AssetTree() : window(64, 64) {
        if (window.isReady()) {
            device = std::make_unique<gpu::RenderDevice>(window.renderer());
            service = std::make_unique<AssetService>(*device, sounds, clock);
        }
    }

    // The group map and the image writer take this full form, whereas the write helpers take paths
    // relative to the folder.
    std::string path(const std::string& relative) const {
        return runtime::File(folder.at(relative)).nativePath();
    }

    // "<base>.xml" with one page "<base>_0.png" of a solid colour holding the regions.
    void writeAtlas(const std::string& base, int width, int height,
                    const std::vector<Region>& regions, uint32_t argb = 0xFF00FF00) {
        // The index names its page without folders, since both lie side by side: "gfx/atlas/a"
        // gives "a_0.png".
        const std::string name = runtime::File(base).name();
        std::string xml = "<atlas><page file=\"" + name + "_0.png\">";
        for (const Region& r : regions) {
            // Names are not escaped, so they must not contain quotes or other XML markup.
            xml += "<region name=\"" + r.name + "\" x=\"" + std::to_string(r.x) + "\" y=\"" +
                   std::to_string(r.y) + "\" w=\"" + std::to_string(r.w) + "\" h=\"" +
                   std::to_string(r.h) + "\"/>";
        }
        folder.write(base + ".xml", xml + "</page></atlas>");
        writePng(base + "_0.png", width, height, argb);
    }
    void writePng(const std::string& relative, int width, int height, uint32_t argb) {
        // The image goes to disk through the codec and not through folder.write, so its parent
        // folder is created here first.
        folder.makeFolder(runtime::File(relative).parent().path().string());
        // A failed assertion leaves only this helper; the calling test is marked as failed but
        // runs on.
        ASSERT_TRUE(
            image::writePngFile(*gpu::testkit::solidBitmap(width, height, argb), path(relative))
                .isOk());
    }
    void writeWav(const std::string& relative) {
        const runtime::testkit::Bytes wav = runtime::testkit::makeWav(20);
        // Built from the byte range, because sound data contains zero bytes that would end a C
        // string early.
        folder.write(relative, std::string(wav.begin(), wav.end()));
    }
    void writeLocale(const std::string& relative, const std::string& entries) {
        // The entries go in as raw XML, which lets a test pass whole txt elements with CDATA.
        folder.write(relative,
                     "<?xml version=\"1.0\" encoding=\"utf-8\"?><locale>" + entries + "</locale>");
    }

    AssetGroupMap& map() { return service->map(); }
    AssetGroupLoader& loader() { return service->loader(); }

    // Ticks frames until nothing loads (at most `limit`); returns the frames ticked.
    int tickUntilIdle(int limit = 100) {
        int frames = 0;
        // The limit ends the wait for a load that never finishes, so the test fails on its own
        // checks and does not hang. With nothing loading no frame is ticked and the result is 0.
        while (loader().inProgress() && frames < limit) {
            clock.tick(16);
            ++frames;
        }
        return frames;
    }

    ::testkit::ScratchFolder folder;
    framework::testkit::LogCapture logs;
    gpu::testkit::HeadlessWindow window;
    runtime::SoundSilentSystem sounds;
    tween::Clock clock;
    std::unique_ptr<gpu::RenderDevice> device;
    // Declared last and so destroyed first, while the device, clock and sound system it was given
    // still exist.
    std::unique_ptr<AssetService> service;
};

// Records every report of a loader.
struct LoadRecorder {
    explicit LoadRecorder(AssetGroupLoader& loader) : _loader(loader) {
        // The recorder's address and a number form the key, so several recorders can listen to one
        // loader and each removes only its own listeners.
        loader.onProgress().add(signals::ListenerKey(this, 1),
                                [this](const std::string& id, double f) {
                                    progress.push_back({id, f});
                                });
        loader.onComplete().add(signals::ListenerKey(this, 2),
                                [this](const std::string& id, const std::vector<std::string>&) {
                                    completions.push_back(id);
                                });
    }
    ~LoadRecorder() {
        // The listeners hold this object's address, so they must be gone before it is; the loader
        // has to be alive at this point.
        _loader.onProgress().remove(signals::ListenerKey(this, 1));
        _loader.onComplete().remove(signals::ListenerKey(this, 2));
    }
    // A copy would have no listeners of its own, and its destructor would use keys that were never
    // added.
    LoadRecorder(const LoadRecorder&) = delete;
    LoadRecorder& operator=(const LoadRecorder&) = delete;

    std::vector<double> fractionsOf(const std::string& loadId) const {
        std::vector<double> out;
        for (const auto& [id, f] : progress) {
            if (id == loadId) {
                out.push_back(f);
            }
        }
        return out;
    }
    int completionsOf(const std::string& loadId) const {
        return int(std::count(completions.begin(), completions.end(), loadId));
    }

    std::vector<std::pair<std::string, double>> progress;
    std::vector<std::string> completions;

private:
    AssetGroupLoader& _loader;
};

// GTEST_SKIP returns from the function it stands in, so this belongs directly in the test body;
// inside a helper the test would carry on without a service.
#define ASSETS_REQUIRE_RENDERER(tree)                                                              \
    if (!(tree).window.isReady()) {                                                                \
        GTEST_SKIP() << "no software renderer: " << (tree).window.error();                         \
    }

} // namespace assets::testkit
