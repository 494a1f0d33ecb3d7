/*
 * Answers unsupported and returns a null tracker, ignoring the property id it gets.
 */
#include "platform/analytics/DesktopAnalyticsClient.h"

namespace analytics {

bool DesktopAnalyticsClient::isSupported() const {
    return false;
}

std::unique_ptr<IHitTracker> DesktopAnalyticsClient::createDefaultTracker(std::string_view) {
    return nullptr;
}

} // namespace analytics
