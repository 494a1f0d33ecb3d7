#pragma once
// A fresh folder under the system's temporary folder for one test, removed with everything in it
// when the test ends. Tests of files and stores work only inside one, never in the real home.

#include "platform/runtime/File.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>

namespace runtime::testkit {

class TempFolder {
public:
    TempFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "mt-test-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr) {
            ADD_FAILURE() << "mkdtemp failed";
        }
        _root = runtime::File(pattern);
    }
    ~TempFolder() {
        std::error_code ec;
        std::filesystem::remove_all(_root.path(), ec);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const runtime::File& root() const { return _root; }
    runtime::File at(const std::string& relative) const { return _root.resolve(relative); }

    // Writes `text` to the file at `relative`, creating its folders.
    runtime::File write(const std::string& relative, const std::string& text) const {
        const runtime::File file = at(relative);
        std::filesystem::create_directories(file.parent().path());
        std::ofstream(file.path(), std::ios::binary) << text;
        return file;
    }
    runtime::File makeFolder(const std::string& relative) const {
        const runtime::File folder = at(relative);
        std::filesystem::create_directories(folder.path());
        return folder;
    }

    static std::string textOf(const runtime::File& file) {
        std::ifstream in(file.path(), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }

private:
    runtime::File _root;
};

} // namespace runtime::testkit
