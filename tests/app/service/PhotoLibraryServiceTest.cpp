/*
 * Checks where PhotoLibraryService puts a picture: in a JPEG file in desktop test mode, or in the
 * photo library otherwise. A fake device decides which mode is allowed, a fake library records
 * what it is given, and a log capture tied to a recording tracker shows how failures are reported.
 * Tests call init to choose the mode and path, then save. In each save of a real picture the tests
 * also check that it is disposed afterwards, whether the save worked or not.
 */
#include "app/service/PhotoLibraryService.h"

#include "app/service/IPhotoLibrary.h"
#include "tests/framework/LogCapture.h"
#include "tests/support/ScratchFolder.h"

#include "framework/model/IDevice.h"
#include "framework/service/RecordingTracker.h"
#include "platform/image/ImageCodec.h"
#include "platform/native/BitmapData.h"
#include "platform/runtime/File.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace app {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::Not;

// Two flags drive the answers: a mobile device reports Android, any other reports Linux. The rest
// are fixed values.
class FakeDevice : public framework::IDevice {
public:
    FakeDevice(bool isRuntimeHost, bool isMobileDevice)
        : _isRuntime(isRuntimeHost), _isMobile(isMobileDevice) {}

    void init(const native::Stage&) override {}
    const std::string& language() const override { return _text; }
    const std::string& localeId() const override { return _text; }
    const std::vector<std::string>& preferredLanguages() const override { return _languages; }
    double screenDPI() const override { return 72; }
    double screenResolutionX() const override { return 1920; }
    double screenResolutionY() const override { return 1440; }
    double pixelAspectRatio() const override { return 1; }
    const std::string& manufacturer() const override { return _text; }
    bool isRuntime() const override { return _isRuntime; }
    bool isStandalone() const override { return false; }
    bool isBrowser() const override { return false; }
    bool isOther() const override { return false; }
    bool isMac() const override { return false; }
    bool isWin() const override { return false; }
    bool isLin() const override { return !_isMobile; }
    bool isIos() const override { return false; }
    bool isAndroid() const override { return _isMobile; }
    bool isMobile() const override { return _isMobile; }

private:
    // The text accessors return references, so the value has to live in a member.
    std::string _text = "en";
    std::vector<std::string> _languages{"en"};
    bool _isRuntime;
    bool _isMobile;
};

class FakeLibrary : public IPhotoLibrary {
public:
    bool supportsBrowseForImage() const override { return canBrowse; }
    bool supportsAddBitmapData() const override { return canAdd; }
    bool addBitmapData(const native::BitmapData& picture) override {
        // A clone is kept because the service disposes the picture after saving; the recorded
        // pixels must outlive that.
        added.push_back(picture.clone());
        return true;
    }

    bool canBrowse = true;
    bool canAdd = true;
    std::vector<std::shared_ptr<native::BitmapData>> added;
};

// White with a red block in columns 0 to 2, over the full default height of 4. At width 6 columns
// 3 to 5 stay white, at width 10 columns 3 to 9.
std::shared_ptr<native::BitmapData> picture(int width = 6, int height = 4) {
    auto bitmap = native::BitmapData::create(width, height, false, 0xFFFFFFFF);
    bitmap->fillRect({0, 0, 3, 4}, 0xFFFF0000);
    return bitmap;
}

// Member order matters: the log capture is built from the tracker, and the service from the device
// and the library, so each must come after what it uses.
struct PhotoRig {
    PhotoRig(bool isRuntimeHost = true, bool isMobileDevice = false)
        : device(isRuntimeHost, isMobileDevice) {}

    // A failed save is sent to the tracker, never as a crash: the app goes on.
    std::shared_ptr<framework::RecordingTracker> tracker =
        std::make_shared<framework::RecordingTracker>();
    framework::testkit::LogCapture logs{tracker};
    ::testkit::ScratchFolder folder;
    FakeDevice device;
    FakeLibrary library;
    PhotoLibraryService service{device, library};
};

// Of the flag pairs tried, only a runtime host that is not mobile qualifies; losing either
// condition rules the mode out.
TEST(PhotoLibraryService, ChoosesTheTestModeOnlyOnADesktopRuntime) {
    EXPECT_TRUE(PhotoLibraryService::isDesktopTestMode(FakeDevice(true, false)));
    EXPECT_FALSE(PhotoLibraryService::isDesktopTestMode(FakeDevice(true, true)));
    EXPECT_FALSE(PhotoLibraryService::isDesktopTestMode(FakeDevice(false, false)));
    EXPECT_EQ(PhotoLibraryService::testSaveFile(runtime::File("/home/kid/Desktop")).nativePath(),
              "/home/kid/Desktop/test.jpg");
}

TEST(PhotoLibraryService, WritesEverySaveAsAFullSizeJpegAndReleasesThePicture) {
    PhotoRig rig;
    const std::string path = rig.folder.file("test.jpg");
    // The path is already taken by a file that is not a picture, so the first save has to replace
    // it.
    std::ofstream(path) << "an older test save";
    rig.service.init(true, "", path);
    EXPECT_THAT(rig.logs.lines(), IsEmpty());

    // Two widths on one path: reading back 10 after 6 proves that the second save replaced the
    // first.
    for (int width : {6, 10}) {
        SCOPED_TRACE(width);
        auto saved = picture(width, 4);
        EXPECT_TRUE(rig.service.saveToPhotoLibrary(saved));
        EXPECT_TRUE(saved->isDisposed());

        const image::DecodeResult read = image::decodeImageFile(path);
        ASSERT_TRUE(read.isOk()) << read.error().message();
        EXPECT_EQ(read.value()->width(), width);
        EXPECT_EQ(read.value()->height(), 4);
        // JPEG is lossy: colours within a small tolerance.
        const uint32_t red = read.value()->getPixel32(1, 2);
        // The samples sit in column 1 and the last column, away from the red and white edge
        // between columns 2 and 3, where JPEG blurs colours most.
        const uint32_t white = read.value()->getPixel32(width - 1, 2);
        EXPECT_GT((red >> 16) & 0xFF, 230u);
        EXPECT_LT((red >> 8) & 0xFF, 25u);
        EXPECT_GT(white & 0xFF, 230u);
    }
    // In test mode the file takes the place of the library, which is not given a copy as well.
    EXPECT_TRUE(rig.library.added.empty());
    EXPECT_THAT(rig.logs.lines(), IsEmpty());
    // Nothing but the picture is left behind: the write went through a renamed temporary file.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(rig.folder.root()),
                            std::filesystem::directory_iterator()),
              1);
}

