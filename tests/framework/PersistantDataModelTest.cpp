/*
 * Tests LocalStoreDataModel from setValue down to the flush, first over a scripted fake store and
 * then over real files in a scratch folder. A write passes through CookieModel into the store's
 * data and is flushed, and the model announces it on the bus. The script decides whether a flush
 * is done, pending or failed. While one is pending, later writes wait in a queue until the test
 * calls settle, which replays them. The disk tests reopen the model to see what was really saved.
 */
#include "framework/basis/LocalStoreDataModel.h"

#include "framework/basis/PersistantDataModelEvent.h"
#include "framework/store/CookieModel.h"
#include "platform/inject/EventBus.h"
#include "platform/runtime/File.h"
#include "platform/runtime/LocalStore.h"
#include "tests/framework/LogCapture.h"
#include "tests/support/ScratchFolder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <deque>
#include <sstream>

namespace {

using framework::CookieModel;
using framework::LocalStoreDataModel;
using framework::PersistantDataModelEvent;
using runtime::FlushStatus;
using runtime::StoreData;
using runtime::StoreValue;
using FlushAnswer = platform::Expected<FlushStatus>;

const FlushAnswer DISK_FULL = platform::Error("disk full");

// A store whose flushes answer as the test scripts them (flushed unless told otherwise) and
// remember what each flush would have written.
class FakeLocalStore : public runtime::ILocalStore {
public:
    const std::string& name() const override { return _name; }
    const runtime::StoreLoadReport& loadReport() const override { return _report; }
    StoreData& data() override { return _data; }
    FlushAnswer flush(std::size_t) override {
        // Copies the data before choosing an answer, so pending and failed flushes are recorded
        // too, and later changes to the data leave the copy alone.
        flushed.push_back(_data);
        // Answers are used up in order and flushes succeed once none are left, so a single
        // scripted Pending affects the next flush alone.
        const FlushAnswer status = answers.empty() ? FlushStatus::Flushed : answers.front();
        if (!answers.empty()) {
            answers.pop_front();
        }
        return status;
    }
    platform::Status clear() override {
        _data.clear();
        ++clears;
        return {};
    }

    // Plays the late reply to a pending flush; the tests pass FLUSH_SUCCESS or FLUSH_FAILED.
    void settle(std::string_view code) { onStatus.dispatch(std::string(code)); }

    std::deque<FlushAnswer> answers;
    std::vector<StoreData> flushed;
    int clears = 0;

private:
    std::string _name = "default";
    runtime::StoreLoadReport _report;
    StoreData _data;
};

// Renders a stored value for the expected strings. Text is quoted so that "1" and the number 1
// stay apart, and a double takes the stream's short form, 1.0 as 1.
std::string describe(const StoreValue& value) {
    return std::visit(
        [](const auto& v) -> std::string {
            using T = std::decay_t<decltype(v)>;
            // The choice must be made at compile time: the visitor is instantiated for
            // std::monostate too, and the string concatenation in the last branch would not
            // compile for it.
            if constexpr (std::is_same_v<T, std::monostate>) {
                return "none";
            } else if constexpr (std::is_same_v<T, bool>) {
                return v ? "true" : "false";
            } else if constexpr (std::is_same_v<T, double>) {
                std::ostringstream out;
                out << v;
                return out.str();
            } else {
                return "\"" + v + "\"";
            }
        },
        value);
}

class PersistantDataModel : public testing::Test {
protected:
    PersistantDataModel() {
        auto fake = std::make_unique<FakeLocalStore>();
        // The raw pointers are taken before ownership moves on: the model takes the CookieModel,
        // which took the store, so use them only while model lives.
        store = fake.get();
        auto cookieModel = std::make_unique<CookieModel>(std::move(fake));
        cookies = cookieModel.get();
        model = std::make_unique<LocalStoreDataModel>(bus, std::move(cookieModel));
        for (std::string_view type :
             {PersistantDataModelEvent::SET, PersistantDataModelEvent::DEFAULT_SET,
              PersistantDataModelEvent::DELETED, PersistantDataModelEvent::ALL_DELETED}) {
            // The same listener code serves the four event types, so events keeps their order
            // across types, such as DEFAULT_SET before SET.
            bus.addListener(
                type, signals::ListenerKey(this, 0), [this](const inject::Event& event) {
                    const auto* change = event.payloadOrNull<PersistantDataModelEvent>();
                    ASSERT_NE(change, nullptr);
                    EXPECT_EQ(change->type, event.type);
                    events.push_back(change->type + " " + change->id.value_or("-") + " " +
                                     describe(change->value));
                });
        }
    }

