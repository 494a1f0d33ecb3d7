/*
 * Runs GATracker against a fake analytics client and compares the hits that come out as text. When
 * init asks for a tracker, the fake client hands out a fake hit tracker, and both write into a
 * Wire that the test owns and reads afterwards. Hits flow only after init has run on a client that
 * reports support; otherwise the calls are dropped without an error. The last test
 * default-constructs the tracker, leaving no Wire to inspect, so it checks the state flags alone.
 */
#include "framework/runtime/GATracker.h"

#include "platform/analytics/DesktopAnalyticsClient.h"

#include <gtest/gtest.h>

#include <vector>

using framework::GATracker;

namespace {

// What a fake analytics client was asked to send, one line per hit.
struct Wire {
    std::vector<std::string> hits;
    // One entry per createDefaultTracker call, so a test sees whether a tracker was requested at
    // all and for which id.
    std::vector<std::string> propertyIds;
};

class FakeHitTracker : public analytics::IHitTracker {
public:
    // Keeps a reference, so the Wire must outlive the tracker; the tests declare it first, which
    // makes it the last to be destroyed.
    explicit FakeHitTracker(Wire& wire) : _wire(wire) {}
    void sendScreenView(std::string_view screenName) override {
        _wire.hits.push_back("screen " + std::string(screenName));
    }
    void sendEvent(std::string_view category, std::string_view action,
                   const std::optional<std::string>& label, int32_t value) override {
        // A missing label is written as "-" to keep the number of fields fixed: SAVE without label
        // and value gives "event DRAWING SAVE - 0".
        _wire.hits.push_back("event " + std::string(category) + " " + std::string(action) + " " +
                             label.value_or("-") + " " + std::to_string(value));
    }
    void sendTiming(std::string_view category, std::string_view variableName, int32_t milliseconds,
                    const std::optional<std::string>& label) override {
        _wire.hits.push_back("timing " + std::string(category) + " " + std::string(variableName) +
                             " " + std::to_string(milliseconds) + " " + label.value_or("-"));
    }
    void sendException(std::string_view description, bool isFatal) override {
        _wire.hits.push_back("exception " + std::string(description) +
                             (isFatal ? " fatal" : " non-fatal"));
    }

private:
    Wire& _wire;
};

class FakeClient : public analytics::IAnalyticsClient {
public:
    FakeClient(Wire& wire, bool isSupported) : _wire(wire), _isSupported(isSupported) {}
    bool isSupported() const override { return _isSupported; }
    std::unique_ptr<analytics::IHitTracker>
    createDefaultTracker(std::string_view propertyId) override {
        _wire.propertyIds.emplace_back(propertyId);
        return std::make_unique<FakeHitTracker>(_wire);
    }

private:
    Wire& _wire;
    bool _isSupported;
};

// Covers the four kinds of hit in one go, for the tests that expect them dropped as well as the
// one that expects them sent.
void sendOneOfEach(GATracker& tracker) {
    tracker.view("bg/home_screen/");
    tracker.event("SELECT", "TOOL", "BRUSH");
    tracker.timing("LOADING", "BOOT", 870);
    tracker.exception("history", true);
}

} // namespace

TEST(GATracker, SendsEachCallOnceInitialised) {
    Wire wire;
    GATracker tracker(std::make_unique<FakeClient>(wire, true));
    EXPECT_TRUE(tracker.isSupported());
    // Support is known from the client alone, while initialized() turns true through init.
    EXPECT_FALSE(tracker.initialized());
    tracker.init("UA-1");
    EXPECT_TRUE(tracker.initialized());
    sendOneOfEach(tracker);
    tracker.event("DRAWING", "SAVE");
    tracker.timing("LOADING", "ASSET_IDS_SCENE_DRAW", 12, "label");
    tracker.exception("history");
    EXPECT_EQ(wire.propertyIds, std::vector<std::string>{"UA-1"});
    EXPECT_EQ(wire.hits, (std::vector<std::string>{
                             "screen /bg/home_screen/",
                             "event SELECT TOOL BRUSH 0",
                             "timing LOADING BOOT 870 -",
                             "exception history fatal",
                             "event DRAWING SAVE - 0",
                             "timing LOADING ASSET_IDS_SCENE_DRAW 12 label",
                             "exception history non-fatal",
                         }));
}

TEST(GATracker, PutsASlashInFrontOfAPageThatLacksOne) {
    // A leading slash is added when missing and not doubled when present; the empty page becomes
    // "/".
    const std::pair<const char*, const char*> cases[] = {
        {"bg/home_screen/", "screen /bg/home_screen/"},
        {"/bg/", "screen /bg/"},
        {"", "screen /"},
    };
    for (const auto& [page, hit] : cases) {
        Wire wire;
        GATracker tracker(std::make_unique<FakeClient>(wire, true));
        tracker.init("UA-1");
        // The title and location leave no trace in the hit, which holds the page alone.
        tracker.view(page, "title", "location");
        EXPECT_EQ(wire.hits, std::vector<std::string>{hit});
    }
}

TEST(GATracker, DropsEverythingBeforeInit) {
    Wire wire;
    GATracker tracker(std::make_unique<FakeClient>(wire, true));
    sendOneOfEach(tracker);
    EXPECT_TRUE(wire.hits.empty());
}

TEST(GATracker, NeverInitialisesWhereAnalyticsAreUnsupported) {
    Wire wire;
    GATracker tracker(std::make_unique<FakeClient>(wire, false));
    // Without support, init must stop before it asks the client for a tracker, hence the check
    // that propertyIds stays empty too.
    tracker.init("UA-1");
    sendOneOfEach(tracker);
    EXPECT_FALSE(tracker.initialized());
    EXPECT_TRUE(wire.propertyIds.empty());
    EXPECT_TRUE(wire.hits.empty());
}

TEST(GATracker, IsUnsupportedOnTheDesktop) {
    GATracker tracker;
    tracker.init("UA-1");
    sendOneOfEach(tracker);
    EXPECT_FALSE(tracker.isSupported());
    EXPECT_FALSE(tracker.initialized());
}
