#pragma once
// The analytics client of the desktop build: there is no analytics service on the desktop, so it
// reports itself unsupported and makes no tracker. Whatever the app tracks is dropped.

#include "platform/analytics/IAnalyticsClient.h"

namespace analytics {

class DesktopAnalyticsClient : public IAnalyticsClient {
public:
    bool isSupported() const override;
    std::unique_ptr<IHitTracker> createDefaultTracker(std::string_view propertyId) override;
};

} // namespace analytics
