// The data generator: writes the data tree that the app reads into its application folder.
// The build runs it whenever the generator, the hand-written texts or the fonts change; what
// it writes depends on nothing else, so every run gives the same bytes.
//
// Usage: datagen <application folder> <data-src folder> <fonts folder>
// The fonts folder holds the fonts the app ships (the captions in the pictures are written
// with them); the build fills one for the generator.

#include "tools/datagen/ArtImages.h"
#include "tools/datagen/Atlases.h"
#include "tools/datagen/LocaleFiles.h"
#include "tools/datagen/ModelSheet.h"
#include "tools/datagen/OutputFolder.h"
#include "tools/datagen/SoundEffects.h"
#include "tools/datagen/VoiceLines.h"

#include <future>
#include <iostream>
#include <string>
#include <vector>

int main(int argc, char** argv) {
    if (argc != 4) {
        std::cerr << "usage: datagen <application folder> <data-src folder> <fonts folder>\n";
        return 2;
    }
    const datagen::OutputFolder folder(argv[1]);
    const std::filesystem::path dataSource(argv[2]);
    const std::filesystem::path fontsFolder(argv[3]);
    // The parts write disjoint files and share nothing, so they run side by side; the errors are
    // gathered in a fixed order, so the report reads the same on every run.
    std::vector<std::future<std::vector<std::string>>> parts;
    parts.push_back(
        std::async(std::launch::async, [&] { return datagen::SoundEffects::writeAll(folder); }));
    for (auto* generate :
         {&datagen::writeLocaleFiles, &datagen::writeVoiceLines, &datagen::writeArtImages}) {
        parts.push_back(
            std::async(std::launch::async, [&, generate] { return generate(folder, dataSource); }));
    }
    parts.push_back(std::async(std::launch::async, [&] {
        return datagen::writeAtlases(folder, dataSource, fontsFolder);
    }));
    parts.push_back(
        std::async(std::launch::async, [&] { return datagen::writeModelSheet(folder); }));
    std::vector<std::string> errors;
    for (auto& part : parts) {
        const std::vector<std::string> more = part.get();
        errors.insert(errors.end(), more.begin(), more.end());
    }
    for (const std::string& error : errors) {
        std::cerr << "datagen: " << error << "\n";
    }
    return errors.empty() ? 0 : 1;
}
