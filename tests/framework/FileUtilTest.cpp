/*
 * Checks the file helpers against real files in a scratch folder that each test makes for itself.
 * One group lists and filters a small tree, with links that lead back into it as a special case.
 * Another reads and writes whole files and expects exceptions on failure. The asynchronous group
 * moves one chunk for each dispatch of a frame signal, so the tests decide how far a transfer
 * gets. There a failure goes to the error listener, or to the log if there is none.
 */
#include "framework/runtime/FileUtil.h"

#include "platform/runtime/File.h"
#include "tests/framework/LogCapture.h"
#include "tests/support/ScratchFolder.h"

#include "framework/service/RecordingTracker.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <unistd.h>

#include <stdexcept>

namespace {

using framework::FileUtil;
using runtime::File;
using ::testkit::ScratchFolder;

// Cuts the scratch root and one separator off each path and keeps the order. With a root of 6
// characters, "/tmp/x", the path "/tmp/x/stickers/a.png" is cut at 7 and gives "stickers/a.png".
// Every file must lie below the root.
std::vector<std::string> relativePaths(const ScratchFolder& temp, const std::vector<File>& files) {
    std::vector<std::string> paths;
    for (const File& file : files) {
        // Plain text, since std::filesystem::relative would follow the links under test.
        paths.push_back(
            file.nativePath().substr(runtime::File(temp.root()).nativePath().size() + 1));
    }
    return paths;
}

// The expected recursive listing, built from the folders' own listing order.
void expectedListing(const File& folder, bool onlyDirectories, std::vector<File>& out) {
    // A folder's own entries all come first, and its subfolders are opened afterwards in the same
    // order. Their contents therefore follow the whole level above and do not stand right behind
    // each folder. This suits the fixture's tree, which holds no links.
    std::vector<File> directories;
    for (const File& entry : folder.getDirectoryListing()) {
        if (entry.isDirectory()) {
            directories.push_back(entry);
        }
        if (entry.isDirectory() || !onlyDirectories) {
            out.push_back(entry);
        }
    }
    // Subfolders are opened in both modes, since a folder may hold further folders even when files
    // are left out.
    for (const File& directory : directories) {
        expectedListing(directory, onlyDirectories, out);
    }
}

class FileUtilTree : public testing::Test {
protected:
    // The names cover the awkward cases for the filters: extensions in mixed case, a file without
    // one, and a folder named like a picture.
    FileUtilTree() {
        temp.write("stickers/a.png", "");
        temp.write("stickers/B.PNG", "");
        temp.write("stickers/notes", "");
        temp.write("stickers/animals/cat.jpg", "");
        temp.write("stickers/animals/cat.gif", "");
        temp.write("stickers/animals/big/elephant.Jpg", "");
        temp.write("stickers/food/apple.png", "");
        temp.makeFolder("stickers/folder.png");
    }
    ScratchFolder temp;
};

TEST_F(FileUtilTree, ListsAFolderItselfOrRecursivelyInListingOrder) {
    const File root(temp.at("stickers"));
    // Without the second argument the listing stops at the folder's direct entries, subfolders
    // included.
    EXPECT_EQ(FileUtil::getAllFiles(root), root.getDirectoryListing());

    std::vector<File> all;
    expectedListing(root, false, all);
    EXPECT_EQ(FileUtil::getAllFiles(root, true), all);
    // 6 entries in stickers, 3 in animals, 1 in big and 1 in food.
    EXPECT_EQ(all.size(), 11u);

    std::vector<File> folders;
    expectedListing(root, true, folders);
    EXPECT_EQ(FileUtil::getAllDirectories(root, true), folders);
    // The order was compared above. Here the names are checked without it, because the file system
    // decides the order of a listing.
    EXPECT_THAT(relativePaths(temp, folders),
                testing::UnorderedElementsAre("stickers/animals", "stickers/animals/big",
                                              "stickers/food", "stickers/folder.png"));
}

TEST_F(FileUtilTree, ListsNothingForAFileOrAMissingFolder) {
    // A file or a missing folder gives an empty list and no exception.
    EXPECT_TRUE(FileUtil::getAllFiles(runtime::File(temp.at("stickers/a.png")), true).empty());
    EXPECT_TRUE(FileUtil::getAllFiles(runtime::File(temp.at("missing")), true).empty());
    EXPECT_TRUE(
        FileUtil::getAllDirectories(runtime::File(temp.at("stickers/a.png")), true).empty());
}

TEST_F(FileUtilTree, PicksFilesByLowerCasedExtension) {
    // The file's extension is put in lower case before the comparison, so B.PNG and elephant.Jpg
    // match. The folder named folder.png is left out although its name fits.
    const std::vector<File> images = FileUtil::getAllSpecifiedFilesFromArray(
        FileUtil::getAllFiles(runtime::File(temp.at("stickers")), true), {"jpg", "png"});
    EXPECT_THAT(relativePaths(temp, images),
                testing::UnorderedElementsAre(
                    "stickers/a.png", "stickers/B.PNG", "stickers/animals/cat.jpg",
                    "stickers/animals/big/elephant.Jpg", "stickers/food/apple.png"));
    const std::vector<File> mixed{
        runtime::File(temp.at("stickers/notes")), runtime::File(temp.at("stickers/a.png")),
        runtime::File(temp.at("stickers/folder.png")), runtime::File(temp.at("stickers/B.PNG"))};
    // The result keeps the order of the input.
    EXPECT_EQ(FileUtil::getAllSpecifiedFilesFromArray(mixed, {"png"}),
              (std::vector<File>{runtime::File(temp.at("stickers/a.png")),
                                 runtime::File(temp.at("stickers/B.PNG"))}));
    EXPECT_EQ(FileUtil::getAllDirectoriesFromArray(mixed),
              std::vector<File>{runtime::File(temp.at("stickers/folder.png"))});
}

TEST(FileUtil, RecursiveListingsDoNotLoopOnALinkCycle) {
    ScratchFolder temp;
    temp.write("root/sub/file.png", "");
    // Points from inside the tree back to its top, so following it would lead round without end.
    ASSERT_EQ(::symlink(runtime::File(temp.at("root")).nativePath().c_str(),
                        runtime::File(temp.at("root/sub/loop")).nativePath().c_str()),
              0);
    // A relative link is resolved from the folder it lies in, root/sub, so this one leads to that
    // same folder.
    ASSERT_EQ(::symlink("../sub", runtime::File(temp.at("root/sub/again")).nativePath().c_str()),
              0);

    // The links are listed as entries but not opened: nothing below loop or again appears.
    EXPECT_THAT(relativePaths(temp, FileUtil::getAllFiles(runtime::File(temp.at("root")), true)),
                testing::UnorderedElementsAre("root/sub", "root/sub/file.png", "root/sub/loop",
                                              "root/sub/again"));
    // A link to a folder still counts as a folder here.
    EXPECT_THAT(
        relativePaths(temp, FileUtil::getAllDirectories(runtime::File(temp.at("root")), true)),
        testing::UnorderedElementsAre("root/sub", "root/sub/loop", "root/sub/again"));
}

TEST(FileUtil, ReadsWhatItWroteAndReplacesAnEarlierFile) {
    ScratchFolder temp;
    // The old text has 24 bytes and the new content 5, so a write that did not shorten the file
    // would leave a tail behind.
    const File file(temp.write("test.jpg", "an older, longer picture"));
    // The zero in the middle would cut the data short if it were handled as a C string.
    const runtime::Bytes bytes{0xFF, 0xD8, 0x00, 0xFF, 0xD9};
    FileUtil::write(file, bytes);
    EXPECT_EQ(FileUtil::read(file), bytes);
    // One entry means that the write left no helper file next to the target.
    EXPECT_EQ(runtime::File(temp.root()).getDirectoryListing().size(), 1u);
}

TEST(FileUtil, ThrowsOnAFileItCannotReadOrWriteAndKeepsTheOldFile) {
    ScratchFolder temp;
    temp.write("plain", "kept");
    temp.makeFolder("folder");
    // Both a missing file and a folder must throw, with the full path in the message.
    for (const char* name : {"missing", "folder"}) {
        SCOPED_TRACE(name);
        try {
            FileUtil::read(runtime::File(temp.at(name)));
            ADD_FAILURE() << "read did not throw";
        } catch (const std::runtime_error& e) {
            EXPECT_THAT(e.what(), testing::HasSubstr(runtime::File(temp.at(name)).nativePath()));
        }
    }
    // The parent, "plain", is a file, so nothing can be created below it. The second write aims at
    // a folder. Both must fail without touching what is there.
    EXPECT_THROW(FileUtil::write(runtime::File(temp.at("plain/out.jpg")), runtime::Bytes{1}),
                 std::runtime_error);
    EXPECT_THROW(FileUtil::write(runtime::File(temp.at("folder")), runtime::Bytes{1}),
                 std::runtime_error);
    EXPECT_EQ(ScratchFolder::textOf(temp.at("plain")), "kept");
    EXPECT_TRUE(runtime::File(temp.at("folder")).isDirectory());
}

TEST(FileUtil, ReadsAsynchronouslyWithProgressAsAFraction) {
    ScratchFolder temp;
    // One and a half chunks, so the read takes two frames. The first brings 1 of 1.5 chunks, a
    // fraction of 2/3, and the second the rest.
    const std::string text(runtime::AsyncFileReader::CHUNK_BYTES * 3 / 2, 'x');
    const File file(temp.write("big.bin", text));
    signals::Signal<> frame;
    std::vector<double> fractions;
    std::optional<runtime::Bytes> completed;
    auto reader = FileUtil::readAsync(
        frame, file,
        [&](const File& done, const runtime::Bytes& bytes) {
            EXPECT_EQ(done, file);
            completed = bytes;
        },
        [&](const File&, const runtime::Bytes&, double fraction) {
            fractions.push_back(fraction);
        });
    // Nothing is read before the first frame.
    EXPECT_TRUE(reader->bytes().empty());
    frame.dispatch();
    frame.dispatch();
    // Guards the access to the optional below.
    ASSERT_TRUE(completed.has_value());
    EXPECT_EQ(std::string(completed->begin(), completed->end()), text);
    EXPECT_THAT(fractions, testing::ElementsAre(testing::DoubleEq(2.0 / 3.0), 1.0));
}

TEST(FileUtil, WritesAsynchronouslyWithProgressAsAFraction) {
    ScratchFolder temp;
    const File file(temp.at("out.bin"));
    signals::Signal<> frame;
    std::vector<double> fractions;
    bool completed = false;
    // Four whole chunks give a quarter for each frame. Quarters are exact in binary, so the
    // fractions can be compared with plain equality, unlike the 2/3 of the read.
    auto writer = FileUtil::writeAsync(
        frame, file, runtime::Bytes(runtime::AsyncFileWriter::CHUNK_BYTES * 4, 9),
        [&](const File& done) { completed = done == file; },
        [&](const File&, double fraction) { fractions.push_back(fraction); });
    for (int i = 0; i < 4; ++i) {
        frame.dispatch();
    }
    EXPECT_TRUE(completed);
    EXPECT_EQ(fractions, (std::vector<double>{0.25, 0.5, 0.75, 1.0}));
    EXPECT_EQ(FileUtil::read(file).size(), runtime::AsyncFileWriter::CHUNK_BYTES * 4);
}

TEST(FileUtil, LogsAnAsynchronousFailureNobodyListensFor) {
    ScratchFolder temp;
    framework::testkit::LogCapture logs;
    signals::Signal<> frame;
    bool completed = false;
    // This read has a completion listener but none for errors, so its failure must go to the log.
    auto reader =
        FileUtil::readAsync(frame, runtime::File(temp.at("missing.png")),
                            [&](const File&, const runtime::Bytes&) { completed = true; });
    std::vector<std::string> reported;
    // The two empty arguments skip completion and progress. The last one hears the error, so this
    // failure stays out of the log.
    auto writer = FileUtil::writeAsync(
        frame, runtime::File(temp.at("missing/out.png")), runtime::Bytes{1}, {}, {},
        [&](const File&, const std::string& error) { reported.push_back(error); });
    frame.dispatch();
    // The second frame shows that a failure is reported once and not again with every frame.
    frame.dispatch();
    EXPECT_FALSE(completed);
    ASSERT_EQ(logs.lines().size(), 1u);
    EXPECT_EQ(logs.lines()[0].level, "WARNING");
    EXPECT_THAT(logs.lines()[0].message, testing::HasSubstr("missing.png"));
    EXPECT_EQ(reported.size(), 1u);
}

// The app goes on after either: a failed read loses nothing, a failed write loses what it was to
// keep. Neither may reach the tracker as a crash.
TEST(FileUtil, LogsAnUnheardFailedReadAsAWarningAndAFailedWriteAsCritical) {
    ScratchFolder temp;
    const auto tracker = std::make_shared<framework::RecordingTracker>();
    // The capture gets the tracker too, so the test sees both what is logged and what is passed on
    // from there.
    framework::testkit::LogCapture logs(tracker);
    signals::Signal<> frame;
    auto reader = FileUtil::readAsync(frame, runtime::File(temp.at("missing.png")));
    auto writer =
        FileUtil::writeAsync(frame, runtime::File(temp.at("missing/out.png")), runtime::Bytes{1});
    frame.dispatch();
    frame.dispatch();
    ASSERT_EQ(logs.lines().size(), 2u);
    for (const auto& line : logs.lines()) {
        // "missing.png" occurs in the read's path but not in "missing/out.png", so each line finds
        // its expected level whichever comes first.
        const bool isRead = line.message.find("missing.png") != std::string::npos;
        SCOPED_TRACE(line.message);
        EXPECT_EQ(line.level, isRead ? "WARNING" : "CRITICAL");
    }
    // A single entry: the failed read's warning does not reach the tracker, and the failed write
    // arrives as non-fatal.
    EXPECT_THAT(tracker->transcript, testing::ElementsAre("exception non-fatal"));
}

} // namespace
