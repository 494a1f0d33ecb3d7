/*
 * Builds the asset-group label in one template that the three overloads share, so a span of
 * strings, a span of views and a braced list give the same text.
 */
#include "app/model/ids/TrackId.h"

namespace app {

namespace {

constexpr std::string_view ASSET_IDS_PREFIX = "ASSET_IDS_";

template <typename Range> std::string joinAfterPrefix(const Range& ids) {
    std::string label(ASSET_IDS_PREFIX);
    // The comma goes before each id but the first, so none trails; an empty list gives the bare
    // prefix.
    bool isFirst = true;
    for (const auto& id : ids) {
        if (!isFirst) {
            label += ',';
        }
        label += id;
        isFirst = false;
    }
    return label;
}

} // namespace

std::string TrackId::ASSET_IDS(std::span<const std::string> groupIds) {
    return joinAfterPrefix(groupIds);
}

std::string TrackId::ASSET_IDS(std::span<const std::string_view> groupIds) {
    return joinAfterPrefix(groupIds);
}

std::string TrackId::ASSET_IDS(std::initializer_list<std::string_view> groupIds) {
    return joinAfterPrefix(groupIds);
}

} // namespace app
