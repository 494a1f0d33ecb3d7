#include "framework/skyframe/FontUtil.h"

#include "framework/model/IDevice.h"
#include "platform/gpu/Skyframe.h"

#include <algorithm>
#include <cmath>

namespace framework {

namespace {

double positiveOr(double value, double fallback) {
    return std::isfinite(value) && value > 0 ? value : fallback;
}

} // namespace

// Below 1 the viewport shows fewer pixels than the stage has units: the picture is scaled down
// as a whole, and dividing by the factor would make the text grow in stage units, out of the
// layout it was tuned for. There the text keeps its design size and shrinks with the picture.
double FontUtil::ptToPx(double pt, double contentScaleFactor) {
    return pt * (1 / std::max(positiveOr(contentScaleFactor, 1), 1.0));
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
