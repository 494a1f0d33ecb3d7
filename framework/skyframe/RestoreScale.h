#pragma once
// Undoes the scale at which an object's art was made: art drawn for an asset scale of 0.75 shows
// at its design size with both scales at 1 / 0.75. Any display object with scale setters will
// do: a GPU one, a native one, or a Sprite in stage units. A scale that is not a positive number
// would make the object vanish or blow up, so it is logged and the object left as it is.

#include "framework/basis/Log.h"

#include <cmath>
#include <string>

namespace framework {

template <typename DisplayObject> void restoreScale(double assetScale, DisplayObject& object) {
    if (!std::isfinite(assetScale) || assetScale <= 0) {
        log().warn("Cannot restore an asset scale of " + std::to_string(assetScale));
        return;
    }
    object.setScaleX(1 / assetScale);
    object.setScaleY(1 / assetScale);
}

} // namespace framework
