#include "platform/runtime/LocalStore.h"

#include "platform/runtime/File.h"
#include "tests/support/ScratchFolder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <array>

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
    const StoreData values{{"VOLUME", 0.25},
                           {"ACTIVE_LOCALE", std::string("de_DE")},
                           {"SEEN_INTRO", true},
                           {"CLEARED", StoreValue()},
                           {"COUNT", 3.0}};
    {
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
    EXPECT_FALSE(runtime::File(temp.at("app")).exists());
    const platform::Expected<FlushStatus> flushed = store.flush(10);
    ASSERT_TRUE(flushed.isOk()) << flushed.error().message();
    ASSERT_EQ(flushed, FlushStatus::Flushed);
    EXPECT_EQ(store.file(), runtime::File(temp.at("app/data/sub/dir/default.json")));
    EXPECT_THAT(ScratchFolder::textOf(store.file().path()), testing::HasSubstr("\"VOLUME\": 1.0"));
}

TEST(LocalStore, KeepsOddNamesInsideItsFolder) {
    ScratchFolder temp;
    const File base(temp.makeFolder("base"));
    for (const char* name : {"../escape", "a/b", ".json", ""}) {
        SCOPED_TRACE(name);
        LocalStore store(base, name, "..");
        const platform::Expected<FlushStatus> flushed = store.flush(10);
        ASSERT_TRUE(flushed.isOk()) << flushed.error().message();
        ASSERT_EQ(flushed, FlushStatus::Flushed);
        EXPECT_EQ(store.file().parent().parent(), base);
        EXPECT_EQ(store.file().parent().name(), "%2E%2E");
    }
    EXPECT_EQ(runtime::File(temp.root()).getDirectoryListing().size(), 1u);
}

TEST(LocalStore, SetsABadFileAsideAndStartsEmpty) {
    struct Case {
        const char* name;
        const char* text;
        const char* problem;
    };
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
        EXPECT_EQ(ScratchFolder::textOf(report.setAsideFile->path()), text);
        EXPECT_FALSE(store.file().exists());
    }
}

TEST(LocalStore, NeverOverwritesAFileSetAsideEarlier) {
    ScratchFolder temp;
    temp.write("default.json.corrupt-1", "first bad file");
    temp.write("default.json", "second bad file");
    LocalStore store(runtime::File(temp.root()), "default");
    ASSERT_EQ(store.loadReport().setAsideFile, runtime::File(temp.at("default.json.corrupt-2")));
    EXPECT_EQ(ScratchFolder::textOf(temp.at("default.json.corrupt-1")), "first bad file");
    EXPECT_EQ(ScratchFolder::textOf(temp.at("default.json.corrupt-2")), "second bad file");

    store.data()["VOLUME"] = 0.5;
    EXPECT_EQ(store.flush(10), FlushStatus::Flushed);
    EXPECT_EQ(ScratchFolder::textOf(temp.at("default.json.corrupt-2")), "second bad file");
}

TEST(LocalStore, SetsAsideAFileItCannotRead) {
    ScratchFolder temp;
    temp.makeFolder("default.json/inside");
    LocalStore store(runtime::File(temp.root()), "default");
    EXPECT_EQ(store.loadReport().outcome, Outcome::SetAside);
    ASSERT_FALSE(store.loadReport().status.isOk());
    EXPECT_THAT(store.loadReport().status.error().message(), testing::HasSubstr("Is a directory"));
    EXPECT_TRUE(runtime::File(temp.at("default.json.corrupt-1/inside")).isDirectory());
}

TEST(LocalStore, FailsToFlushIntoAnUnwritableFolderAndKeepsItsValues) {
    ScratchFolder temp;
    temp.write("not-a-folder", "x");
    LocalStore store(runtime::File(temp.at("not-a-folder/app")), "default");
    store.data()["VOLUME"] = 0.0;
    const platform::Expected<FlushStatus> flushed = store.flush(10);
    ASSERT_FALSE(flushed.isOk());
    EXPECT_THAT(flushed.error().message(), testing::HasSubstr("not-a-folder"));
    EXPECT_EQ(store.data().at("VOLUME"), StoreValue(0.0));
    EXPECT_EQ(ScratchFolder::textOf(temp.at("not-a-folder")), "x");
}

TEST(LocalStore, ClearEmptiesTheDataAndRemovesTheFile) {
    ScratchFolder temp;
    LocalStore store(runtime::File(temp.root()), "default");
    store.data()["VOLUME"] = 1.0;
    ASSERT_EQ(store.flush(10), FlushStatus::Flushed);
    EXPECT_TRUE(store.clear().isOk());
    EXPECT_TRUE(store.data().empty());
    EXPECT_FALSE(store.file().exists());
    EXPECT_TRUE(store.clear().isOk());
    EXPECT_TRUE(LocalStore(runtime::File(temp.root()), "default").data().empty());
}

TEST(LocalStore, SerializesTextsThatAreNotUtf8InsteadOfFailing) {
    const std::string text = LocalStore::serialize({{"NAME", std::string("bad \xff byte")}});
    const platform::Expected<StoreData> data = LocalStore::parse(text);
    ASSERT_TRUE(data.isOk());
    EXPECT_EQ(data->at("NAME"), StoreValue(std::string("bad \xEF\xBF\xBD byte")));
}

} // namespace
