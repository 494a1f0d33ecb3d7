/*
 * Orders the supported locales by how well they suit the user's preferences. Both lists are split
 * into lower-case subtags; each preferred tag in turn ranks the locales that share its first
 * subtag and are not yet taken, sorts them and marks them taken. The order of preference therefore
 * outweighs closeness: a loose match for the first tag comes before an exact match for the second.
 * bestLocale runs the whole match and keeps its front.
 */
#include "platform/runtime/LocaleMatch.h"

#include <algorithm>
#include <cctype>
#include <cstddef>
#include <tuple>

namespace runtime {

namespace {

using Subtags = std::vector<std::string>;

Subtags subtagsOf(const std::string& tag) {
    Subtags result;
    std::string current;
    for (const char c : tag) {
        if (c == '-' || c == '_') {
            result.push_back(current);
            current.clear();
            continue;
        }
        current.push_back(char(std::tolower(static_cast<unsigned char>(c))));
    }
    // The last piece goes in even when empty, so the result has at least one element, and front()
    // and begin() + 1 are valid for any tag.
    result.push_back(current);
    return result;
}

bool isPrefixOf(const Subtags& shorter, const Subtags& longer) {
    return shorter.size() < longer.size() &&
           std::equal(shorter.begin(), shorter.end(), longer.begin());
}

// How well a supported tag suits a preferred one; smaller is better.
struct Rank {
    int kind;          // 0 the same tag, 1 a shorter form, 2 another form of the language
    int closeness;     // within a kind, the negated length or number of shared subtags
    // The index makes the ranks of one sort distinct, so the unstable std::sort still gives one
    // fixed order.
    std::size_t index; // the supported list's order
    bool operator<(const Rank& other) const {
        return std::tie(kind, closeness, index) <
               std::tie(other.kind, other.closeness, other.index);
    }
};

// For zh-Hant-TW, zh-Hant ranks {1, -2}, zh {1, -1} and zh-Hant-HK {2, -1}; the counts are negated
// so that more shared subtags sort first.
Rank rankOf(const Subtags& wanted, const Subtags& offered, std::size_t index) {
    if (offered == wanted) {
        return {0, 0, index};
    }
    if (isPrefixOf(offered, wanted)) {
        return {1, -int(offered.size()), index};
    }
    const auto shared =
        std::count_if(offered.begin() + 1, offered.end(), [&](const std::string& s) {
            return std::find(wanted.begin() + 1, wanted.end(), s) != wanted.end();
        });
    return {2, -int(shared), index};
}

} // namespace

std::vector<std::string> matchLocales(std::span<const std::string> preferred,
                                      std::span<const std::string> supported) {
    std::vector<Subtags> offered;
    offered.reserve(supported.size());
    for (const auto& tag : supported) {
        offered.push_back(subtagsOf(tag));
    }
    std::vector<bool> isTaken(supported.size(), false);
    std::vector<std::string> result;
    for (const auto& tag : preferred) {
        const Subtags wanted = subtagsOf(tag);
        // An empty tag, or one that starts with a separator, names no language and would otherwise
        // match supported tags of the same form.
        if (wanted.front().empty()) {
            continue;
        }
        std::vector<Rank> candidates;
        for (std::size_t i = 0; i < offered.size(); ++i) {
            if (!isTaken[i] && offered[i].front() == wanted.front()) {
                candidates.push_back(rankOf(wanted, offered[i], i));
            }
        }
        std::sort(candidates.begin(), candidates.end());
        for (const auto& candidate : candidates) {
            isTaken[candidate.index] = true;
            result.push_back(supported[candidate.index]);
        }
    }
    return result;
}

std::optional<std::string> bestLocale(std::span<const std::string> preferred,
                                      std::span<const std::string> supported) {
    auto matches = matchLocales(preferred, supported);
    if (matches.empty()) {
        return std::nullopt;
    }
    return std::move(matches.front());
}

} // namespace runtime
