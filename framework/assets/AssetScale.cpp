/*
 * Guards the factor on entry: the finite test also turns away NaN, which `factor <= 0.0` alone
 * would let through.
 */
#include "framework/assets/AssetScale.h"

#include <cmath>

namespace assets {

bool AssetScale::setScaleFactor(double factor) {
    if (!std::isfinite(factor) || factor <= 0.0) {
        return false;
    }
    _scaleFactor = factor;
    return true;
}

} // namespace assets
