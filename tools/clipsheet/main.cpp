// Writes a review sheet of every code-drawn clip of the app into a folder beside the build:
// <folder>/<clip class>.png. Nothing of it ships with the app.
//
// Usage: clipsheet <folder>

#include "platform/image/ImageCodec.h"
#include "tools/clipsheet/ClipContactSheet.h"

#include <filesystem>
#include <iostream>
#include <string>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: clipsheet <folder>\n";
        return 2;
    }
    const std::filesystem::path folder(argv[1]);
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    int failures = 0;
    for (const app::ClipEntry& entry : app::clipCatalogue()) {
        const auto sheet = clipsheet::drawClipContactSheet(entry);
        const platform::Status written =
            image::writePngFile(*sheet, (folder / (std::string(entry.name) + ".png")).string());
        if (!written.isOk()) {
            std::cerr << "clipsheet: " << written.error().message() << "\n";
            ++failures;
        }
    }
    return failures == 0 ? 0 : 1;
}
