#pragma once
// The application folder that the generator fills. Every generated file goes through write,
// which makes the folders it needs and leaves a file alone when it already holds the same
// bytes, so a rerun keeps the dates of unchanged files and nothing downstream rebuilds.

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>

namespace datagen {

class OutputFolder {
public:
    explicit OutputFolder(std::filesystem::path root);

    const std::filesystem::path& root() const { return _root; }

    // Writes the bytes to the path under the root; an error text, or empty on success.
    std::string write(const std::filesystem::path& relative,
                      std::span<const std::uint8_t> bytes) const;

private:
    std::filesystem::path _root;
};

} // namespace datagen
