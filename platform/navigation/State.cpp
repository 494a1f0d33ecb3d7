/*
 * Turns path text into lower-case segments and matches states against patterns. The text
 * constructor splits and then joins, so paths that differ just in case or extra slashes end up
 * equal. Base and dynamic segments share one vector, divided at _numBaseSegments; matching and
 * cutting work on index ranges of it and try the dynamic range first.
 */
#include "platform/navigation/State.h"

#include <algorithm>
#include <utility>

namespace navigation {
namespace {

std::vector<std::string> splitPath(std::string_view path) {
    std::vector<std::string> segments;
    std::size_t begin = 0;
    while (begin <= path.size()) {
        std::size_t end = path.find('/', begin);
        if (end == std::string_view::npos) {
            end = path.size();
        }
        // Leading, trailing and doubled slashes give empty pieces, which are dropped: "//bg/"
        // yields just "bg".
        if (end > begin) {
            std::string segment(path.substr(begin, end - begin));
            std::transform(segment.begin(), segment.end(), segment.begin(),
                           [](char c) { return (c >= 'A' && c <= 'Z') ? char(c - 'A' + 'a') : c; });
            segments.push_back(std::move(segment));
        }
        begin = end + 1;
    }
    return segments;
}

std::string joinPath(const std::vector<std::string>& segments) {
    std::string path = "/";
    for (const auto& segment : segments) {
        path += segment;
        path += '/';
    }
    return path;
}

} // namespace

State::State() : _path("/") {}

State::State(std::string_view path) : State(splitPath(path), 0, false) {}

// The size and the path are read from _segments, not from the moved-from parameter, which relies
// on _segments being declared first. A plain state counts its segments as base, whatever
// numBaseSegments says.
State::State(std::vector<std::string> segments, std::size_t numBaseSegments, bool isDynamic)
    : _segments(std::move(segments)),
      _numBaseSegments(isDynamic ? numBaseSegments : _segments.size()), _isDynamic(isDynamic),
      _path(joinPath(_segments)) {}

State State::over(const State& base, const State& dynamicState) {
    // Taking the base first makes a new modal replace the one already laid over it, rather than
    // stack.
    State plainBase = base.base();
    if (dynamicState.isRoot()) {
        return plainBase;
    }
    std::vector<std::string> segments = plainBase._segments;
    segments.insert(segments.end(), dynamicState._segments.begin(), dynamicState._segments.end());
    return State(std::move(segments), plainBase._segments.size(), true);
}

std::string_view State::lastSegment() const {
    return _segments.empty() ? std::string_view() : std::string_view(_segments.back());
}

State State::base() const {
    return part(0, _numBaseSegments);
}

bool State::equals(const State& other) const {
    return _isDynamic == other._isDynamic && _numBaseSegments == other._numBaseSegments &&
           _segments == other._segments;
}

bool State::contains(const State& pattern) const {
    if (_isDynamic && partContains(_numBaseSegments, _segments.size(), pattern)) {
        return true;
    }
    return partContains(0, _numBaseSegments, pattern);
}

State State::truncated(const State& pattern) const {
    // With "/modal/" taken from "/bg/main_screen/modal/bg/settings/", whose base has 2 segments,
    // the cut starts at 2 + 1 and leaves "/bg/settings/".
    if (_isDynamic && partContains(_numBaseSegments, _segments.size(), pattern)) {
        return part(_numBaseSegments + pattern._segments.size(), _segments.size());
    }
    const std::size_t begin = std::min(pattern._segments.size(), _numBaseSegments);
    return part(begin, _numBaseSegments);
}

bool State::partContains(std::size_t begin, std::size_t end, const State& pattern) const {
    const auto& wanted = pattern._segments;
    // The length check keeps begin + i inside the range; a root pattern has no segments and so
    // matches.
    if (wanted.size() > end - begin) {
        return false;
    }
    for (std::size_t i = 0; i < wanted.size(); ++i) {
        if (wanted[i] != "*" && wanted[i] != _segments[begin + i]) {
            return false;
        }
    }
    return true;
}

State State::part(std::size_t begin, std::size_t end) const {
    using Difference = std::vector<std::string>::difference_type;
    return State(std::vector<std::string>(_segments.begin() + Difference(begin),
                                          _segments.begin() + Difference(end)),
                 0, false);
}

} // namespace navigation
