/*
 * Saves a painting through the real command and photo library service, then judges the outcome
 * from four sides: the command's return value, the result signal, the tracker and the log. In test
 * mode the service writes to a given path, so the first test can decode the JPEG and look at its
 * pixels. The second test drives the two ways to fail and expects both to end in false with one
 * critical line.
 */
#include "app/controller/req/SaveCurrentImage.h"

#include "app/service/IPhotoLibrary.h"
#include "app/service/PhotoLibraryService.h"
#include "app/signals/service/SaveCurrentImageResult.h"
#include "tests/app/model/canvas/CanvasRig.h"
#include "tests/framework/LogCapture.h"
#include "tests/support/ScratchFolder.h"

#include "framework/basis/Device.h"
#include "framework/service/RecordingTracker.h"
#include "platform/image/ImageCodec.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace app {
namespace {

using ::testing::ElementsAre;

TEST(SaveCurrentImage, CountsTheSaveAndWritesTheOpaquePictureWithItsLogo) {
    framework::testkit::LogCapture logs;
    ::testkit::ScratchFolder folder;
    testkit::CanvasRig rig(800, 600);
    // The painting: a blue square at the top left, transparent elsewhere.
    rig.model.registerCanvasSnapshotFactory([](double scale) {
        // Colour 0 with an alpha channel gives fully transparent black. Were the alpha just
        // dropped on the way to the JPEG, the empty parts would come out black, which the corner
        // check below would catch.
        auto painting = native::BitmapData::create(static_cast<int>(384 * scale),
                                                   static_cast<int>(604 * scale), true, 0);
        painting->fillRect({0, 0, 40, 40}, 0xFF0000FF);
        return painting;
    });
    framework::Device device; // never initialised: not on a phone
    NoPhotoLibrary library;
    PhotoLibraryService photoLibrary(device, library);
    const std::string path = folder.file("test.jpg");
    photoLibrary.init(true, "", path);
    framework::RecordingTracker tracker;
    SaveCurrentImageResult result;
    std::vector<bool> results;
    // The listener is added before the command runs, because the result is dispatched during
    // execute().
    result.add(signals::ListenerKey(&results, 0),
               [&](bool isSaved) { results.push_back(isSaved); });

    EXPECT_TRUE(SaveCurrentImage(tracker, rig.model, photoLibrary, result).execute());
    EXPECT_THAT(results, ElementsAre(true));

    EXPECT_THAT(tracker.transcript, ElementsAre("event DRAWING SAVE - 0"));
    // JPEG is lossy, so the colours below are compared with limits and not with exact values.
    const image::DecodeResult saved = image::decodeImageFile(path);
    ASSERT_TRUE(saved.isOk()) << saved.error().message();
    EXPECT_EQ(saved.value()->width(), 384);
    EXPECT_EQ(saved.value()->height(), 604);
    // The last pixel of a 384 x 604 picture, far from both the square and its blurred edge.
    const uint32_t corner = saved.value()->getPixel32(383, 603);
    EXPECT_GT(corner & 0xFF, 240u); // white where nothing lies, not black
    EXPECT_GT((corner >> 16) & 0xFF, 240u);
    // The middle of the 40 x 40 square, far enough in that the compression of its edges doesn't
    // reach it.
    const uint32_t painted = saved.value()->getPixel32(20, 20);
    EXPECT_GT(painted & 0xFF, 200u);
    EXPECT_LT((painted >> 16) & 0xFF, 40u);
    // Something of the logo lies in its box, nothing of it to the left of it.
    const native::IntRect marked =
        saved.value()->getColorBoundsRect({48, 48, 336, 556}, 0x00C0C0C0, 0x00C0C0C0, false);
    // With the last argument false the search bounds the pixels that don't match, here those with
    // a channel below 0xC0: 0xF0 masked gives 0xC0 and passes as white, 0x80 gives 0x80 and counts
    // as a mark. The box starts at 48, clear of the blue square that ends at 40, and runs to the
    // right and bottom edges (48 + 336 = 384, 48 + 556 = 604).
    EXPECT_FALSE(marked.isEmpty());
    EXPECT_GE(marked.x, 76);
    EXPECT_GE(marked.y, 76);
    EXPECT_EQ(logs.count("CRITICAL"), 0);
}

TEST(SaveCurrentImage, PassesAFailureOnWithOneLineSayingWhy) {
    struct Case {
        const char* name;
        bool isTestMode;
        const char* path;
        const char* line;
    };
    // Outside test mode the save goes to the photo library, which this device doesn't have. In
    // test mode it goes to the path, whose folder doesn't exist.
    for (const Case& c :
         {Case{"no photo library", false, "", "the device has no photo library"},
          Case{"unwritable path", true, "/nonexistent-folder/for/sure/test.jpg", "Cannot save"}}) {
        SCOPED_TRACE(c.name);
        framework::testkit::LogCapture logs;
        testkit::CanvasRig rig(800, 600);
        framework::Device device;
        NoPhotoLibrary library;
        PhotoLibraryService photoLibrary(device, library);
        photoLibrary.init(c.isTestMode, "", c.path);
        // Drops whatever init() may have logged, so that the count below covers the save alone.
        logs.clear();
        framework::RecordingTracker tracker;
        SaveCurrentImageResult result;
        std::vector<bool> results;
        result.add(signals::ListenerKey(&results, 0),
                   [&](bool isSaved) { results.push_back(isSaved); });

        EXPECT_FALSE(SaveCurrentImage(tracker, rig.model, photoLibrary, result).execute());

        EXPECT_THAT(results, ElementsAre(false));
        // Asserted and not just expected: back() on an empty list of messages would be undefined.
        ASSERT_EQ(logs.count("CRITICAL"), 1);
        EXPECT_NE(logs.messages().back().find(c.line), std::string::npos);
    }
}

} // namespace
} // namespace app
