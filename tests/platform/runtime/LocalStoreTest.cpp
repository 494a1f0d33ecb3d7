/*
 * Checks a small settings store that keeps named values in one JSON file. Constructing a store
 * loads the file and leaves a report of how that went; the test then changes the values through
 * data() and writes them with flush, or drops them with clear. A second store on the same folder
 * shows what really reached the disk. Much of the rest concerns files that cannot be read: they
 * are renamed out of the way, or, when that is impossible, left alone with saving refused.
 */
#include "platform/runtime/LocalStore.h"

#include "platform/runtime/File.h"
#include "tests/support/ScratchFolder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <array>
#include <cmath>

namespace {

using runtime::File;
using runtime::FlushStatus;
using runtime::LocalStore;
using runtime::StoreData;
using runtime::StoreValue;
using ::testkit::ScratchFolder;
using Outcome = runtime::StoreLoadReport::Outcome;

TEST(LocalStore, KeepsEveryKindOfValueAcrossAReopen) {
    ScratchFolder temp;
    // One value of each kind: number, text, flag and null. COUNT is a whole number but must come
    // back as a double to compare equal.
    const StoreData values{{"VOLUME", 0.25},
                           {"ACTIVE_LOCALE", std::string("de_DE")},
                           {"SEEN_INTRO", true},
                           {"CLEARED", StoreValue()},
                           {"COUNT", 3.0}};
    {
        // The block ends this store's life before the reopening, so the values below can come only
        // from the file.
        LocalStore store(runtime::File(temp.root()), "default");
        EXPECT_EQ(store.loadReport().outcome, Outcome::Fresh);
        store.data() = values;
        EXPECT_EQ(store.flush(10), FlushStatus::Flushed);
        EXPECT_EQ(store.file(), runtime::File(temp.at("default.json")));
    }
    LocalStore reopened(runtime::File(temp.root()), "default");
    EXPECT_EQ(reopened.loadReport().outcome, Outcome::Loaded);
    EXPECT_EQ(reopened.data(), values);
}

TEST(LocalStore, WritesNothingUntilFlushedAndCreatesItsFolders) {
    ScratchFolder temp;
    LocalStore store(runtime::File(temp.at("app/data")), "default", "sub/dir");
    store.data()["VOLUME"] = 1.0;
    // Neither constructing the store nor changing its data may touch the disk; the folders appear
    // with the flush.
    EXPECT_FALSE(runtime::File(temp.at("app")).exists());
    const platform::Expected<FlushStatus> flushed = store.flush(10);
    ASSERT_TRUE(flushed.isOk()) << flushed.error().message();
    ASSERT_EQ(flushed, FlushStatus::Flushed);
    EXPECT_EQ(store.file(), runtime::File(temp.at("app/data/sub/dir/default.json")));
    EXPECT_THAT(ScratchFolder::textOf(store.file().path()), testing::HasSubstr("\"VOLUME\":1"));
}

TEST(LocalStore, KeepsOddNamesInsideItsFolder) {
    ScratchFolder temp;
    const File base(temp.makeFolder("base"));
    // A name may try to climb, contain a slash, look like a bare extension or be empty, and must
    // still give one file directly in the store's folder.
    for (const char* name : {"../escape", "a/b", ".json", ""}) {
        SCOPED_TRACE(name);
        LocalStore store(base, name, "..");
        const platform::Expected<FlushStatus> flushed = store.flush(10);
        ASSERT_TRUE(flushed.isOk()) << flushed.error().message();
        ASSERT_EQ(flushed, FlushStatus::Flushed);
        // Two steps up from the file must be the base, so the folder ".." was taken as a name and
        // not as a move upwards.
        EXPECT_EQ(store.file().parent().parent(), base);
        // The dots are percent-encoded: 2E is the hexadecimal code of a dot.
        EXPECT_EQ(store.file().parent().name(), "%2E%2E");
    }
    // The scratch folder still holds just "base", so nothing was written beside it.
    EXPECT_EQ(runtime::File(temp.root()).getDirectoryListing().size(), 1u);
}

TEST(LocalStore, SetsABadFileAsideAndStartsEmpty) {
    struct Case {
        const char* name;
        const char* text;
        const char* problem;
    };
    // The first two and the last are not JSON. The others parse, but a store must be an object
    // whose values are simple, and the message for a nested value names the key at fault.
    constexpr std::array<Case, 6> cases{{
        {"truncated", "{\"VOLUME\": 0.", "not valid JSON"},
        {"empty", "", "not valid JSON"},
        {"array", "[1, 2]", "not a JSON object"},
        {"nested", "{\"VOLUME\": {\"x\": 1}}", "\"VOLUME\""},
        {"list value", "{\"VOLUME\": [1]}", "\"VOLUME\""},
        {"binary", "\xff\xfe\x00garbage", "not valid JSON"},
    }};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new folder for each case, so that the number 1 is free every time.
        ScratchFolder temp;
        const std::string text(c.text, std::char_traits<char>::length(c.text));
        temp.write("default.json", text);
        LocalStore store(runtime::File(temp.root()), "default");
        EXPECT_TRUE(store.data().empty());
        const runtime::StoreLoadReport& report = store.loadReport();
        EXPECT_EQ(report.outcome, Outcome::SetAside);
        ASSERT_FALSE(report.status.isOk());
        EXPECT_THAT(report.status.error().message(), testing::HasSubstr(c.problem));
        EXPECT_THAT(report.status.error().message(), testing::HasSubstr(store.file().nativePath()));
        ASSERT_TRUE(report.setAsideFile.has_value());
        EXPECT_EQ(*report.setAsideFile, runtime::File(temp.at("default.json.corrupt-1")));
        // The bad file is moved with its content unchanged, so it can still be examined or
        // rescued.
        EXPECT_EQ(ScratchFolder::textOf(report.setAsideFile->path()), text);
        // Its old name is free again, which lets a later flush write a good file there.
        EXPECT_FALSE(store.file().exists());
    }
}

