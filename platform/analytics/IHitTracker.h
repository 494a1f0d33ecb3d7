#pragma once
// One analytics property's tracker: it sends hits. Made by an IAnalyticsClient for a property
// id; what goes over the wire, and its failures, are the client's business.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace analytics {

class IHitTracker {
public:
    virtual ~IHitTracker() = default;

    virtual void sendScreenView(std::string_view screenName) = 0;
    virtual void sendEvent(std::string_view category, std::string_view action,
                           const std::optional<std::string>& label, int32_t value) = 0;
    virtual void sendTiming(std::string_view category, std::string_view variableName,
                            int32_t milliseconds, const std::optional<std::string>& label) = 0;
    virtual void sendException(std::string_view description, bool isFatal) = 0;
};

} // namespace analytics
