/*
 * Checks file paths, folder listings, whole-file reads and atomic replacement against real files
 * in a scratch folder. Reads and writes return a result whose error names the path and the
 * system's reason. Replacement is tested both through writeFileAtomically and through
 * FileReplacement, where new content is gathered by write calls and takes the old file's place on
 * commit. After failures the tests look at the target's content and at the folder listing, so that
 * neither damage nor a leftover temporary goes unnoticed.
 */
#include "platform/runtime/File.h"

#include "platform/runtime/FileReplacement.h"
#include "tests/platform/runtime/FileSizeLimit.h"
#include "tests/support/ScratchFolder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
#include <array>
#include <string_view>

namespace {

using runtime::File;
using ::testkit::ScratchFolder;

// The span borrows the text and copies nothing, so the text must outlive it. String literals do,
// and so does a local string used within the same call.
std::span<const std::uint8_t> bytesOf(std::string_view text) {
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

std::string textOf(const runtime::Bytes& bytes) {
    return std::string(bytes.begin(), bytes.end());
}

TEST(File, SplitsItsPathIntoNameExtensionAndParent) {
    struct Case {
        const char* path;
        const char* name;
        const char* extension;
        const char* parent;
    };
    // The extension is what follows the last dot, so archive.tar.gz gives gz. A dot that starts or
    // ends the name makes no extension. A trailing slash is dropped before splitting, which is why
    // the parent of /a/folder/ is /a and not the folder itself.
    constexpr std::array<Case, 7> cases{{
        {"/a/b/sticker.png", "sticker.png", "png", "/a/b"},
        {"/a/b/PHOTO.JPG", "PHOTO.JPG", "JPG", "/a/b"},
        {"/a/archive.tar.gz", "archive.tar.gz", "gz", "/a"},
        {"/a/README", "README", "", "/a"},
        {"/a/.hidden", ".hidden", "", "/a"},
        {"/a/odd.", "odd.", "", "/a"},
        {"/a/folder/", "folder", "", "/a"},
    }};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        const File file(c.path);
        EXPECT_EQ(file.name(), c.name);
        EXPECT_EQ(file.extension(), c.extension);
        EXPECT_EQ(file.parent().nativePath(), c.parent);
    }
}

TEST(File, ResolvesChildrenAndEncodesItsUrl) {
    const File folder("/data/gfx/");
    // The folder's trailing slash must not be doubled when a child is added.
    EXPECT_EQ(folder.resolve("img/stickers").nativePath(), "/data/gfx/img/stickers");
    // The percent sign itself has to be escaped, to %25, or a reader of the URL would take what
    // follows it for an escape. Slashes stay as separators.
    EXPECT_EQ(File("/a b/50%#x.png").url(), "file:///a%20b/50%25%23x.png");
}

TEST(File, TellsFilesFoldersAndMissingPathsApart) {
    ScratchFolder temp;
    const File file(temp.write("f.txt", "x"));
    const File folder(temp.makeFolder("sub"));
    EXPECT_TRUE(file.exists());
    EXPECT_FALSE(file.isDirectory());
    EXPECT_TRUE(folder.isDirectory());
    EXPECT_FALSE(runtime::File(temp.at("missing")).exists());
    EXPECT_FALSE(runtime::File(temp.at("missing")).isDirectory());
    EXPECT_FALSE(runtime::File(temp.at("missing")).identity().has_value());
    // The two paths are spelled differently but lead to one folder: identity compares what is on
    // the disk, not the text of the path.
    EXPECT_EQ(folder.identity(), runtime::File(temp.at("sub/./")).identity());
    EXPECT_NE(folder.identity(), file.identity());
}

TEST(File, ListsAFolderWithoutDotEntriesAndNothingForAFile) {
    ScratchFolder temp;
    temp.write("a.png", "");
    temp.write("b", "");
    temp.makeFolder("c");
    std::vector<std::string> names;
    for (const File& entry : runtime::File(temp.root()).getDirectoryListing()) {
        EXPECT_EQ(entry.parent(), runtime::File(temp.root()));
        names.push_back(entry.name());
    }
    // The system returns entries in no promised order, so the names are compared as a set.
    EXPECT_THAT(names, testing::UnorderedElementsAre("a.png", "b", "c"));
    // A plain file and a missing path both list as empty, so a caller cannot tell them from an
    // empty folder by the listing.
    EXPECT_TRUE(runtime::File(temp.at("a.png")).getDirectoryListing().empty());
    EXPECT_TRUE(runtime::File(temp.at("missing")).getDirectoryListing().empty());
}

TEST(ReadFile, ReadsEveryByteOfAFile) {
    ScratchFolder temp;
    // 204807 bytes is an odd size, so a reader that works in even-sized blocks must also handle a
    // short last one.
    std::string text(200 * 1024 + 7, '\0');
    for (std::size_t i = 0; i < text.size(); ++i) {
        // The values repeat every 251 bytes, a prime, so a power-of-two block that was skipped or
        // read twice would shift the pattern and show in the comparison. The text also holds zero
        // bytes, which must not end the read.
        text[i] = char(i * 31 % 251);
    }
    const runtime::ReadResult result =
        runtime::readFile(runtime::File(temp.write("big.bin", text)));
    ASSERT_TRUE(result.isOk()) << result.error().message();
    EXPECT_EQ(textOf(result.value()), text);
    // An empty file is a good read of no bytes, not a failure.
    EXPECT_TRUE(runtime::readFile(runtime::File(temp.write("empty", ""))).isOk());
}

TEST(ReadFile, NamesThePathAndReasonOfAFailure) {
    ScratchFolder temp;
    temp.makeFolder("folder");
    temp.write("big", std::string(100, 'x'));
    struct Case {
        const char* name;
        std::size_t maxBytes;
        const char* reason;
    };
    // The file "big" holds 100 bytes, one more than its limit of 99. The other two reasons are the
    // system's own error texts.
    constexpr std::array<Case, 3> cases{{
        {"missing", runtime::MAX_READ_BYTES, "No such file"},
        {"folder", runtime::MAX_READ_BYTES, "Is a directory"},
        {"big", 99, "larger than 99 bytes"},
    }};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const runtime::ReadResult result =
            runtime::readFile(runtime::File(temp.at(c.name)), c.maxBytes);
        ASSERT_FALSE(result.isOk());
        EXPECT_THAT(result.error().message(),
                    testing::HasSubstr(runtime::File(temp.at(c.name)).nativePath()));
        EXPECT_THAT(result.error().message(), testing::HasSubstr(c.reason));
    }
}

