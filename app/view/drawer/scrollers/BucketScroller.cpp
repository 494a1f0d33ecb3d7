/*
 * Builds one item per entry of the fixed tin table, with a plain and a glow skin.
 */
#include "app/view/drawer/scrollers/BucketScroller.h"

#include "app/view/drawer/scrollers/ColouredBucket.h"

#include <memory>

namespace app {

void BucketScroller::initialize() {
    ItemScroller::initialize();
    for (const Tin& tin : TINS) {
        // The fill converts to an ItemPayload holding a colour: the first tin sends 0xFFFFF068,
        // never its outline 0xFFEFBA35.
        createBucket(tin.outline, tin.fill);
    }
}

void BucketScroller::createBucket(uint32_t lineColour, const ItemPayload& fillColourOrId) {
    addTool(std::make_shared<ColouredBucket>(gfx(), lineColour, fillColourOrId),
            std::make_shared<ColouredBucket>(gfx(), lineColour, fillColourOrId, true),
            fillColourOrId);
}

} // namespace app
