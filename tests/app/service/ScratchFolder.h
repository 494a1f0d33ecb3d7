/*
 * Gives a test a directory of its own, named after its suite and test, for as long as the object
 * lives.
 */
#pragma once
// A fresh folder for one test's files, removed with everything in it when the test ends.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace app::test {

class ScratchFolder {
public:
    ScratchFolder() {
        // This is null when no test is running, so the object has to be created inside one.
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        _path = std::filesystem::path(::testing::TempDir()) /
                (std::string("mt_service_") + info->test_suite_name() + "_" + info->name());
        // Clears what an interrupted run may have left.
        std::filesystem::remove_all(_path);
        std::filesystem::create_directories(_path);
    }
    ~ScratchFolder() {
        // With an error_code, file errors don't throw; an exception leaving a destructor would end
        // the process.
        std::error_code ignored;
        std::filesystem::remove_all(_path, ignored);
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    const std::filesystem::path& path() const { return _path; }
    std::string file(const std::string& name) const { return (_path / name).string(); }

private:
    std::filesystem::path _path;
};

} // namespace app::test
