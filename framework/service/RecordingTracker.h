#pragma once
// A tracker that records every call, for tests: hand it to the code under test (or to the
// logger) and read back what was sent, per kind or as one transcript in call order.
// It is supported and reports `initialized` once `init` has been called; it records all calls,
// before `init` too, so a test sees what the code sent rather than what a real tracker dropped.

#include "framework/service/ITracker.h"

#include <string>
#include <vector>

namespace framework {

class RecordingTracker : public ITracker {
public:
    struct View {
        std::string page;
        std::optional<std::string> title;
        std::optional<std::string> location;
    };
    struct Event {
        std::string category;
        std::string action;
        std::optional<std::string> label;
        int32_t value = 0;
    };
    struct Timing {
        std::string category;
        std::string action;
        int32_t value = 0;
        std::optional<std::string> label;
    };
    struct Exception {
        std::string message;
        bool isFatal = false;
    };

    void init(std::string_view propertyId) override {
        propertyIds.emplace_back(propertyId);
        _initialized = true;
        transcript.push_back("init " + std::string(propertyId));
    }
    void view(std::string_view page, std::optional<std::string> title = std::nullopt,
              std::optional<std::string> location = std::nullopt) override {
        views.push_back({std::string(page), std::move(title), std::move(location)});
        transcript.push_back("view " + std::string(page));
    }
    void event(std::string_view category, std::string_view action,
               std::optional<std::string> label = std::nullopt, int32_t value = 0) override {
        transcript.push_back("event " + std::string(category) + " " + std::string(action) + " " +
                             label.value_or("-") + " " + std::to_string(value));
        events.push_back({std::string(category), std::string(action), std::move(label), value});
    }
    void timing(std::string_view category, std::string_view action, int32_t value,
                std::optional<std::string> label = std::nullopt) override {
        transcript.push_back("timing " + std::string(category) + " " + std::string(action) + " " +
                             std::to_string(value) + " " + label.value_or("-"));
        timings.push_back({std::string(category), std::string(action), value, std::move(label)});
    }
    void exception(std::string_view message, bool isFatal = false) override {
        exceptions.push_back({std::string(message), isFatal});
        transcript.push_back(std::string(isFatal ? "exception fatal" : "exception non-fatal"));
    }

    bool initialized() const override { return _initialized; }
    bool isSupported() const override { return true; }

    std::vector<std::string> propertyIds;
    std::vector<View> views;
    std::vector<Event> events;
    std::vector<Timing> timings;
    std::vector<Exception> exceptions;
    // One line per call: "view /bg/", "event SELECT TOOL BRUSH 0", "timing LOADING BOOT 870 -",
    // "exception fatal" (an absent label reads "-"; exception texts are in `exceptions`).
    std::vector<std::string> transcript;

private:
    bool _initialized = false;
};

} // namespace framework