TEST(LocalStore, NeverOverwritesAFileSetAsideEarlier) {
    ScratchFolder temp;
    temp.write("default.json.corrupt-1", "first bad file");
    temp.write("default.json", "second bad file");
    LocalStore store(runtime::File(temp.root()), "default");
    // Number 1 is taken, so the next free one is used and the earlier file survives.
    ASSERT_EQ(store.loadReport().setAsideFile, runtime::File(temp.at("default.json.corrupt-2")));
    EXPECT_EQ(ScratchFolder::textOf(temp.at("default.json.corrupt-1")), "first bad file");
    EXPECT_EQ(ScratchFolder::textOf(temp.at("default.json.corrupt-2")), "second bad file");

    store.data()["VOLUME"] = 0.5;
    // Saving works normally after a file was set aside, and must not disturb the copies.
    EXPECT_EQ(store.flush(10), FlushStatus::Flushed);
    EXPECT_EQ(ScratchFolder::textOf(temp.at("default.json.corrupt-2")), "second bad file");
}

TEST(LocalStore, SetsAsideAFileItCannotRead) {
    ScratchFolder temp;
    // A folder stands where the file should be, so reading it fails before any JSON is seen. It is
    // renamed whole, with what it contains.
    temp.makeFolder("default.json/inside");
    LocalStore store(runtime::File(temp.root()), "default");
    EXPECT_EQ(store.loadReport().outcome, Outcome::SetAside);
    ASSERT_FALSE(store.loadReport().status.isOk());
    EXPECT_THAT(store.loadReport().status.error().message(), testing::HasSubstr("Is a directory"));
    EXPECT_TRUE(runtime::File(temp.at("default.json.corrupt-1/inside")).isDirectory());
}

// A bad store file with every set-aside name taken, in a folder that can be written (so a
// save would go through if the store allowed it), whoever runs the test.
void writeAStuckBadFile(const ScratchFolder& temp) {
    temp.write("default.json", "{\"VOLUME\": 0");
    // Both ends are included, since one free number would be enough for the store to set the file
    // aside.
    for (int n = 1; n <= LocalStore::MAX_SET_ASIDE_NUMBER; ++n) {
        temp.write("default.json.corrupt-" + std::to_string(n), "older");
    }
}

TEST(LocalStore, NeverSavesOverAFileItCouldNeitherReadNorSetAside) {
    ScratchFolder temp;
    writeAStuckBadFile(temp);
    LocalStore store(runtime::File(temp.root()), "default");
    EXPECT_EQ(store.loadReport().outcome, Outcome::LeftInPlace);
    ASSERT_FALSE(store.loadReport().status.isOk());
    EXPECT_THAT(store.loadReport().status.error().message(),
                testing::HasSubstr(store.file().nativePath()));
    EXPECT_FALSE(store.loadReport().setAsideFile.has_value());
    // The store can still be used in memory, starting empty, although it will not save.
    EXPECT_TRUE(store.data().empty());

    store.data()["VOLUME"] = 1.0;
    const platform::Expected<FlushStatus> flushed = store.flush(10);
    ASSERT_FALSE(flushed.isOk());
    EXPECT_THAT(flushed.error().message(), testing::HasSubstr("Not saving over"));
    // clear would delete the file, and with it the one copy of data that could not be read, so it
    // is refused as well.
    EXPECT_FALSE(store.clear().isOk());
    EXPECT_EQ(ScratchFolder::textOf(store.file().path()), "{\"VOLUME\": 0");
    // The older copies plus default.json: no new file was made and none was removed.
    EXPECT_EQ(runtime::File(temp.root()).getDirectoryListing().size(),
              std::size_t(LocalStore::MAX_SET_ASIDE_NUMBER) + 1);
}

