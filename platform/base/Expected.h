#pragma once
// What a platform operation that can fail gives back: its value, or the Error that says why
// there is none. `Status` is the same for an operation with no value.
//
//     platform::Expected<Bytes> read = runtime::readFile(file);
//     if (!read.isOk()) {
//         log().warn(read.error().message());
//         return;
//     }
//     use(read.value());
//
// Asking a failed result for its value, or a good one for its error, is a programmer's error
// (an assertion). Neither ever throws.

#include "platform/base/Error.h"

#include <cassert>
#include <optional>
#include <type_traits>
#include <utility>
#include <variant>

namespace platform {

template <class T> class [[nodiscard]] Expected {
    static_assert(!std::is_same_v<std::remove_cv_t<T>, Error>, "an Error is not a value");

public:
    Expected(T value) : _state(std::in_place_index<0>, std::move(value)) {}
    Expected(Error error) : _state(std::in_place_index<1>, std::move(error)) {}

    bool isOk() const { return _state.index() == 0; }

    T& value() & {
        assert(isOk());
        return *std::get_if<0>(&_state);
    }
    const T& value() const& {
        assert(isOk());
        return *std::get_if<0>(&_state);
    }
    T&& value() && {
        assert(isOk());
        return std::move(*std::get_if<0>(&_state));
    }
    T* operator->() { return &value(); }
    const T* operator->() const { return &value(); }
    // The value, or `fallback` when there is none.
    T valueOr(T fallback) const& { return isOk() ? value() : std::move(fallback); }
    T valueOr(T fallback) && { return isOk() ? std::move(*this).value() : std::move(fallback); }

    const Error& error() const {
        assert(!isOk());
        return *std::get_if<1>(&_state);
    }

    // A good result holding `other`; never a failed one.
    bool operator==(const T& other) const { return isOk() && value() == other; }

private:
    std::variant<T, Error> _state;
};

template <> class [[nodiscard]] Expected<void> {
public:
    Expected() = default;
    Expected(Error error) : _error(std::move(error)) {}

    bool isOk() const { return !_error.has_value(); }

    const Error& error() const {
        assert(!isOk());
        return *_error;
    }

private:
    std::optional<Error> _error;
};

using Status = Expected<void>;

} // namespace platform
