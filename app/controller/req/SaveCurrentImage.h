#pragma once
// Runs on ReqSaveCurrentImage from the done screen: counts the save for analytics, then hands
// the full-size picture (opaque, white where nothing lies, with background, painting and logo)
// to the photo library service, which takes it over, and passes the outcome on as
// SaveCurrentImageResult. A failure is the service's log line.

#include "platform/inject/Dependencies.h"

namespace framework {
class ITracker;
} // namespace framework

namespace app {

class CanvasModel;
class PhotoLibraryService;
class SaveCurrentImageResult;

class SaveCurrentImage {
public:
    static constexpr const char* CATEGORY = "DRAWING";
    static constexpr const char* ACTION = "SAVE";

    using Dependencies =
        inject::Deps<framework::ITracker, CanvasModel, PhotoLibraryService, SaveCurrentImageResult>;

    SaveCurrentImage(framework::ITracker& tracker, const CanvasModel& canvasModel,
                     PhotoLibraryService& photoLibrary, SaveCurrentImageResult& result)
        : _tracker(tracker), _canvasModel(canvasModel), _photoLibrary(photoLibrary),
          _result(result) {}

    // Whether the picture was saved, as dispatched.
    bool execute();

private:
    framework::ITracker& _tracker;
    const CanvasModel& _canvasModel;
    PhotoLibraryService& _photoLibrary;
    SaveCurrentImageResult& _result;
};

} // namespace app
