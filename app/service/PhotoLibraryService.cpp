/*
 * Saves a picture either to the device's photo library or, in desktop test mode, as a JPEG file at
 * a configured path. `init` has to run first, because it settles which of the two applies; until
 * then `saveToPhotoLibrary` refuses. A failed save is logged at critical and returned as false.
 */
#include "app/service/PhotoLibraryService.h"

#include "app/service/IPhotoLibrary.h"
#include "framework/basis/Log.h"
#include "framework/model/IDevice.h"
#include "platform/image/ImageCodec.h"
#include "platform/native/BitmapData.h"
#include "platform/runtime/File.h"

#include <utility>

namespace app {

PhotoLibraryService::PhotoLibraryService(const framework::IDevice& device, IPhotoLibrary& library)
    : _device(device), _library(library) {}

bool PhotoLibraryService::isDesktopTestMode(const framework::IDevice& device) {
    return device.isRuntime() && !device.isMobile();
}

runtime::File PhotoLibraryService::testSaveFile(const runtime::File& desktopFolder) {
    return desktopFolder.resolve(TEST_FILE_NAME);
}

void PhotoLibraryService::init(bool desktopTestMode, std::string testBrowsePath,
                               std::string testSavePath) {
    _desktopTestMode = desktopTestMode;
    _testBrowsePath = std::move(testBrowsePath);
    _testSavePath = std::move(testSavePath);
    _isInitialised = true;
    // Test mode never holds on a mobile device: passing true there resets the flag and goes on to
    // the library checks below, so later saves go to the library and ignore the test path.
    if (_desktopTestMode && _device.isMobile()) {
        framework::log().critical("Invalid configuration!!! Switching desktopTestMode off!!");
        _desktopTestMode = false;
    }
    if (_desktopTestMode) {
        return;
    }
    // These two checks only log. The service still counts as initialised, and `addToLibrary` asks
    // again at each save.
    if (!_library.supportsBrowseForImage()) {
        framework::log().critical("Device doesn't support browsing for images from Photo Library.");
    }
    if (!_library.supportsAddBitmapData()) {
        framework::log().critical("Device doesn't support saving images to Photo Library.");
    }
}

bool PhotoLibraryService::saveToPhotoLibrary(std::shared_ptr<native::BitmapData> picture) {
    if (picture == nullptr || picture->isDisposed()) {
        framework::log().critical("Cannot save the picture: there is none");
        return false;
    }
    bool isSaved = false;
    if (!_isInitialised) {
        framework::log().critical("Cannot save the picture: the photo library is not set up");
    } else if (_desktopTestMode) {
        isSaved = saveTestFile(*picture);
    } else {
        isSaved = addToLibrary(*picture);
    }
    // Reached after a refused or failed save too, so a caller that gets false cannot retry with
    // the same picture, and other holders of the pointer find it disposed. It must stay after both
    // branches, which read the pixels.
    picture->dispose();
    return isSaved;
}

bool PhotoLibraryService::saveTestFile(const native::BitmapData& picture) const {
    if (_testSavePath.empty()) {
        framework::log().critical("Cannot save the picture: no test save path");
        return false;
    }
    // Encoding ends before the file is touched, so a failed encode leaves an earlier file at that
    // path as it was.
    const image::EncodeResult encoded = image::encodeJpeg(picture, JPEG_QUALITY);
    if (!encoded.isOk()) {
        framework::log().critical("Cannot save the picture to " + _testSavePath + ": " +
                                  encoded.error().message());
        return false;
    }
    const platform::Status written =
        runtime::writeFileAtomically(runtime::File(_testSavePath), encoded.value());
    if (!written.isOk()) {
        framework::log().critical("Cannot save the picture: " + written.error().message());
        return false;
    }
    return true;
}

bool PhotoLibraryService::addToLibrary(const native::BitmapData& picture) {
    if (!_library.supportsAddBitmapData()) {
        framework::log().critical("Cannot save the picture: the device has no photo library");
        return false;
    }
    if (!_library.addBitmapData(picture)) {
        framework::log().critical("Cannot save the picture: the photo library refused it");
        return false;
    }
    return true;
}

} // namespace app
