#include "tools/datagen/Atlases.h"

#include "tools/datagen/AtlasWriter.h"

namespace datagen {

std::vector<std::string> writeAtlases(const OutputFolder& folder, const std::filesystem::path&) {
    std::vector<std::string> errors;
    for (const Multiplier& multiplier : AtlasWriter::multipliers()) {
        // The sheets lie beside the application folder: they are for people, not for the app.
        const std::filesystem::path sheet = std::filesystem::path("..") / "contact" /
                                            ("atlas_" + multiplier.folder + ".png");
        const std::vector<std::string> more = AtlasWriter::write(folder, multiplier, sheet);
        errors.insert(errors.end(), more.begin(), more.end());
    }
    return errors;
}

} // namespace datagen
