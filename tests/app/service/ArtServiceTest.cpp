/*
 * Runs an ArtService against real files in a scratch folder and checks what it announces, caches
 * and logs. A test writes or damages a file, calls load with an id and a URL, then steps the frame
 * signal by hand, as a first load is answered only on a later frame. Answers arrive through the
 * ArtLoaded signal, which the rig records in order. Failures show up as captured log lines and as
 * a missing answer, so most tests look at both the record and the log.
 */
#include "app/service/ArtService.h"

#include "tests/framework/LogCapture.h"
#include "tests/support/ScratchFolder.h"

#include "platform/image/ImageCodec.h"
#include "platform/native/Bitmap.h"
#include "platform/native/BitmapData.h"

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace app {
namespace {

// One announcement as it was delivered. The shared pointer lets a test compare images by identity,
// not just by their pixels.
struct Received {
    std::string id;
    std::shared_ptr<native::Bitmap> image;
};

// An art service on a manual frame signal, with a folder to put art files in and a record of
// every ArtLoaded.
struct ArtRig {
    // The listener captures this and is keyed by the rig's address, so a rig has to stay where it
    // was built.
    ArtRig() {
        onArtLoaded.add(signals::ListenerKey(this, 0),
                        [this](const std::string& id, std::shared_ptr<native::Bitmap> image) {
                            received.push_back({id, std::move(image)});
                        });
    }

    // A 4 x 3 opaque PNG of one colour.
    std::string writeArt(const std::string& name, uint32_t argb = 0xFF3366CC) {
        auto bitmap = native::BitmapData::create(4, 3, false, argb);
        const std::string path = folder.file(name);
        // EXPECT, not ASSERT: a fatal assertion returns without a value, which does not compile in
        // a function that returns a string.
        EXPECT_TRUE(image::writePngFile(*bitmap, path).isOk());
        return path;
    }

    // Steps frames until nothing is loading, at most a few.
    void runFrames() {
        // The bound turns a load that never finishes into a failed expectation instead of a hang.
        for (int i = 0; i < 8 && service.isLoading(); ++i) {
            frames.dispatch();
        }
    }

    ::testkit::ScratchFolder folder;
    framework::testkit::LogCapture logs;
    signals::Signal<> frames;
    ArtLoaded onArtLoaded;
    // Declared after the two signals it is built on, so it is constructed after them and destroyed
    // before them.
    ArtService service{onArtLoaded, frames};
    std::vector<Received> received;
};

TEST(ArtService, LoadsOnALaterFrameAndHandsOutASmoothedImage) {
    ArtRig rig;
    const std::string url = rig.writeArt("art1.png");

    rig.service.load("art_icon0001", url);
    // Nothing may be announced from inside load when the URL is new; the answer waits for a frame.
    EXPECT_TRUE(rig.received.empty());
    rig.runFrames();

    ASSERT_EQ(rig.received.size(), 1u);
    EXPECT_EQ(rig.received[0].id, "art_icon0001");
    const auto& image = rig.received[0].image;
    ASSERT_NE(image, nullptr);
    EXPECT_TRUE(image->smoothing());
    ASSERT_NE(image->bitmapData(), nullptr);
    EXPECT_FALSE(image->bitmapData()->isDisposed());
    EXPECT_EQ(image->bitmapData()->width(), 4);
    EXPECT_EQ(image->bitmapData()->getPixel32(1, 1), 0xFF3366CCu);
    // The cache holds the very object that was handed out, not a copy.
    EXPECT_EQ(rig.service.cachedOrNull(url), image);
}

TEST(ArtService, AnswersTheSameUrlAtOnceWithTheSameImage) {
    ArtRig rig;
    const std::string url = rig.writeArt("art1.png");
    rig.service.load("first", url);
    rig.runFrames();
    ASSERT_EQ(rig.received.size(), 1u);

    // Removing the file proves the second answer needs no second decode.
    std::filesystem::remove(url);
    // No frames are stepped after this call, so the answer must come from within load itself.
    rig.service.load("second", url);

    ASSERT_EQ(rig.received.size(), 2u);
    EXPECT_EQ(rig.received[1].id, "second");
    EXPECT_EQ(rig.received[1].image, rig.received[0].image);
    EXPECT_FALSE(rig.service.isLoading());
    EXPECT_FALSE(rig.received[1].image->bitmapData()->isDisposed());
}

// Each case gets a fresh rig, so the single expected log line belongs to that case alone. The
// second half reuses the same URL to show that a failure is not remembered.
TEST(ArtService, LogsAFailedLoadOnceCachesNothingAndTriesAgainNextTime) {
    struct Case {
        const char* what;
        std::string bytes; // empty: no file at all
    };
    // The corrupt case opens with the real eight-byte PNG signature, so it gets past a check of
    // the file type and fails later than plain text would.
    const std::vector<Case> cases = {
        {"missing", ""},
        {"corrupt", "\x89PNG\r\n\x1a\n not really a picture"},
        {"not an image", "hello"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ArtRig rig;
        const std::string url = rig.folder.file("bad.png");
        if (!c.bytes.empty()) {
            std::ofstream(url, std::ios::binary) << c.bytes;
        }

        rig.service.load("art_icon0002", url);
        rig.runFrames();

        EXPECT_FALSE(rig.service.isLoading());
        EXPECT_TRUE(rig.received.empty());
        EXPECT_EQ(rig.service.cachedOrNull(url), nullptr);
        ASSERT_EQ(rig.logs.lines().size(), 1u);
        EXPECT_EQ(rig.logs.lines()[0].level, "CRITICAL");
        EXPECT_EQ(rig.logs.lines()[0].message.rfind("Failed to load art: ", 0), 0u);

        // Once the file is good the same URL loads.
        rig.writeArt("bad.png");
        // writeArt has just written a good picture to the same path, since both names resolve to
        // bad.png in the rig's folder.
        rig.service.load("art_icon0002", url);
        rig.runFrames();
        EXPECT_EQ(rig.received.size(), 1u);
    }
}

TEST(ArtService, RefusesAnOversizedImageWithOneLine) {
    ArtRig rig;
    // A PNG header that claims 100000 x 100000 pixels: refused before any pixel memory.
    auto small = native::BitmapData::create(2, 2, false, 0xFF000000);
    auto png = image::encodePng(*small).value();
    // The loop below writes up to index 16 + 4 + 3 = 23, so at least 24 bytes are needed.
    ASSERT_GE(png.size(), 24u);
    for (int i = 0; i < 2; ++i) {
        const uint32_t side = 100000;
        for (int b = 0; b < 4; ++b) {
            // PNG stores width at bytes 16 to 19 and height at 20 to 23, high byte first. 100000
            // is 0x000186A0, so each field becomes 00 01 86 A0.
            png[16 + 4 * i + b] = static_cast<uint8_t>(side >> (8 * (3 - b)));
        }
    }
    const std::string url = rig.folder.file("huge.png");
    ASSERT_TRUE(image::writeFile(url, png).isOk());

    rig.service.load("art_huge", url);
    rig.runFrames();

    EXPECT_TRUE(rig.received.empty());
    EXPECT_EQ(rig.logs.count("CRITICAL"), 1);
    EXPECT_EQ(rig.logs.lines().size(), 1u);
}

TEST(ArtService, RunsTwoLoadsOfOneUrlAndKeepsTheLaterWithoutReleasingTheEarlier) {
    ArtRig rig;
    const std::string url = rig.writeArt("art1.png");
    rig.service.load("a", url);
    // No frame has run since the first call, so the cache is still empty and this starts a second
    // load of its own.
    rig.service.load("b", url);
    rig.runFrames();

    ASSERT_EQ(rig.received.size(), 2u);
    EXPECT_EQ(rig.received[0].id, "a");
    EXPECT_EQ(rig.received[1].id, "b");
    // The later result replaces the earlier one in the cache, so the two ids end up with separate
    // images.
    EXPECT_EQ(rig.service.cachedOrNull(url), rig.received[1].image);
    // Whoever was handed the first image may still show it.
    EXPECT_FALSE(rig.received[0].image->bitmapData()->isDisposed());
}

// Built without the rig because the service has to die before the signals do. The inner block ends
// its life while the load is still pending.
TEST(ArtService, DropsLoadsStillRunningWhenItGoes) {
    ::testkit::ScratchFolder folder;
    signals::Signal<> frames;
    ArtLoaded onArtLoaded;
    int received = 0;
    onArtLoaded.add(signals::ListenerKey(&received, 0),
                    [&](const std::string&, std::shared_ptr<native::Bitmap>) { ++received; });
    auto bitmap = native::BitmapData::create(2, 2, false, 0xFF000000);
    const std::string url = folder.file("a.png");
    ASSERT_TRUE(image::writePngFile(*bitmap, url).isOk());
    {
        ArtService service(onArtLoaded, frames);
        service.load("a", url);
    }
    // A listener left behind by the destroyed service would be called here, on an object that no
    // longer exists.
    frames.dispatch();
    EXPECT_EQ(received, 0);
    // Checks the cleanup directly: the service took its own listener off the frame signal.
    EXPECT_EQ(frames.numListeners(), 0u);
}

} // namespace
} // namespace app