std::vector<std::string> namesIn(const File& folder) {
    std::vector<std::string> names;
    for (const File& entry : folder.getDirectoryListing()) {
        names.push_back(entry.name());
    }
    // Sorted, because listing order depends on the file system and the callers compare whole
    // vectors.
    std::sort(names.begin(), names.end());
    return names;
}

TEST(WriteFileAtomically, CreatesOrReplacesTheFileAndLeavesNoTemporary) {
    ScratchFolder temp;
    const File file(temp.at("out.jpg"));
    // The first text is longer than the second, so writing over it without shortening the file
    // would leave a tail behind.
    EXPECT_TRUE(runtime::writeFileAtomically(file, bytesOf("first, and longer")).isOk());
    EXPECT_TRUE(runtime::writeFileAtomically(file, bytesOf("second")).isOk());
    EXPECT_EQ(ScratchFolder::textOf(file.path()), "second");
    // Empty content still replaces the file; it does not mean that there is nothing to do.
    EXPECT_TRUE(runtime::writeFileAtomically(file, {}).isOk());
    EXPECT_EQ(ScratchFolder::textOf(file.path()), "");
    EXPECT_EQ(namesIn(runtime::File(temp.root())), std::vector<std::string>{"out.jpg"});
}

TEST(WriteFileAtomically, KeepsTheModeOfTheFileItReplaces) {
    ScratchFolder temp;
    const File file(temp.write("private", "old"));
    ::chmod(file.path().c_str(), 0600);
    ASSERT_TRUE(runtime::writeFileAtomically(file, bytesOf("new")).isOk());
    struct stat info {};
    ASSERT_EQ(::stat(file.path().c_str(), &info), 0);
    // st_mode also holds the file type, so the mask keeps just the permission bits. The
    // replacement must carry over 0600, or a private file could become readable to others after a
    // save.
    EXPECT_EQ(info.st_mode & 0777, 0600u);
}

