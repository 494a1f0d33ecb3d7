/*
 * Counts the attempt before taking the snapshot, so a failed save is counted too, and gives the
 * same outcome to the signal and the caller.
 */
#include "app/controller/req/SaveCurrentImage.h"

#include "app/model/canvas/CanvasModel.h"
#include "app/service/PhotoLibraryService.h"
#include "app/signals/service/SaveCurrentImageResult.h"
#include "framework/service/ITracker.h"

namespace app {

bool SaveCurrentImage::execute() {
    _tracker.event(CATEGORY, ACTION);
    const bool isSaved =
        _photoLibrary.saveToPhotoLibrary(_canvasModel.getCompleteSnapshot(1, false, true));
    _result.dispatch(isSaved);
    return isSaved;
}

} // namespace app
