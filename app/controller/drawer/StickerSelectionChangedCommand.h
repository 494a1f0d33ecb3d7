#pragma once
// Runs on StickerSelectionChanged, and for the top drawer's sticker tabs: puts the chosen image
// sticker on the stamp tool. It holds itself while the sticker's image file loads, on a later
// display frame, then activates the stamp with the picture and releases itself. Every run loads
// the file afresh; when two runs overlap, the load that completes last decides. A file that
// fails to load logs one line, leaves the tools as they were and releases the command too. An
// id the sticker registry does not hold does nothing.

#include "platform/inject/AsyncCommand.h"
#include "platform/inject/Dependencies.h"

#include <memory>
#include <string>

namespace framework {
class StraightImageLoader;
}
namespace native {
class Bitmap;
class Stage;
} // namespace native

namespace app {

class StickerModel;
class ToolsModel;

class StickerSelectionChangedCommand : public inject::AsyncCommand {
public:
    using Dependencies = inject::Deps<ToolsModel, StickerModel, native::Stage>;

    // The load steps on the stage's frames.
    StickerSelectionChangedCommand(ToolsModel& toolsModel, StickerModel& stickerModel,
                                   native::Stage& stage);
    ~StickerSelectionChangedCommand() override;

    void execute(const std::string& id);

private:
    void loader_complete_handler(std::shared_ptr<native::Bitmap> picture);
    void loader_error_handler(const std::string& message);

    ToolsModel& _toolsModel;
    StickerModel& _stickerModel;
    native::Stage& _stage;
    // Hands over the decoded picture itself, so the stamp keeps it once the loader goes.
    std::unique_ptr<framework::StraightImageLoader> _loader;
};

} // namespace app