    // The value each flush wrote for `id`.
    std::vector<std::string> flushedValuesOf(const std::string& id) const {
        std::vector<std::string> values;
        for (const StoreData& data : store->flushed) {
            const auto it = data.find(id);
            // A flush without the key still gets an entry, so the result has one element per
            // flush.
            values.push_back(it != data.end() ? describe(it->second) : "absent");
        }
        return values;
    }

    framework::testkit::LogCapture logs;
    inject::EventBus bus;
    FakeLocalStore* store = nullptr;
    CookieModel* cookies = nullptr;
    std::unique_ptr<LocalStoreDataModel> model;
    std::vector<std::string> events;
};

using Strings = std::vector<std::string>;

TEST_F(PersistantDataModel, OffersADefaultAndAlwaysReportsTheValueTheKeyHolds) {
    model->setDefaultValue("VOLUME", 1.0);
    EXPECT_EQ(model->getValue("VOLUME"), StoreValue(1.0));
    // An accepted default raises DEFAULT_SET with the offer, then SET with the value the key now
    // holds.
    EXPECT_EQ(events, (Strings{"DEFAULT_SET VOLUME 1", "SET VOLUME 1"}));

    model->setValue("VOLUME", 0.0);
    events.clear();
    // The stored 0 counts as a value, so this default is reported but not written: SET carries 0,
    // and no third flush appears.
    model->setDefaultValue("VOLUME", 1.0);
    EXPECT_EQ(model->getValue("VOLUME"), StoreValue(0.0));
    EXPECT_EQ(events, (Strings{"DEFAULT_SET VOLUME 1", "SET VOLUME 0"}));
    EXPECT_EQ(flushedValuesOf("VOLUME"), (Strings{"1", "0"}));
}

TEST_F(PersistantDataModel, TreatsAStoredNullAsAbsent) {
    // Storing an empty value leaves the key absent for hasValue, which lets the default move in.
    model->setValue("ACTIVE_LOCALE", StoreValue());
    EXPECT_FALSE(model->hasValue("ACTIVE_LOCALE"));
    model->setDefaultValue("ACTIVE_LOCALE", std::string("en_US"));
    EXPECT_EQ(model->getValue("ACTIVE_LOCALE"), StoreValue(std::string("en_US")));
    EXPECT_FALSE(model->hasValue("NEVER_STORED"));
    EXPECT_EQ(model->getValue("NEVER_STORED"), StoreValue());
}

TEST_F(PersistantDataModel, ReportsDeletionsWhetherOrNotTheKeyWasStored) {
    model->setValue("VOLUME", 0.5);
    model->deleteValue("VOLUME");
    model->deleteValue("NEVER_STORED");
    model->deleteAll();
    EXPECT_EQ(events, (Strings{"SET VOLUME 0.5", "DELETED VOLUME none", "DELETED NEVER_STORED none",
                               "ALL_DELETED - none"}));
    EXPECT_FALSE(model->hasValue("VOLUME"));
    EXPECT_EQ(store->clears, 1);
}

TEST_F(PersistantDataModel, ASetListenerReadsTheNewValueBack) {
    StoreValue readBack;
    // Key number 1 keeps this listener apart from the fixture's, which uses 0. It reads during the
    // dispatch, so the value must be in place before SET is raised.
    bus.addListener(PersistantDataModelEvent::SET, signals::ListenerKey(this, 1),
                    [&](const inject::Event&) { readBack = model->getValue("VOLUME"); });
    model->setValue("VOLUME", 0.0);
    EXPECT_EQ(readBack, StoreValue(0.0));
}

TEST_F(PersistantDataModel, QueuesWritesWhileAFlushIsPendingAndReplaysThemInOrder) {
    // The first flush stays open, so 0.2 to 0.4 are queued and reads keep giving 0.1, the value in
    // the store.
    store->answers = {FlushStatus::Pending};
    model->setValue("VOLUME", 0.1);
    model->setValue("VOLUME", 0.2);
    EXPECT_EQ(model->getValue("VOLUME"), StoreValue(0.1));
    model->setValue("VOLUME", 0.3);
    model->setValue("VOLUME", 0.4);
    EXPECT_EQ(model->getValue("VOLUME"), StoreValue(0.1));

    // Success replays the queue as separate writes, each with its own flush, rather than jumping
    // straight to 0.4.
    store->settle(runtime::FLUSH_SUCCESS);
    EXPECT_EQ(model->getValue("VOLUME"), StoreValue(0.4));
    EXPECT_EQ(flushedValuesOf("VOLUME"), (Strings{"0.1", "0.2", "0.3", "0.4"}));
    EXPECT_FALSE(cookies->isPending());
}

TEST_F(PersistantDataModel, AReplayThatGoesPendingAgainRequeuesTheRestOnce) {
    // Here 1 goes pending and 2, 3 and 4 are queued. The first success replays 2, which is
    // flushed, and 3, which goes pending, so 4 waits again until the second success.
    store->answers = {FlushStatus::Pending, FlushStatus::Flushed, FlushStatus::Pending};
    model->setValue("A", 1.0);
    model->setValue("A", 2.0);
    model->setValue("A", 3.0);
    model->setValue("A", 4.0);

    store->settle(runtime::FLUSH_SUCCESS);
    EXPECT_EQ(model->getValue("A"), StoreValue(3.0));
    EXPECT_TRUE(cookies->isPending());
    store->settle(runtime::FLUSH_SUCCESS);
    EXPECT_EQ(model->getValue("A"), StoreValue(4.0));
    EXPECT_EQ(flushedValuesOf("A"), (Strings{"1", "2", "3", "4"}));
    // A status with nothing pending changes nothing.
    store->settle(runtime::FLUSH_SUCCESS);
    EXPECT_EQ(flushedValuesOf("A"), (Strings{"1", "2", "3", "4"}));
}

TEST_F(PersistantDataModel, ADefaultOfferedWhileAFlushIsPendingReportsTheValueToCome) {
    store->answers = {FlushStatus::Pending};
    model->setValue("LOCALE", std::string("fr_FR"));
    // VOLUME has neither a stored nor a queued value, so its default is accepted and SET announces
    // 1 ahead of the write.
    model->setDefaultValue("VOLUME", 1.0);
    model->setValue("SPEED", 2.0);
    // SPEED is not in the store yet, but 2 is waiting in the queue, so the default loses and SET
    // reports 2.
    model->setDefaultValue("SPEED", 1.0);
    EXPECT_EQ(events, (Strings{"SET LOCALE \"fr_FR\"", "DEFAULT_SET VOLUME 1", "SET VOLUME 1",
                               "SET SPEED 2", "DEFAULT_SET SPEED 1", "SET SPEED 2"}));

    store->settle(runtime::FLUSH_SUCCESS);
    EXPECT_EQ(model->getValue("VOLUME"), StoreValue(1.0));
    // The queued write of the key is not replaced by the default offered after it.
    EXPECT_EQ(model->getValue("SPEED"), StoreValue(2.0));
}

TEST_F(PersistantDataModel, KeepsTheStoredValuesWhenTheSystemDeniesAccess) {
    model->setValue("LOCALE", std::string("de_DE"));
    // LOCALE is flushed by now, the VOLUME flush will hang and SPEED will be queued, so the
    // refusal meets one value in each of the three states.
    store->answers = {FlushStatus::Pending};
    model->setValue("VOLUME", 0.0);
    model->setValue("SPEED", 3.0);
    store->settle(runtime::FLUSH_FAILED);

    EXPECT_TRUE(cookies->deniedAccess());
    EXPECT_EQ(model->getValue("LOCALE"), StoreValue(std::string("de_DE")));
    EXPECT_EQ(model->getValue("VOLUME"), StoreValue(0.0));
    EXPECT_EQ(model->getValue("SPEED"), StoreValue(3.0));
    EXPECT_EQ(store->flushed.size(), 2u); // the replayed write stays in memory

    // A write after the denial changes memory without another flush, so the count stays at 2 and
    // the log keeps its single line.
    model->setValue("VOLUME", 1.0);
    EXPECT_EQ(model->getValue("VOLUME"), StoreValue(1.0));
    EXPECT_EQ(store->flushed.size(), 2u);
    EXPECT_EQ(logs.count("CRITICAL"), 1);
    EXPECT_TRUE(logs.contains("Local store \"default\" could not be saved"));
}

TEST_F(PersistantDataModel, AWriteThatOverridesADenialFlushesTheValuesOfTheDeniedTime) {
    store->answers = {FlushStatus::Pending};
    model->setValue("VOLUME", 0.0);
    store->settle(runtime::FLUSH_FAILED);
    model->setValue("LOCALE", std::string("it_IT"));

    store->answers = {FlushStatus::Pending};
    // The last argument lets this write through despite the denial. Its flush covers the store's
    // whole data, so VOLUME and LOCALE, held in memory until now, are saved along with SPEED.
    cookies->setCookie("SPEED", 2.0, 10, true);
    store->settle(runtime::FLUSH_SUCCESS);

    EXPECT_FALSE(cookies->deniedAccess());
    EXPECT_EQ(store->flushed.back(),
              (StoreData{{"VOLUME", 0.0}, {"LOCALE", std::string("it_IT")}, {"SPEED", 2.0}}));
    EXPECT_EQ(model->getValue("LOCALE"), StoreValue(std::string("it_IT")));
}

TEST_F(PersistantDataModel, ADeletionIsNotUndoneByAWriteQueuedBeforeIt) {
    // B is still queued when it is deleted. A plain replay would bring it back as 2, so the
    // deletion must win over the earlier write while C still arrives.
    store->answers = {FlushStatus::Pending};
    model->setValue("A", 1.0);
    model->setValue("B", 2.0);
    model->setValue("C", 3.0);
    model->deleteValue("B");
    store->settle(runtime::FLUSH_SUCCESS);
    EXPECT_FALSE(model->hasValue("B"));
    EXPECT_EQ(model->getValue("C"), StoreValue(3.0));

    // The same for deleteAll: A belongs to the pending flush and C to the queue, and neither may
    // come back after the success.
    store->answers = {FlushStatus::Pending};
    model->setValue("A", 5.0);
    model->setValue("C", 6.0);
    model->deleteAll();
    store->settle(runtime::FLUSH_SUCCESS);
    EXPECT_FALSE(model->hasValue("A"));
    EXPECT_FALSE(model->hasValue("C"));
}

TEST_F(PersistantDataModel, AStoreThatCannotBeWrittenIsLoggedOnceAndTheValuesStay) {
    // Three failures in a row give one log line, and the values stay readable. Unlike
    // FLUSH_FAILED, such an error does not count as denied access.
    store->answers = {DISK_FULL, DISK_FULL, DISK_FULL};
    model->setValue("VOLUME", 0.0);
    model->setValue("LOCALE", std::string("es_ES"));
    model->setValue("VOLUME", 0.5);
    EXPECT_EQ(model->getValue("VOLUME"), StoreValue(0.5));
    EXPECT_EQ(model->getValue("LOCALE"), StoreValue(std::string("es_ES")));
    EXPECT_FALSE(cookies->deniedAccess());
    ASSERT_EQ(logs.count("CRITICAL"), 1);
    EXPECT_EQ(logs.lines()[0].message, "Local store \"default\" could not be saved: disk full");

    // Once saving works again, a later failure is worth a line of its own.
    model->setValue("VOLUME", 1.0);
    store->answers = {DISK_FULL};
    model->setValue("VOLUME", 0.0);
    EXPECT_EQ(logs.count("CRITICAL"), 2);
}

class PersistantDataOnDisk : public testing::Test {
protected:
    // Builds a new model over the same scratch folder, so calling it again acts as a new launch.
    std::unique_ptr<LocalStoreDataModel> open(bool clearPreviousSession = false) {
        return LocalStoreDataModel::open(bus, runtime::File(temp.root()), "default", {}, false,
                                         clearPreviousSession);
    }
    ::testkit::ScratchFolder temp;
    framework::testkit::LogCapture logs;
    inject::EventBus bus;
};

TEST_F(PersistantDataOnDisk, KeepsTheSettingsAcrossALaunch) {
    // The temporary model is gone at the end of its statement, so the next one can know the value
    // from the file alone.
    open()->setValue("VOLUME", 0.0);
    open()->setValue("ACTIVE_LOCALE", std::string("nl_NL"));
    const auto model = open();
    EXPECT_EQ(model->getValue("VOLUME"), StoreValue(0.0));
    EXPECT_EQ(model->getValue("ACTIVE_LOCALE"), StoreValue(std::string("nl_NL")));
    // Opening with clearPreviousSession drops the stored values, and the plain open after it shows
    // that they are gone from the file as well.
    EXPECT_TRUE(open(true)->getValue("VOLUME") == StoreValue());
    EXPECT_FALSE(open()->hasValue("ACTIVE_LOCALE"));
    EXPECT_TRUE(logs.lines().empty());
}

TEST_F(PersistantDataOnDisk, StartsEmptyFromACorruptFileWithOneCriticalLine) {
    temp.write("default.json", "{\"VOLUME\": 0");
    const auto model = open();
    EXPECT_FALSE(model->hasValue("VOLUME"));
    ASSERT_EQ(logs.lines().size(), 1u);
    EXPECT_EQ(logs.lines()[0].level, "CRITICAL");
    EXPECT_THAT(logs.lines()[0].message,
                testing::HasSubstr(runtime::File(temp.at("default.json.corrupt-1")).nativePath()));
    model->setValue("VOLUME", 1.0);
    // The broken bytes survive under the set-aside name, while the new value goes into a fresh
    // store file that the next open reads.
    EXPECT_EQ(::testkit::ScratchFolder::textOf(temp.at("default.json.corrupt-1")),
              "{\"VOLUME\": 0");
    EXPECT_EQ(open()->getValue("VOLUME"), StoreValue(1.0));
}

// Every set-aside name is taken, so the bad file stays where it is: one line says the store
// will not be saved, the values live in memory, and the file is never written over.
TEST_F(PersistantDataOnDisk, NeverSavesOverAFileItCouldNotSetAsideAndSaysSoOnce) {
    temp.write("default.json", "{\"VOLUME\": 0");
    // The loop includes the highest number the store may use, so no free name is left.
    for (int n = 1; n <= runtime::LocalStore::MAX_SET_ASIDE_NUMBER; ++n) {
        temp.write("default.json.corrupt-" + std::to_string(n), "older");
    }
    const auto model = open();
    ASSERT_EQ(logs.lines().size(), 1u);
    EXPECT_EQ(logs.lines()[0].level, "CRITICAL");
    EXPECT_THAT(logs.lines()[0].message, testing::HasSubstr("will not be saved over that file"));
    model->setValue("VOLUME", 1.0);
    model->setValue("ACTIVE_LOCALE", std::string("nl_NL"));
    EXPECT_EQ(model->getValue("VOLUME"), StoreValue(1.0));
    EXPECT_EQ(logs.lines().size(), 1u);
    EXPECT_EQ(::testkit::ScratchFolder::textOf(temp.at("default.json")), "{\"VOLUME\": 0");
}

} // namespace
