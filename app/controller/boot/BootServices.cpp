/*
 * Initialises the tracker, then the photo library. The desktop folder is settled at construction,
 * so execute() only derives the test file from it.
 */
#include "app/controller/boot/BootServices.h"

#include "app/service/PhotoLibraryService.h"
#include "framework/basis/Log.h"
#include "framework/service/ITracker.h"
#include "platform/runtime/Folders.h"

#include <utility>

namespace app {

// Delegates to the constructor below, so both ways of building the step share one initialiser
// list.
BootServices::BootServices(framework::ITracker& tracker, PhotoLibraryService& photoLibrary,
                           const framework::IDevice& device, const runtime::EnvLookup& env)
    : BootServices(tracker, photoLibrary, device, runtime::desktopFolder(env)) {}

BootServices::BootServices(framework::ITracker& tracker, PhotoLibraryService& photoLibrary,
                           const framework::IDevice& device, runtime::File desktopFolder)
    : _tracker(tracker), _photoLibrary(photoLibrary), _device(device),
      _desktopFolder(std::move(desktopFolder)) {}

void BootServices::execute() {
    framework::log().info(std::string("init Tracker, supported: ") +
                          (_tracker.isSupported() ? "true" : "false"));
    _tracker.init(TRACKER_PROPERTY_ID);
    // The test file's path is passed on every platform; the first argument alone tells the library
    // whether this is test mode.
    _photoLibrary.init(PhotoLibraryService::isDesktopTestMode(_device), "",
                       PhotoLibraryService::testSaveFile(_desktopFolder).nativePath());
}

} // namespace app
