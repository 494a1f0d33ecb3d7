// The data generator: writes the data tree that the app reads into its application folder.
// The build runs it whenever the generator or the hand-written texts change; what it writes
// depends on nothing else, so every run gives the same bytes.
//
// Usage: datagen <application folder> <data-src folder>

#include "tools/datagen/ArtImages.h"
#include "tools/datagen/Atlases.h"
#include "tools/datagen/LocaleFiles.h"
#include "tools/datagen/OutputFolder.h"
#include "tools/datagen/SoundEffects.h"
#include "tools/datagen/VoiceLines.h"

#include <iostream>
#include <string>
#include <vector>

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: datagen <application folder> <data-src folder>\n";
        return 2;
    }
    const datagen::OutputFolder folder(argv[1]);
    const std::filesystem::path dataSource(argv[2]);
    std::vector<std::string> errors = datagen::SoundEffects::writeAll(folder);
    for (auto* generate : {&datagen::writeLocaleFiles, &datagen::writeVoiceLines,
                           &datagen::writeArtImages, &datagen::writeAtlases}) {
        const std::vector<std::string> more = generate(folder, dataSource);
        errors.insert(errors.end(), more.begin(), more.end());
    }
    for (const std::string& error : errors) {
        std::cerr << "datagen: " << error << "\n";
    }
    return errors.empty() ? 0 : 1;
}
