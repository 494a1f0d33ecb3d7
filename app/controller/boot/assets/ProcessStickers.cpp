/*
 * Walks the sticker folder tree recursively and registers each image with the sticker model. The
 * visited set and the count are members, shared by the whole walk and never reset.
 */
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
    const runtime::File folder(_dataRootPath + graphicsFolder + "/img/stickers");
    registerFolder(folder, 0);
    if (_registered == 0) {
        // The app goes on without them, but an install without stickers is a broken one.
        framework::log().warn("No stickers found in " + folder.nativePath());
    }
    framework::log().info("Processing of stickers complete.");
    const std::function<void()> callback = onComplete;
    release();
    if (callback) {
        callback();
    }
}

void ProcessStickers::registerFolder(const runtime::File& folder, int depth) {
    const auto identity = folder.identity();
    // The order of the tests matters: the identity is dereferenced only once it is known to exist,
    // and emplace both records the folder and reports a repeat. The top folder has depth 0, so
    // depth 8 is still read and depth 9 is not.
    if (depth > MAX_DEPTH || !identity ||
        !_visited.emplace(identity->device, identity->inode).second) {
        return;
    }
    const std::vector<runtime::File> entries = framework::FileUtil::getAllFiles(folder);
    for (const runtime::File& image :
         byName(framework::FileUtil::getAllSpecifiedFilesFromArray(entries, {"jpg", "png"}))) {
        // Only images the model accepts are counted, so the warning in execute also appears when
        // it refuses every one.
        _registered += _stickers.registerSticker(image.nativePath()) ? 1 : 0;
    }
    for (const runtime::File& subFolder :
         byName(framework::FileUtil::getAllDirectoriesFromArray(entries))) {
        registerFolder(subFolder, depth + 1);
    }
}

} // namespace app
