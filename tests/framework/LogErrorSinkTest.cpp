/*
 * Reports a platform error from a method of a small class and checks that one CRITICAL line
 * arrives in the global logger, with the message unchanged.
 */
#include "framework/basis/LogErrorSink.h"

#include "tests/framework/LogCapture.h"

#include <gtest/gtest.h>

namespace {

class Overlay {
public:
    void makeTexture() { platform::reportError(platform::Error("texture could not be made")); }
};

TEST(LogErrorSink, LogsAPlatformFailureOnceAsAnErrorNamingTheFailingCode) {
    framework::testkit::LogCapture logs;
    Overlay().makeTexture();

    ASSERT_EQ(logs.lines().size(), 1u);
    EXPECT_EQ(logs.lines()[0].level, "CRITICAL");
    EXPECT_EQ(logs.lines()[0].message, "texture could not be made");
    // Only the prefix is compared, because the caller text goes on with a line number.
    EXPECT_EQ(logs.lines()[0].caller.rfind("Overlay.makeTexture", 0), 0u) << logs.lines()[0].caller;
}

} // namespace
