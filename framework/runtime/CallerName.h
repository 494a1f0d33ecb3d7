#pragma once
// Turns a compiler's function signature (std::source_location::function_name) into the caller
// name of a log line: "Class.method", the class alone for a constructor, "null" where no class
// can be told. Helper of TrackerLogger.

#include <string>
#include <string_view>

namespace framework {

// "void app::view::Foo<T>::bar(int) const [with T = int]" gives "Foo.bar";
// "app::Bar::Bar()" gives "Bar"; "void app::helper()" and lambdas give "null".
// A class is told from a namespace by its upper-case initial, as the app names them.
std::string callerName(std::string_view functionName);

} // namespace framework
