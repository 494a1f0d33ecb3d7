#include "app/controller/boot/assets/ProcessStickers.h"

#include "app/model/content/StickerModel.h"
#include "framework/basis/Log.h"
#include "framework/runtime/FileUtil.h"

#include <algorithm>
#include <vector>

namespace app {

namespace {

std::vector<runtime::File> byName(std::vector<runtime::File> files) {
    std::ranges::sort(files, {}, &runtime::File::name);
    return files;
}

} // namespace

void ProcessStickers::execute(const std::string& graphicsFolder,
                              const std::function<void()>& onComplete) {
    registerFolder(runtime::File(_dataRootPath + graphicsFolder + "/img/stickers"), 0);
    framework::log().info("Processing of stickers complete.");
    const std::function<void()> callback = onComplete;
    release();
    if (callback) {
        callback();
    }
}

void ProcessStickers::registerFolder(const runtime::File& folder, int depth) {
    const auto identity = folder.identity();
    if (depth > MAX_DEPTH || !identity ||
        !_visited.emplace(identity->device, identity->inode).second) {
        return;
    }
    const std::vector<runtime::File> entries = framework::FileUtil::getAllFiles(folder);
    for (const runtime::File& image :
         byName(framework::FileUtil::getAllSpecifiedFilesFromArray(entries, {"jpg", "png"}))) {
        _stickers.registerSticker(image.nativePath());
    }
    for (const runtime::File& subFolder :
         byName(framework::FileUtil::getAllDirectoriesFromArray(entries))) {
        registerFolder(subFolder, depth + 1);
    }
}

} // namespace app
