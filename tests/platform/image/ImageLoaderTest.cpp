/*
 * Runs ImageLoader against a frame signal that the tests dispatch by hand, one dispatch for one
 * frame. A test typically puts a file in the scratch folder, builds a loader on the signal, calls
 * load(), dispatches, and looks at what Reports has collected. The signal and the reports belong
 * to the fixture and the loader to the test body, so the loader is destroyed before them.
 */
#include "platform/image/ImageLoader.h"

#include "tests/support/ScratchFolder.h"

#include <gtest/gtest.h>

#include <vector>

namespace image {
namespace {

using ::testkit::ScratchFolder;

// Records what a loader reports.
struct Reports {
    // Shared ownership keeps a reported bitmap reachable after its loader is destroyed, which lets
    // a test look at what became of it.
    std::vector<std::shared_ptr<native::Bitmap>> completed;
    std::vector<std::string> errors;

    void listenTo(ImageLoader& loader) {
        loader.onComplete().add(
            signals::ListenerKey(this, 1),
            [this](std::shared_ptr<native::Bitmap> b) { completed.push_back(std::move(b)); });
        loader.onError().add(signals::ListenerKey(this, 2),
                             [this](const platform::Error& e) { errors.push_back(e.message()); });
    }
    size_t count() const { return completed.size() + errors.size(); }
};

class ImageLoaderTest : public ::testing::Test {
protected:
    std::string writePicture(const std::string& name) {
        auto picture = native::BitmapData::create(3, 2, false, 0xFF336699);
        // One odd pixel in the last corner shows up a picture that comes back flipped or with its
        // rows mixed up.
        picture->setPixel32(2, 1, 0xFFFF0000);
        const std::string path = dir.file(name);
        EXPECT_TRUE(writePngFile(*picture, path).isOk());
        return path;
    }

    ScratchFolder dir;
    signals::Signal<> frames;
    Reports reports;
};

TEST_F(ImageLoaderTest, ReportsTheImageOnTheFrameAfterLoad) {
    ImageLoader loader({writePicture("a.png"), {}}, frames, "art");
    reports.listenTo(loader);
    loader.load();
    EXPECT_TRUE(loader.isLoading());
    EXPECT_EQ(reports.count(), 0u);
    frames.dispatch();
    ASSERT_EQ(reports.completed.size(), 1u);
    const auto& bitmap = reports.completed[0];
    EXPECT_EQ(bitmap, loader.content());
    ASSERT_NE(bitmap->bitmapData(), nullptr);
    // The library's loader keeps a transparent copy of what it decoded.
    EXPECT_TRUE(bitmap->bitmapData()->transparent());
    EXPECT_EQ(bitmap->bitmapData()->getPixel32(0, 0), 0xFF336699u);
    EXPECT_EQ(bitmap->bitmapData()->getPixel32(2, 1), 0xFFFF0000u);
    EXPECT_FALSE(loader.isLoading());
    frames.dispatch();
    EXPECT_EQ(reports.count(), 1u);
    EXPECT_EQ(loader.id(), "art");
}

TEST_F(ImageLoaderTest, TriesAnUnreadableFileAgainOnLaterFrames) {
    const std::string path = dir.file("later.png");
    ImageLoader loader({path, {}}, frames);
    reports.listenTo(loader);
    loader.load();
    frames.dispatch(); // missing: first retry waits for the next frame
    EXPECT_EQ(reports.count(), 0u);
    // The file appears between two frames, so only a new attempt at reading can find it.
    writePicture("later.png");
    frames.dispatch();
    EXPECT_EQ(reports.completed.size(), 1u);
}

TEST_F(ImageLoaderTest, GivesUpAfterItsRetries) {
    ImageLoader loader({dir.file("missing.png"), {}}, frames);
    // Two retries make three attempts: the first two frames pass in silence, the third reports the
    // error, and a fourth adds nothing.
    loader.setMaxRetries(2);
    reports.listenTo(loader);
    loader.load();
    frames.dispatch();
    frames.dispatch();
    EXPECT_EQ(reports.count(), 0u);
    frames.dispatch();
    ASSERT_EQ(reports.errors.size(), 1u);
    EXPECT_NE(reports.errors[0].find("missing.png"), std::string::npos) << reports.errors[0];
    frames.dispatch();
    EXPECT_EQ(reports.count(), 1u);
}

TEST_F(ImageLoaderTest, FailsAtOnceOnAFileThatDoesNotDecode) {
    // The file is readable and has a whole PNG signature, so the fault is in its contents and
    // reading it again would not help; the error has to come on the first frame.
    const std::string path =
        dir.writeBytes("broken.png", {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n', 1, 2, 3});
    ImageLoader loader({path, {}}, frames);
    reports.listenTo(loader);
    loader.load();
    frames.dispatch();
    ASSERT_EQ(reports.errors.size(), 1u);
    EXPECT_NE(reports.errors[0].find("broken.png"), std::string::npos) << reports.errors[0];
    EXPECT_EQ(loader.content(), nullptr);
}

TEST_F(ImageLoaderTest, DestroyCancelsThePendingReportAndIsSafeTwice) {
    ImageLoader loader({writePicture("a.png"), {}}, frames);
    reports.listenTo(loader);
    loader.load();
    loader.load();
    loader.destroy();
    loader.destroy();
    frames.dispatch();
    EXPECT_EQ(reports.count(), 0u);
    // destroy() also has to take the loader off the frame signal, and a load() after it must not
    // put the loader back to work.
    EXPECT_EQ(frames.numListeners(), 0u);
    loader.load();
    frames.dispatch();
    EXPECT_EQ(reports.count(), 0u);
}

TEST_F(ImageLoaderTest, DestroyReleasesTheLoadersOwnBitmap) {
    ImageLoader loader({writePicture("a.png"), {}}, frames);
    reports.listenTo(loader);
    loader.load();
    frames.dispatch();
    ASSERT_EQ(reports.completed.size(), 1u);
    loader.destroy();
    // The Bitmap object lives on through the reports, but its pixels do not: whoever needs them
    // after destroy() must copy them before.
    EXPECT_TRUE(reports.completed[0]->bitmapData()->isDisposed());
    EXPECT_EQ(loader.content(), nullptr);
}

TEST_F(ImageLoaderTest, AListenerMayDeleteTheLoaderInsideItsReport) {
    auto loader = std::make_unique<ImageLoader>(ImageRequest{writePicture("a.png"), {}}, frames);
    std::shared_ptr<native::Bitmap> kept;
    loader->onComplete().add(signals::ListenerKey(this, 1), [&](std::shared_ptr<native::Bitmap> b) {
        kept = std::move(b);
        // The loader is deleted while its own signal is still dispatching, so it must not touch
        // its members once the listener returns.
        loader.reset();
    });
    loader->load();
    frames.dispatch();
    EXPECT_EQ(loader, nullptr);
    ASSERT_NE(kept, nullptr);
    EXPECT_EQ(kept->bitmapData()->width(), 3);
}

TEST_F(ImageLoaderTest, DeletingALoaderBeforeItsFrameCancelsIt) {
    auto loader = std::make_unique<ImageLoader>(ImageRequest{writePicture("a.png"), {}}, frames);
    loader->load();
    loader.reset();
    EXPECT_EQ(frames.numListeners(), 0u);
    // With the listener gone, this dispatch cannot reach the deleted loader.
    frames.dispatch();
}

} // namespace
} // namespace image
