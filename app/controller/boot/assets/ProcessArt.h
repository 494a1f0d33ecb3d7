#pragma once
// The art the child can lay into the picture, registered by the asset boot step: four outline
// drawings and three background pictures of the graphics folder, in the order the art drawer
// lists them. Run through the direct command map with the graphics folder ("data/gfx/@2x") and
// the callback that goes on with the boot; it releases itself, then calls back.

#include "platform/inject/AsyncCommand.h"
#include "platform/inject/Dependencies.h"

#include <functional>
#include <string>

namespace app {

class ArtModel;

class ProcessArt : public inject::AsyncCommand {
public:
    using Dependencies = inject::Deps<ArtModel, inject::Named<std::string, "dataRootPath">>;

    ProcessArt(ArtModel& art, const std::string& dataRootPath)
        : _art(art), _dataRootPath(dataRootPath) {}

    void execute(const std::string& graphicsFolder, const std::function<void()>& onComplete);

private:
    ArtModel& _art;
    std::string _dataRootPath;
};

} // namespace app
