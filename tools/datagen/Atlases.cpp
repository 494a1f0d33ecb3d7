#include "tools/datagen/Atlases.h"

#include "tools/datagen/AtlasWriter.h"
#include "tools/datagen/CaptionArt.h"

#include <future>

namespace datagen {

std::vector<std::string> writeAtlases(const OutputFolder& folder,
                                      const std::filesystem::path& dataSource,
                                      const std::filesystem::path& fontsFolder) {
    // One multiplier a thread, each with captions of its own: a text engine is not shared
    // between threads.
    std::vector<std::future<std::vector<std::string>>> multipliers;
    for (const Multiplier& multiplier : AtlasWriter::multipliers()) {
        // A fault in the captions' sources is the same for every multiplier: the first says it.
        const bool reportsCaptions = multipliers.empty();
        multipliers.push_back(std::async(std::launch::async, [&folder, &dataSource, &fontsFolder,
                                                              multiplier, reportsCaptions] {
            const CaptionArt captions = CaptionArt::load(fontsFolder, dataSource / "captions.txt");
            std::vector<std::string> errors =
                reportsCaptions ? captions.errors() : std::vector<std::string>{};
            // The sheets lie beside the application folder: they are for people, not for the app.
            const std::filesystem::path sheet =
                std::filesystem::path("..") / "contact" / ("atlas_" + multiplier.folder + ".png");
            const std::vector<std::string> more =
                AtlasWriter::write(folder, multiplier, sheet, captions);
            errors.insert(errors.end(), more.begin(), more.end());
            return errors;
        }));
    }
    std::vector<std::string> errors;
    for (auto& done : multipliers) {
        const std::vector<std::string> more = done.get();
        errors.insert(errors.end(), more.begin(), more.end());
    }
    return errors;
}

} // namespace datagen
