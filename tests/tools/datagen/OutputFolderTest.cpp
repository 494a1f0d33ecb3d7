/*
 * Tests OutputFolder::write on real files in a scratch folder made anew for each test. A write
 * returns an empty string on success and a message on failure, so the tests compare the result
 * with "" and read the bytes back from disk. The cases cover nested paths, rewriting an existing
 * file and paths that cannot be written.
 */
#include "tools/datagen/OutputFolder.h"

#include "tests/support/ScratchFolder.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <vector>

namespace datagen {
namespace {

using ::testkit::ScratchFolder;

const std::vector<std::uint8_t> SOME_BYTES{1, 2, 3, 0, 255};

TEST(OutputFolder, WritesTheBytesMakingTheFoldersOnTheWay) {
    const ScratchFolder scratch;
    const OutputFolder folder(scratch.root());
    EXPECT_EQ(folder.write("data/snd/fx/a.wav", SOME_BYTES), "");
    EXPECT_EQ(ScratchFolder::bytesOf(scratch.root() / "data/snd/fx/a.wav"), SOME_BYTES);
}

TEST(OutputFolder, LeavesAFileThatHoldsTheSameBytesUntouchedAndReplacesOneThatDiffers) {
    const ScratchFolder scratch;
    const OutputFolder folder(scratch.root());
    const std::filesystem::path path = scratch.root() / "a.wav";
    ASSERT_EQ(folder.write("a.wav", SOME_BYTES), "");
    // A date long past, so that any rewrite shows.
    const auto longAgo = std::filesystem::last_write_time(path) - std::chrono::hours(24 * 365);
    std::filesystem::last_write_time(path, longAgo);

    EXPECT_EQ(folder.write("a.wav", SOME_BYTES), "");
    EXPECT_EQ(std::filesystem::last_write_time(path), longAgo);

    const std::vector<std::uint8_t> shorter{1, 2, 3};
    EXPECT_EQ(folder.write("a.wav", shorter), "");
    EXPECT_EQ(ScratchFolder::bytesOf(path), shorter);
    // The length stays the same and just the last byte differs, so comparing file sizes alone
    // would wrongly keep the old file.
    const std::vector<std::uint8_t> sameSizeOtherBytes{1, 2, 4};
    EXPECT_EQ(folder.write("a.wav", sameSizeOtherBytes), "");
    EXPECT_EQ(ScratchFolder::bytesOf(path), sameSizeOtherBytes);
}

TEST(OutputFolder, ReportsAPathItCannotWrite) {
    const ScratchFolder scratch;
    // The temporary stream closes at the end of this statement, leaving a plain file where the
    // folder "taken" would have to be.
    std::ofstream(scratch.root() / "taken") << "a file where a folder should go";
    const OutputFolder folder(scratch.root());
    EXPECT_NE(folder.write("taken/a.wav", SOME_BYTES), "");
    EXPECT_NE(folder.write("", SOME_BYTES), "");
}

} // namespace
} // namespace datagen
