#pragma once
// The image stickers, registered by the asset boot step: every file of the graphics folder's
// "img/stickers" whose extension, in any case, is "jpg" or "png", at any depth. Each folder's
// files are taken in the order of their names, before its sub-folders (also by name), so the
// drawer lists the stickers in the same order on every machine, whatever order the file system
// lists them in. A missing or empty folder registers nothing, with a warning. Run through the
// direct command map like ProcessArt; it releases itself, then calls back.

#include "platform/inject/AsyncCommand.h"
#include "platform/inject/Dependencies.h"
#include "platform/runtime/File.h"

#include <cstdint>
#include <functional>
#include <set>
#include <string>
#include <utility>

namespace app {

class StickerModel;

class ProcessStickers : public inject::AsyncCommand {
public:
    // Sub-folders deeper than this are not read.
    static constexpr int MAX_DEPTH = 8;

    using Dependencies = inject::Deps<StickerModel, inject::Named<std::string, "dataRootPath">>;

    ProcessStickers(StickerModel& stickers, const std::string& dataRootPath)
        : _stickers(stickers), _dataRootPath(dataRootPath) {}

    void execute(const std::string& graphicsFolder, const std::function<void()>& onComplete);

private:
    void registerFolder(const runtime::File& folder, int depth);

    StickerModel& _stickers;
    std::string _dataRootPath;
    // Folders read already, so a link back up the tree is not followed round.
    std::set<std::pair<std::uint64_t, std::uint64_t>> _visited;
    int _registered = 0;
};

} // namespace app
