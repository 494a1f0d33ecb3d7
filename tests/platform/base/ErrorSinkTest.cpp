/*
 * Checks that reports reach the installed error sink and are dropped without one. Each test puts
 * the previous sink back, since the installed one is a local that ends with the test.
 */
#include "platform/base/ErrorSink.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class RecordingSink : public platform::IErrorSink {
public:
    void report(const platform::Error& error, std::source_location where) override {
        messages.push_back(error.message());
        functions.push_back(where.function_name());
    }
    std::vector<std::string> messages;
    std::vector<std::string> functions;
};

// The test looks for this function's name in the reported location, so renaming it means changing
// the test too.
void failInsideAFrame() {
    platform::reportError(platform::Error("the overlay's texture could not be made"));
}

TEST(ErrorSink, HandsEachReportToTheInstalledSinkWithTheFailingFunction) {
    RecordingSink sink;
    platform::IErrorSink* previous = platform::setErrorSink(&sink);
    failInsideAFrame();
    EXPECT_EQ(platform::setErrorSink(previous), &sink);

    ASSERT_EQ(sink.messages, std::vector<std::string>{"the overlay's texture could not be made"});
    EXPECT_NE(sink.functions[0].find("failInsideAFrame"), std::string::npos) << sink.functions[0];
}

TEST(ErrorSink, DropsReportsWhileNoSinkIsInstalled) {
    RecordingSink sink;
    platform::IErrorSink* previous = platform::setErrorSink(nullptr);
    failInsideAFrame();
    // Installed only after the report, which shows that reports are dropped, not kept for a later
    // sink.
    platform::setErrorSink(&sink);
    platform::setErrorSink(previous);
    EXPECT_TRUE(sink.messages.empty());
}

} // namespace
