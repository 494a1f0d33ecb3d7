#pragma once
// The text of one log message. Loggers take a message "of any type": strings as they are,
// numbers and Booleans in their usual text form, so a call site can log a count or a flag
// without formatting it first.

#include <cstddef>
#include <string>
#include <string_view>
#include <type_traits>

namespace framework {

class LogMessage {
public:
    LogMessage() = default;
    LogMessage(std::string_view text) : _text(text) {}
    LogMessage(const std::string& text) : _text(text) {}
    LogMessage(std::string&& text) : _text(std::move(text)) {}
    LogMessage(const char* text) : _text(text != nullptr ? text : "null") {}
    LogMessage(std::nullptr_t) : _text("null") {}
    LogMessage(bool value) : _text(value ? "true" : "false") {}
    LogMessage(char value) : _text(1, value) {}
    template <typename T>
    requires(std::is_integral_v<T> && !std::is_same_v<T, bool> && !std::is_same_v<T, char>)
        LogMessage(T value)
        : _text(std::to_string(value)) {}
    LogMessage(double value);
    // A float reads as its own shortest form (0.1f gives "0.1").
    LogMessage(float value);

    const std::string& text() const { return _text; }

private:
    std::string _text;
};

} // namespace framework
