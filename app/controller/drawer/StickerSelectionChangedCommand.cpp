/*
 * Loads a sticker's image asynchronously and passes it to the stamp tool. Each path through the
 * command, whether unknown id, loaded picture or failed load, ends in release.
 */
#include "app/controller/drawer/StickerSelectionChangedCommand.h"

#include "app/model/ToolsModel.h"
#include "app/model/content/StickerModel.h"
#include "framework/basis/Log.h"
#include "framework/loaders/StraightImageLoader.h"
#include "platform/native/Bitmap.h"
#include "platform/native/Stage.h"

#include <utility>

namespace app {

StickerSelectionChangedCommand::StickerSelectionChangedCommand(ToolsModel& toolsModel,
                                                               StickerModel& stickerModel,
                                                               native::Stage& stage)
    : _toolsModel(toolsModel), _stickerModel(stickerModel), _stage(stage) {}

// The loader is null when the id was unknown, as execute then releases before making one.
StickerSelectionChangedCommand::~StickerSelectionChangedCommand() {
    if (_loader != nullptr) {
        _loader->destroy();
    }
}

void StickerSelectionChangedCommand::execute(const std::string& id) {
    const std::optional<StickerVo> vo = _stickerModel.getVo(id);
    if (!vo) {
        // Without this the command would stay held with no load to end it.
        release();
        return;
    }
    image::ImageRequest request{vo->source(), {{"SMOOTHING", true}}};
    _loader = std::make_unique<framework::StraightImageLoader>(std::move(request),
                                                               _stage.onEnterFrame(), id);
    // Both listeners are attached before load starts, so neither outcome can be missed. They
    // capture this, which stays valid because the command holds itself until one of them releases
    // it.
    _loader->onComplete().add(signals::ListenerKey(this, 0),
                              [this](std::shared_ptr<native::Bitmap> picture) {
                                  loader_complete_handler(std::move(picture));
                              });
    _loader->onError().add(signals::ListenerKey(this, 0), [this](const platform::Error& error) {
        loader_error_handler(error.message());
    });
    _loader->load();
}

void StickerSelectionChangedCommand::loader_complete_handler(
    std::shared_ptr<native::Bitmap> picture) {
    // The picture is handed over first, because no member may be used after release.
    _toolsModel.activateImageStamp(std::move(picture));
    // Destroys this command and its loader, which lets go of the picture without releasing it.
    release();
}

void StickerSelectionChangedCommand::loader_error_handler(const std::string& message) {
    framework::log().critical("Failed to load sticker: " + message);
    release();
}

} // namespace app
