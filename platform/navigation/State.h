#pragma once
// A navigation state: a path such as "/bg/main_screen/", or a dynamic (modal) state laid over a
// base state. The navigator hands states out, the state map matches its mapped paths against
// them, the history keeps them.
//
// Paths have "/" around each segment and are lower-cased; a path is cleaned as it comes in
// ("bg/Main_Screen" becomes "/bg/main_screen/", the empty path is the root "/"). As a pattern,
// a "*" segment matches any one segment, so "*" covers every state but the root.
//
// A state contains a pattern whose segments begin its own; a dynamic state contains what its
// base contains and what its dynamic part contains. Its path is the base path followed by the
// dynamic path ("/bg/main_screen/modal/bg/settings/"), so it ends with the dynamic path's last
// segment. Two states are equal when their parts are: a modal over the home screen is not the
// home screen.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace navigation {

class State {
public:
    // The root "/".
    State();
    explicit State(std::string_view path);

    // `dynamicState` laid over the base of `base`; the base alone when `dynamicState` is the root.
    static State over(const State& base, const State& dynamicState);

    const std::string& path() const { return _path; }
    const std::vector<std::string>& segments() const { return _segments; }
    // Empty for the root.
    std::string_view lastSegment() const;
    bool isRoot() const { return _segments.empty(); }
    bool isDynamic() const { return _isDynamic; }
    // The state without its dynamic part; the state itself when it has none.
    State base() const;

    bool equals(const State& other) const;
    bool operator==(const State& other) const { return equals(other); }

    bool contains(const State& pattern) const;
    bool contains(std::string_view pattern) const { return contains(State(pattern)); }
    // The state less the segments of a pattern it contains (of the part that contains it,
    // the dynamic part first): "/bg/main_screen/" less "/bg/" is "/main_screen/".
    State truncated(const State& pattern) const;

private:
    State(std::vector<std::string> segments, std::size_t numBaseSegments, bool isDynamic);

    bool partContains(std::size_t begin, std::size_t end, const State& pattern) const;
    State part(std::size_t begin, std::size_t end) const;

    std::vector<std::string> _segments;
    std::size_t _numBaseSegments = 0; // the rest belong to the dynamic part
    bool _isDynamic = false;
    std::string _path;
};

} // namespace navigation