TEST(LocalStore, FailsToFlushIntoAnUnwritableFolderAndKeepsItsValues) {
    ScratchFolder temp;
    // A plain file in the folder's place stops the creation of folders even for a user whom
    // permissions would not stop.
    temp.write("not-a-folder", "x");
    LocalStore store(runtime::File(temp.at("not-a-folder/app")), "default");
    EXPECT_EQ(store.loadReport().outcome, Outcome::Fresh) << "there is no file to read";
    store.data()["VOLUME"] = 0.0;
    const platform::Expected<FlushStatus> flushed = store.flush(10);
    ASSERT_FALSE(flushed.isOk());
    EXPECT_THAT(flushed.error().message(), testing::HasSubstr("not-a-folder"));
    // A failed flush leaves the values in memory, so the caller can go on using them or flush
    // again.
    EXPECT_EQ(store.data().at("VOLUME"), StoreValue(0.0));
    EXPECT_EQ(ScratchFolder::textOf(temp.at("not-a-folder")), "x");
}

// Many short settings, written compactly, stay well within what the store reads back; written
// indented with a fraction on every whole number they would not.
TEST(LocalStore, ReadsBackALargeStoreItWrote) {
    ScratchFolder temp;
    StoreData values;
    // 105 bytes a setting compactly, 111 indented: 4.04 MB against 4.27 MB.
    for (int i = 0; i < 38500; ++i) {
        // Starting at 100000 keeps the number at six digits, so a key is 100 bytes. With two
        // quotes, a colon, one digit and a comma that makes 105, and 38500 of them come to
        // 4042500, under the limit of 4194304.
        values.emplace(std::to_string(100000 + i) + std::string(94, 'k'), double(i % 10));
    }
    // These do not survive being written as plain integers: a fraction would be cut, negative zero
    // would lose its sign, and 1e300 is beyond any built-in integer type.
    values.emplace("HALF", 0.5);
    values.emplace("NEGATIVE_ZERO", -0.0);
    values.emplace("HUGE", 1e300);
    {
        LocalStore store(runtime::File(temp.root()), "default");
        store.data() = values;
        ASSERT_EQ(store.flush(10), FlushStatus::Flushed);
    }
    LocalStore reopened(runtime::File(temp.root()), "default");
    ASSERT_EQ(reopened.loadReport().outcome, Outcome::Loaded);
    EXPECT_EQ(reopened.data(), values);
    // -0.0 compares equal to 0.0, so the comparison above would not notice a lost sign.
    EXPECT_TRUE(std::signbit(std::get<double>(reopened.data().at("NEGATIVE_ZERO"))));
}

// A text of control characters is six times longer escaped than held: a flush that the next
// start would refuse fails instead, and the good file stays.
TEST(LocalStore, RefusesToWriteWhatItWouldNotReadBack) {
    ScratchFolder temp;
    LocalStore store(runtime::File(temp.root()), "default");
    store.data()["VOLUME"] = 0.5;
    ASSERT_EQ(store.flush(10), FlushStatus::Flushed);
    const std::string before = ScratchFolder::textOf(store.file().path());

    store.data()["NOTE"] = std::string(LocalStore::MAX_FILE_BYTES / 5, '\x01');
    const platform::Expected<FlushStatus> flushed = store.flush(10);
    ASSERT_FALSE(flushed.isOk());
    EXPECT_THAT(flushed.error().message(), testing::HasSubstr(store.file().nativePath()));
    EXPECT_THAT(flushed.error().message(), testing::HasSubstr("more than the 4194304"));
    EXPECT_EQ(ScratchFolder::textOf(store.file().path()), before);
    // The refused flush leaves no temporary file beside the good one.
    EXPECT_EQ(runtime::File(temp.root()).getDirectoryListing().size(), 1u);
    // A new store reads the last good save, not the values that were refused.
    EXPECT_EQ(LocalStore(runtime::File(temp.root()), "default").data().at("VOLUME"),
              StoreValue(0.5));
}

TEST(LocalStore, ClearEmptiesTheDataAndRemovesTheFile) {
    ScratchFolder temp;
    LocalStore store(runtime::File(temp.root()), "default");
    store.data()["VOLUME"] = 1.0;
    ASSERT_EQ(store.flush(10), FlushStatus::Flushed);
    EXPECT_TRUE(store.clear().isOk());
    EXPECT_TRUE(store.data().empty());
    EXPECT_FALSE(store.file().exists());
    // Clearing again succeeds, because a file that is already gone is what clear is after.
    EXPECT_TRUE(store.clear().isOk());
    EXPECT_TRUE(LocalStore(runtime::File(temp.root()), "default").data().empty());
}

TEST(LocalStore, SerializesTextsThatAreNotUtf8InsteadOfFailing) {
    const std::string text = LocalStore::serialize({{"NAME", std::string("bad \xff byte")}});
    const platform::Expected<StoreData> data = LocalStore::parse(text);
    ASSERT_TRUE(data.isOk());
    // The byte 0xFF cannot occur in UTF-8. It comes back as EF BF BD, the replacement character
    // U+FFFD, so the save succeeds at the price of that byte.
    EXPECT_EQ(data->at("NAME"), StoreValue(std::string("bad \xEF\xBF\xBD byte")));
}

} // namespace
