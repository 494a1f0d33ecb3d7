#pragma once
// Why something in platform/ failed: a message for the log, written to be read as it stands
// ("Cannot open a/b.png: No such file or directory"), and, where a caller acts on the kind of
// failure, the library's own code for it (image::ImageError::Unreadable is tried again).
//
// Every failure of platform/ comes as one of these: returned in an Expected or a Status (see
// Expected.h) to a caller that decides what to do, or, from inside the frame loop where no
// caller waits, handed to the error sink (ErrorSink.h).

#include <string>
#include <type_traits>
#include <utility>

namespace platform {

class Error {
public:
    explicit Error(std::string message) : _message(std::move(message)) {}
    template <class Code>
    Error(Code code, std::string message)
        : _code(static_cast<int>(code)), _message(std::move(message)) {
        static_assert(std::is_enum_v<Code>, "a code is the failing library's own enumeration");
    }

    const std::string& message() const { return _message; }
    // The code the failing library gave, as its own enumeration; the enumeration's zero when it
    // gave none.
    template <class Code> Code code() const {
        static_assert(std::is_enum_v<Code>, "a code is the failing library's own enumeration");
        return static_cast<Code>(_code);
    }

    bool operator==(const Error&) const = default;

private:
    int _code = 0;
    std::string _message;
};

} // namespace platform
