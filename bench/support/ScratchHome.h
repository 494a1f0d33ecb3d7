#pragma once
// A scratch folder for the user's home, with its Desktop, made under the temporary folder and
// removed with the object, so that a benchmark's app neither reads nor leaves a store of its
// own.

#include <stdlib.h>

#include <filesystem>
#include <string>
#include <system_error>

namespace bench {

class ScratchHome {
public:
    // `prefix` names the folder; an empty path when none could be made.
    explicit ScratchHome(const char* prefix) {
        std::string pattern =
            (std::filesystem::temp_directory_path() / (std::string(prefix) + "-XXXXXX")).string();
        if (::mkdtemp(pattern.data()) == nullptr) {
            return;
        }
        _path = pattern;
        std::error_code ignored;
        std::filesystem::create_directories(_path / "Desktop", ignored);
    }
    ~ScratchHome() {
        std::error_code ignored;
        if (!_path.empty()) {
            std::filesystem::remove_all(_path, ignored);
        }
    }
    ScratchHome(const ScratchHome&) = delete;
    ScratchHome& operator=(const ScratchHome&) = delete;

    const std::filesystem::path& path() const { return _path; }

private:
    std::filesystem::path _path;
};

} // namespace bench
