#pragma once
// The paint-tin list: seven tins from a fixed table, which the list adds to itself when it
// first enters the display tree, so it is full without a mediator. Each tin carries the colour
// it paints with; the outline colour belongs to the icon alone.

#include "app/view/drawer/scrollers/ItemScroller.h"

#include <array>
#include <cstdint>

namespace app {

class BucketScroller : public ItemScroller {
public:
    struct Tin {
        uint32_t outline;
        // The paint's tint and what a selection sends.
        uint32_t fill;
    };

    // In list order.
    static constexpr std::array<Tin, 7> TINS{{
        {0xFFEFBA35u, 0xFFFFF068u},
        {0xFF428CCAu, 0xFF26BAE7u},
        {0xFF992926u, 0xFFE32417u},
        {0xFF4F8E26u, 0xFF7DB955u},
        {0xFFA0537Du, 0xFFE88EBBu},
        {0xFFA85024u, 0xFFF19157u},
        {0xFF7F7A78u, 0xFF35312Fu},
    }};

    using ItemScroller::ItemScroller;

protected:
    void initialize() override;
    // An item of a ColouredBucket and its glow version, carrying `fillColourOrId`.
    void createBucket(uint32_t lineColour, const ItemPayload& fillColourOrId);
};

} // namespace app
