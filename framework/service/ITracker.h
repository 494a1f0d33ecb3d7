#pragma once
// The analytics tracker as the app sees it: screen views, selection events, load timings and
// the logger's exception reports. The boot calls `init` with the property id; until then, and on
// a device without analytics, every call is dropped. A tracker never logs at a reporting level
// (critical, error, fatal): the logger reports through it, so that would recurse.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace framework {

class ITracker {
public:
    virtual ~ITracker() = default;

    virtual void init(std::string_view propertyId) = 0;
    // `title` and `location` are accepted for the interface's sake; trackers may ignore them.
    virtual void view(std::string_view page, std::optional<std::string> title = std::nullopt,
                      std::optional<std::string> location = std::nullopt) = 0;
    virtual void event(std::string_view category, std::string_view action,
                       std::optional<std::string> label = std::nullopt, int32_t value = 0) = 0;
    // `value` is a duration in milliseconds.
    virtual void timing(std::string_view category, std::string_view action, int32_t value,
                        std::optional<std::string> label = std::nullopt) = 0;
    virtual void exception(std::string_view message, bool isFatal = false) = 0;

    virtual bool initialized() const = 0;
    virtual bool isSupported() const = 0;
};

} // namespace framework
