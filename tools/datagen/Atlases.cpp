#include "tools/datagen/Atlases.h"

#include "tools/datagen/AtlasWriter.h"
#include "tools/datagen/CaptionArt.h"

namespace datagen {

std::vector<std::string> writeAtlases(const OutputFolder& folder, const std::filesystem::path& dataSource,
                                      const std::filesystem::path& fontsFolder) {
    const CaptionArt captions = CaptionArt::load(fontsFolder, dataSource / "captions.txt");
    std::vector<std::string> errors = captions.errors();
    for (const Multiplier& multiplier : AtlasWriter::multipliers()) {
        // The sheets lie beside the application folder: they are for people, not for the app.
        const std::filesystem::path sheet = std::filesystem::path("..") / "contact" /
                                            ("atlas_" + multiplier.folder + ".png");
        const std::vector<std::string> more = AtlasWriter::write(folder, multiplier, sheet, captions);
        errors.insert(errors.end(), more.begin(), more.end());
    }
    return errors;
}

} // namespace datagen
