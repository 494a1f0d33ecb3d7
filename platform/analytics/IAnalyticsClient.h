#pragma once
// The platform's analytics service, as the framework's tracker reaches it: whether it works on
// this device, and the default tracker of a property id.

#include "platform/analytics/IHitTracker.h"

#include <memory>
#include <string_view>

namespace analytics {

class IAnalyticsClient {
public:
    virtual ~IAnalyticsClient() = default;

    virtual bool isSupported() const = 0;
    // The default tracker of the property; null when analytics are not supported here.
    virtual std::unique_ptr<IHitTracker> createDefaultTracker(std::string_view propertyId) = 0;
};

} // namespace analytics