TEST(WriteFileAtomically, FailsWithoutTouchingAnythingWhenItCannotPutTheFileInPlace) {
    ScratchFolder temp;
    temp.write("plain", "not a folder");
    const File folderTarget(temp.makeFolder("taken"));
    temp.write("taken/inside", "kept");

    // Three obstacles: a parent folder that is missing, a parent that is a plain file, and a
    // target that is itself a folder.
    const platform::Status intoMissing =
        runtime::writeFileAtomically(runtime::File(temp.at("missing/out")), bytesOf("x"));
    const platform::Status underFile =
        runtime::writeFileAtomically(runtime::File(temp.at("plain/out")), bytesOf("x"));
    // A file cannot be renamed over a folder, so this must fail and leave the folder's content
    // alone.
    const platform::Status overFolder = runtime::writeFileAtomically(folderTarget, bytesOf("x"));

    ASSERT_FALSE(intoMissing.isOk());
    ASSERT_FALSE(underFile.isOk());
    ASSERT_FALSE(overFolder.isOk());
    EXPECT_THAT(intoMissing.error().message(),
                testing::HasSubstr(runtime::File(temp.at("missing/out")).nativePath()));
    EXPECT_THAT(underFile.error().message(), testing::HasSubstr("Not a directory"));
    EXPECT_THAT(overFolder.error().message(), testing::HasSubstr(folderTarget.nativePath()));
    EXPECT_EQ(ScratchFolder::textOf(temp.at("plain")), "not a folder");
    EXPECT_EQ(ScratchFolder::textOf(temp.at("taken/inside")), "kept");
    EXPECT_EQ(namesIn(runtime::File(temp.root())), (std::vector<std::string>{"plain", "taken"}));
}

// A write that fails part way (here past a file-size limit, as on a full disk) must fail the
// replacement: committing what was written would put a short file over a good one.
TEST(WriteFileAtomically, FailsAndKeepsTheOldFileWhenAWriteFails) {
    ScratchFolder temp;
    const File file(temp.write("settings.json", "old content"));
    const std::string text(10000, 'n');
    platform::Status written;
    {
        // The limit holds for the whole process, so it is confined to this block and gone before
        // the checks run. Of the 10000 bytes at most 4000 fit, which makes the write fail part
        // way.
        const runtime::testkit::FileSizeLimit limit(4000);
        written = runtime::writeFileAtomically(file, bytesOf(text));
    }
    ASSERT_FALSE(written.isOk());
    // This is the system's text for EFBIG, so the write's own reason has to reach the caller.
    EXPECT_THAT(written.error().message(), testing::HasSubstr("File too large"));
    EXPECT_EQ(ScratchFolder::textOf(file.path()), "old content");
    EXPECT_EQ(namesIn(runtime::File(temp.root())), std::vector<std::string>{"settings.json"});
}

TEST(FileReplacement, LeavesTheOldFileWholeUntilCommitted) {
    ScratchFolder temp;
    const File file(temp.write("settings.json", "old content"));
    {
        // Leaving the block without a commit drops the replacement, and its destructor must clear
        // away what was written so far.
        runtime::FileReplacement replacement(file);
        replacement.write(bytesOf("half of the new"));
        EXPECT_EQ(ScratchFolder::textOf(file.path()), "old content");
    }
    EXPECT_EQ(ScratchFolder::textOf(file.path()), "old content");
    EXPECT_EQ(namesIn(runtime::File(temp.root())), std::vector<std::string>{"settings.json"});

    runtime::FileReplacement replacement(file);
    // Successive writes append: "new " and "content" become one text in the file.
    replacement.write(bytesOf("new "));
    replacement.write(bytesOf("content"));
    EXPECT_TRUE(replacement.commit().isOk());
    EXPECT_EQ(ScratchFolder::textOf(file.path()), "new content");
}

} // namespace
