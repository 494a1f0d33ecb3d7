#include "framework/skyframe/FontUtil.h"

#include "framework/model/IDevice.h"
#include "platform/gpu/Skyframe.h"

#include <cmath>

namespace framework {

namespace {

double positiveOr(double value, double fallback) {
    return std::isfinite(value) && value > 0 ? value : fallback;
}

} // namespace

double FontUtil::ptToPx(double pt, double contentScaleFactor) {
    return pt * (1 / positiveOr(contentScaleFactor, 1));
}

double FontUtil::ptToPx(double pt, const gpu::Skyframe& skyframe) {
    return ptToPx(pt, skyframe.contentScaleFactor());
}

double FontUtil::pxToPt(double px, double dpi) {
    return px / positiveOr(dpi, POINTS_PER_INCH) * POINTS_PER_INCH;
}

double FontUtil::pxToPt(double px, const IDevice& device) {
    return pxToPt(px, DPI(device));
}

double FontUtil::DPI(const IDevice& device) {
    return device.screenDPI();
}

} // namespace framework
