#pragma once
// What the character lists (stickers and special tools) offer their mediators: one item made of
// the images of two texture ids, carrying the first.

#include <string>

namespace app {

class ISimpleScroller {
public:
    virtual ~ISimpleScroller() = default;

    virtual void add(const std::string& defaultId, const std::string& selectedId) = 0;
};

} // namespace app
