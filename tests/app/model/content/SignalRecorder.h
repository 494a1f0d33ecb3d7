#pragma once
// Records every value a text signal dispatches, in order.

#include "platform/signals/Signal.h"

#include <string>
#include <vector>

namespace app::testkit {

class SignalRecorder {
public:
    explicit SignalRecorder(signals::Signal<const std::string&>& signal) {
        signal.add(signals::ListenerKey(this, 0),
                   [this](const std::string& value) { values.push_back(value); });
    }
    SignalRecorder(const SignalRecorder&) = delete;
    SignalRecorder& operator=(const SignalRecorder&) = delete;

    std::vector<std::string> values;
};

} // namespace app::testkit
