/*
 * Walks a fixed table of pictures and registers each one with the art model under its id and full
 * path, as a drawing or as a background. Nothing here opens the files or checks that they exist.
 */
#include "app/controller/boot/assets/ProcessArt.h"

#include "app/model/content/ArtModel.h"
#include "framework/basis/Log.h"

#include <array>
#include <string_view>

namespace app {

namespace {

struct ArtFile {
    std::string_view id;
    bool isDrawing;
    std::string_view file;
};

// The size is part of the type: an eighth row does not compile until it is raised, while a size
// larger than the rows leaves blank entries that would be registered as backgrounds with an empty
// id.
constexpr std::array<ArtFile, 7> ART = {{
    {"art_icon0001", true, "drawings/0000_blank.png"},
    {"art_icon0002", true, "drawings/mossa_popcorn.png"},
    {"art_icon0003", true, "drawings/tibbet.png"},
    {"art_icon0004", true, "drawings/mossa_skates.png"},
    {"art_icon0005", false, "backgrounds/house.jpg"},
    {"art_icon0006", false, "backgrounds/beach.jpg"},
    {"art_icon0007", false, "backgrounds/school.jpg"},
}};

} // namespace

void ProcessArt::execute(const std::string& graphicsFolder,
                         const std::function<void()>& onComplete) {
    // No separator is put between the root and the graphics folder, so the root must bring its
    // own.
    const std::string folder = _dataRootPath + graphicsFolder + "/img/art/";
    for (const ArtFile& art : ART) {
        std::string source = folder + std::string(art.file);
        if (art.isDrawing) {
            _art.registerDrawing(std::string(art.id), std::move(source));
        } else {
            _art.registerBackground(std::string(art.id), std::move(source));
        }
    }
    framework::log().info("Processing of art complete.");
    // Released first: the callback goes on with the boot, and this command is done.
    const std::function<void()> callback = onComplete;
    release();
    if (callback) {
        callback();
    }
}

} // namespace app
