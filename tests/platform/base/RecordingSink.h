#pragma once
// An error sink for one test: installed while it lives, the previous sink put back after it,
// keeping the message of every report.

#include "platform/base/ErrorSink.h"

#include <string>
#include <vector>

namespace platform::testkit {

class RecordingSink : public IErrorSink {
public:
    RecordingSink() : _previous(setErrorSink(this)) {}
    ~RecordingSink() override { setErrorSink(_previous); }
    RecordingSink(const RecordingSink&) = delete;
    RecordingSink& operator=(const RecordingSink&) = delete;

    void report(const Error& error, std::source_location) override {
        messages.push_back(error.message());
    }

    std::vector<std::string> messages;

private:
    IErrorSink* _previous;
};

} // namespace platform::testkit
