/*
 * Puts bytes on disk only when the file there differs from them, and hands back trouble with
 * folders or streams as text.
 */
#include "tools/datagen/OutputFolder.h"

#include <cstring>
#include <fstream>
#include <system_error>
#include <vector>

namespace datagen {

namespace {

bool holdsSameBytes(const std::filesystem::path& path, std::span<const std::uint8_t> bytes) {
    std::error_code error;
    // The length is compared before any reading. A missing path, a folder or a failed query counts
    // as different, so the caller goes on to write.
    if (!std::filesystem::is_regular_file(path, error) ||
        std::filesystem::file_size(path, error) != bytes.size()) {
        return false;
    }
    // Two empty files match, and leaving here keeps a possibly null data pointer out of memcmp.
    if (bytes.empty()) {
        return true;
    }
    std::ifstream in(path, std::ios::binary);
    std::vector<char> old(bytes.size());
    in.read(old.data(), std::streamsize(old.size()));
    return in.gcount() == std::streamsize(old.size()) &&
           std::memcmp(old.data(), bytes.data(), bytes.size()) == 0;
}

} // namespace

OutputFolder::OutputFolder(std::filesystem::path root) : _root(std::move(root)) {}

std::string OutputFolder::write(const std::filesystem::path& relative,
                                std::span<const std::uint8_t> bytes) const {
    const std::filesystem::path path = _root / relative;
    if (holdsSameBytes(path, bytes)) {
        return {};
    }
    std::error_code error;
    std::filesystem::create_directories(path.parent_path(), error);
    if (error) {
        return "cannot make the folder " + path.parent_path().string() + ": " + error.message();
    }
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    // Closing flushes the buffered bytes, so a write that fails this late still shows in the test
    // below.
    out.close();
    if (!out) {
        return "cannot write " + path.string();
    }
    return {};
}

} // namespace datagen
