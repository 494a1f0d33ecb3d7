// The data generator: writes the data tree that the app reads into its application folder.
// The build runs it whenever the generator changes; what it writes depends on nothing but its
// own code, so every run gives the same bytes.
//
// Usage: datagen <application folder>

#include "tools/datagen/OutputFolder.h"
#include "tools/datagen/SoundEffects.h"

#include <iostream>
#include <string>
#include <vector>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: datagen <application folder>\n";
        return 2;
    }
    const datagen::OutputFolder folder(argv[1]);
    const std::vector<std::string> errors = datagen::SoundEffects::writeAll(folder);
    for (const std::string& error : errors) {
        std::cerr << "datagen: " << error << "\n";
    }
    return errors.empty() ? 0 : 1;
}
