/*
 * Checks that the desktop analytics client reports itself unsupported and returns no tracker.
 */
#include "platform/analytics/DesktopAnalyticsClient.h"

#include <gtest/gtest.h>

TEST(DesktopAnalyticsClient, IsUnsupportedAndMakesNoTracker) {
    analytics::DesktopAnalyticsClient client;
    EXPECT_FALSE(client.isSupported());
    EXPECT_EQ(client.createDefaultTracker("UA-1"), nullptr);
}