TEST(PhotoLibraryService, ReportsAnUnwritableTestPathWithOneLineAsAFailure) {
    PhotoRig rig;
    struct Case {
        const char* what;
        std::string path;
    };
    // A directory bearing the target's name makes the path exist while it cannot be written as a
    // file.
    std::filesystem::create_directories(rig.folder.root() / "a folder.jpg");
    const std::vector<Case> cases = {
        {"missing folder", rig.folder.file("missing/test.jpg")},
        {"a folder in the way", rig.folder.file("a folder.jpg")},
        {"no path", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // One rig serves all the cases, so the log is emptied to make the count of one hold per
        // case. The tracker's transcript is not cleared and gathers all three.
        rig.logs.clear();
        // Calling init again points the same service at the next path.
        rig.service.init(true, "", c.path);
        auto saved = picture();
        EXPECT_FALSE(rig.service.saveToPhotoLibrary(saved));
        EXPECT_TRUE(saved->isDisposed());
        ASSERT_EQ(rig.logs.lines().size(), 1u);
        EXPECT_EQ(rig.logs.lines()[0].level, "CRITICAL");
    }
    EXPECT_THAT(rig.tracker->transcript, Contains("exception non-fatal"));
    EXPECT_THAT(rig.tracker->transcript, Not(Contains("exception fatal")));
    // The failed save must not have removed or replaced the folder that was in its way.
    EXPECT_TRUE(std::filesystem::is_directory(rig.folder.root() / "a folder.jpg"));
}

TEST(PhotoLibraryService, RefusesTheTestModeOnAPhoneAndSavesToTheLibrary) {
    // A runtime host that is also mobile: test mode is asked for below, but the device does not
    // allow it.
    PhotoRig rig(true, true);
    const std::string path = rig.folder.file("test.jpg");
    rig.service.init(true, "", path);

    EXPECT_FALSE(rig.service.desktopTestMode());
    EXPECT_THAT(rig.logs.messages(),
                ElementsAre("Invalid configuration!!! Switching desktopTestMode off!!"));
    // The refusal is logged as critical, yet the service stays usable and the save below succeeds
    // through the library.
    EXPECT_EQ(rig.logs.count("CRITICAL"), 1);

    auto saved = picture();
    EXPECT_TRUE(rig.service.saveToPhotoLibrary(saved));
    EXPECT_TRUE(saved->isDisposed());
    ASSERT_EQ(rig.library.added.size(), 1u);
    // An exact colour match is fair here, as the library receives raw pixels and no JPEG step
    // comes between.
    EXPECT_EQ(rig.library.added[0]->getPixel32(0, 0), 0xFFFF0000u);
    EXPECT_FALSE(std::filesystem::exists(path));
}

// Each missing ability gets its own line at init, browsing first. A save then returns false, but
// still disposes the picture.
TEST(PhotoLibraryService, NamesWhatTheLibraryCannotDoAndSavesNothingWhenItTakesNothing) {
    PhotoRig rig(true, true);
    rig.library.canBrowse = false;
    rig.library.canAdd = false;
    rig.service.init();
    EXPECT_THAT(rig.logs.messages(),
                ElementsAre("Device doesn't support browsing for images from Photo Library.",
                            "Device doesn't support saving images to Photo Library."));
    EXPECT_EQ(rig.logs.count("CRITICAL"), 2);

    auto saved = picture();
    EXPECT_FALSE(rig.service.saveToPhotoLibrary(saved));
    EXPECT_TRUE(saved->isDisposed());
    EXPECT_TRUE(rig.library.added.empty());
}

// Three refusals in turn: no init yet, a null picture, and a picture already disposed. Each adds
// one critical line and one non-fatal tracker entry.
TEST(PhotoLibraryService, SavesNothingBeforeInitOrWithoutAPicture) {
    PhotoRig rig;
    auto saved = picture();
    EXPECT_FALSE(rig.service.saveToPhotoLibrary(saved));
    EXPECT_TRUE(saved->isDisposed());
    rig.service.init(true, "", rig.folder.file("test.jpg"));
    EXPECT_FALSE(rig.service.saveToPhotoLibrary(nullptr));
    // The first refused save disposed this picture, so it now stands for one whose pixels are
    // gone.
    EXPECT_FALSE(rig.service.saveToPhotoLibrary(saved));
    EXPECT_EQ(rig.logs.count("CRITICAL"), 3);
    EXPECT_EQ(rig.logs.lines().size(), 3u);
    EXPECT_THAT(rig.tracker->transcript,
                ElementsAre("exception non-fatal", "exception non-fatal", "exception non-fatal"));
    // The second init named a writable path, so a file here would mean that a refused save had
    // still written something.
    EXPECT_FALSE(std::filesystem::exists(rig.folder.file("test.jpg")));
}

} // namespace
} // namespace app
