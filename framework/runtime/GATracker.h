#pragma once
// The app's tracker over the platform's analytics client. The boot calls `init` with the
// property id; only then, and only where the client is supported, does anything get sent.
// Everything before `init`, or on a device without analytics (the desktop), is dropped silently.

#include "framework/service/ITracker.h"
#include "platform/analytics/IAnalyticsClient.h"

#include <memory>

namespace framework {

class GATracker : public ITracker {
public:
    // The platform's own client (unsupported on the desktop).
    GATracker();
    explicit GATracker(std::unique_ptr<analytics::IAnalyticsClient> client);

    void init(std::string_view propertyId) override;
    // A page without a leading "/" gets one; `title` and `location` are ignored.
    void view(std::string_view page, std::optional<std::string> title = std::nullopt,
              std::optional<std::string> location = std::nullopt) override;
    void event(std::string_view category, std::string_view action,
               std::optional<std::string> label = std::nullopt, int32_t value = 0) override;
    void timing(std::string_view category, std::string_view action, int32_t value,
                std::optional<std::string> label = std::nullopt) override;
    void exception(std::string_view message, bool isFatal = false) override;

    bool initialized() const override { return _tracker != nullptr; }
    bool isSupported() const override;

private:
    std::unique_ptr<analytics::IAnalyticsClient> _analytics;
    std::unique_ptr<analytics::IHitTracker> _tracker;
};

} // namespace framework
