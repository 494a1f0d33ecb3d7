#pragma once
// The eighth boot step: starts the analytics tracker with the app's property id, and sets up the
// photo library. On the desktop build (the runtime, not a phone or tablet) the library runs in
// its test mode and saves the picture as "test.jpg" on the user's desktop.

#include "platform/inject/Dependencies.h"
#include "platform/runtime/File.h"
#include "platform/runtime/Folders.h"

#include <string_view>

namespace framework {
class IDevice;
class ITracker;
} // namespace framework

namespace app {

class PhotoLibraryService;

class BootServices {
public:
    // The analytics property the app reports to.
    static constexpr std::string_view TRACKER_PROPERTY_ID = "UA-00000000-1";

    using Dependencies = inject::Deps<framework::ITracker, PhotoLibraryService, framework::IDevice,
                                      runtime::EnvLookup>;

    // The desktop folder is the user's, found through the app's environment
    // (runtime::desktopFolder).
    BootServices(framework::ITracker& tracker, PhotoLibraryService& photoLibrary,
                 const framework::IDevice& device, const runtime::EnvLookup& env);
    // A test names the desktop folder.
    BootServices(framework::ITracker& tracker, PhotoLibraryService& photoLibrary,
                 const framework::IDevice& device, runtime::File desktopFolder);

    void execute();

private:
    framework::ITracker& _tracker;
    PhotoLibraryService& _photoLibrary;
    const framework::IDevice& _device;
    runtime::File _desktopFolder;
};

} // namespace app
