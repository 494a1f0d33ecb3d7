#pragma once
// The values a local store keeps: none (the empty value), a Boolean, a number or a text. The
// store's data is a map from key to value; a key may hold none, which readers treat as not
// stored.

#include <map>
#include <string>
#include <variant>

namespace runtime {

using StoreValue = std::variant<std::monostate, bool, double, std::string>;
using StoreData = std::map<std::string, StoreValue>;

inline bool isNone(const StoreValue& value) {
    return std::holds_alternative<std::monostate>(value);
}

} // namespace runtime
