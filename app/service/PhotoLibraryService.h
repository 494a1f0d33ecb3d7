#pragma once
// Saves the finished picture for the save command: to the device's photo library, or, in the
// desktop test mode, as a JPEG file (quality 90) at the test save path. The boot configures it
// once with `init`; any number of saves follow. It takes over each picture it is handed and
// releases it when the save is done, whatever the outcome.
//
// A test save writes atomically (a temporary file renamed over the target), so a failed write
// leaves the earlier file whole. Every failed save is one critical line and a false result, never
// reported as saved; not an error line, which the tracker reports as a crash: the app goes on.

#include "platform/inject/Dependencies.h"

#include <memory>
#include <string>

namespace framework {
class IDevice;
} // namespace framework

namespace native {
class BitmapData;
} // namespace native

namespace runtime {
class File;
} // namespace runtime

namespace app {

class IPhotoLibrary;

class PhotoLibraryService {
public:
    static constexpr int JPEG_QUALITY = 90;
    static constexpr const char* TEST_FILE_NAME = "test.jpg";

    using Dependencies = inject::Deps<framework::IDevice, IPhotoLibrary>;

    // Both outlive the service.
    PhotoLibraryService(const framework::IDevice& device, IPhotoLibrary& library);

    // The boot's arguments: the test mode is on exactly on the application runtime on a
    // desktop, and the test file is "test.jpg" in the desktop folder.
    static bool isDesktopTestMode(const framework::IDevice& device);
    static runtime::File testSaveFile(const runtime::File& desktopFolder);

    // Stores the arguments; on a phone or tablet a requested test mode is refused (critical
    // line) and switched off. Outside the test mode, logs at critical what the device's photo
    // library cannot do.
    void init(bool desktopTestMode = false, std::string testBrowsePath = "",
              std::string testSavePath = "");

    // Saves and releases `picture`. True when the picture was written or the library took it.
    bool saveToPhotoLibrary(std::shared_ptr<native::BitmapData> picture);

    bool desktopTestMode() const { return _desktopTestMode; }
    const std::string& testBrowsePath() const { return _testBrowsePath; }
    const std::string& testSavePath() const { return _testSavePath; }

private:
    bool saveTestFile(const native::BitmapData& picture) const;
    bool addToLibrary(const native::BitmapData& picture);

    const framework::IDevice& _device;
    IPhotoLibrary& _library;
    bool _desktopTestMode = false;
    std::string _testBrowsePath;
    std::string _testSavePath;
    bool _isInitialised = false;
};

} // namespace app
