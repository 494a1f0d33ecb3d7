/*
 * Reduces a signature to a caller name by cutting from the end: first the template note, then the
 * parameter list, then the return type in front. What remains is split into scopes, of which only
 * the last two count, as owner and member. The order matters, since each step expects the text
 * after its part to be gone already. The helpers return views into the caller's string, and only
 * the final result is copied.
 */
#include "framework/runtime/CallerName.h"

#include <cctype>
#include <vector>

namespace framework {

namespace {

constexpr std::string_view NONE = "null";

// The signature without a trailing " [with T = ...]".
std::string_view withoutTemplateNote(std::string_view s) {
    // A note such as "[with T = void (*)(int)]" holds parentheses of its own, which would mislead
    // the search for the parameter list.
    const auto with = s.rfind(" [with ");
    return with == std::string_view::npos ? s : s.substr(0, with);
}

// The part before the parameter list: the '(' that matches the last ')'.
std::string_view beforeParameters(std::string_view s) {
    const auto close = s.rfind(')');
    if (close == std::string_view::npos) {
        return s;
    }
    int depth = 0;
    // Scanning backwards with a depth count skips nested parentheses: for "B::c(void (*)(int))
    // const" the depth reaches 0 only at the parenthesis after c. Trailing qualifiers fall away
    // with the list.
    for (auto i = close + 1; i-- > 0;) {
        if (s[i] == ')') {
            ++depth;
        } else if (s[i] == '(' && --depth == 0) {
            return s.substr(0, i);
        }
    }
    return s;
}

// Splits "ns::Foo<a::b>::bar" at the "::" outside template brackets.
std::vector<std::string_view> splitScopes(std::string_view name) {
    std::vector<std::string_view> parts;
    int depth = 0;
    std::size_t start = 0;
    for (std::size_t i = 0; i < name.size(); ++i) {
        if (name[i] == '<') {
            ++depth;
        } else if (name[i] == '>') {
            --depth;
        } else if (depth == 0 && name.compare(i, 2, "::") == 0) {
            parts.push_back(name.substr(start, i - start));
            start = i + 2;
            // Steps over the second colon; the loop's own increment passes the first.
            ++i;
        }
    }
    parts.push_back(name.substr(start));
    return parts;
}

// The qualified name at the end of "return-type qualified::name", where the return type may
// hold blanks inside template brackets. An operator keeps its symbol ("Foo::operator<").
std::string_view qualifiedName(std::string_view head) {
    std::string_view tail;
    const auto op = head.rfind("operator");
    // The operator part is set aside before the backward scan, since its symbol could upset the
    // bracket depth and the blank in "operator bool" would look like the end of a return type.
    if (op != std::string_view::npos && op >= 2 && head.compare(op - 2, 2, "::") == 0) {
        tail = head.substr(op);
        head = head.substr(0, op);
    }
    int depth = 0;
    for (auto i = head.size(); i-- > 0;) {
        if (head[i] == '>') {
            ++depth;
        } else if (head[i] == '<') {
            --depth;
        } else if (head[i] == ' ' && depth == 0) {
            head = head.substr(i + 1);
            break;
        }
    }
    // head still ends where tail begins in the same buffer, so one longer view joins them without
    // copying.
    return std::string_view(head.data(), head.size() + tail.size());
}

std::string_view withoutTemplateArguments(std::string_view part) {
    if (part.starts_with("operator")) {
        return part;
    }
    return part.substr(0, part.find('<'));
}

} // namespace

std::string callerName(std::string_view functionName) {
    if (functionName.empty() || functionName.find("<lambda") != std::string_view::npos) {
        return std::string(NONE);
    }
    const auto name = qualifiedName(beforeParameters(withoutTemplateNote(functionName)));
    const auto parts = splitScopes(name);
    // A name without a scope, such as "main", has no owner.
    if (parts.size() < 2) {
        return std::string(NONE);
    }
    const auto owner = withoutTemplateArguments(parts[parts.size() - 2]);
    const auto member = withoutTemplateArguments(parts.back());
    // The cast is needed because isupper is undefined for negative char values.
    if (owner.empty() || !std::isupper(static_cast<unsigned char>(owner.front()))) {
        return std::string(NONE);
    }
    // Only a constructor repeats the class name exactly; a destructor differs by its tilde and
    // gives "Foo.~Foo".
    if (member == owner) {
        return std::string(owner);
    }
    return std::string(owner) + "." + std::string(member);
}

} // namespace framework
