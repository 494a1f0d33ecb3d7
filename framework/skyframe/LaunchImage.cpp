/*
 * Picks one launch image from the device's screen size. iOS needs an exact width match, while
 * other platforms fall into width bands.
 */
#include "framework/skyframe/LaunchImage.h"

#include "framework/model/IDevice.h"

#include <cmath>

namespace framework {

namespace {

constexpr double TURNED = -90;

std::optional<LaunchImage> forIos(double x, double y) {
    if (x == 2048) {
        return LaunchImage{"Default-LandscapeLeft@2x.png", 0, 0, false};
    }
    if (x == 1024) {
        return LaunchImage{"Default-Landscape.png", 0, 0, false};
    }
    // A 1136 by 640 screen gives rotation -90 and y 640.
    if (x == 1136) {
        return LaunchImage{"Default-568h@2x.png", TURNED, y, false};
    }
    if (x == 960) {
        return LaunchImage{"Default@2x.png", TURNED, y, false};
    }
    if (x == 480) {
        return LaunchImage{"Default.png", TURNED, y, false};
    }
    return std::nullopt;
}

// The widest band is tested first, since 1920 would also pass the 720 test. A width of 1280 gets
// the second image, 640 the last.
LaunchImage forOthers(double x) {
    if (x >= 1440) {
        return LaunchImage{"Default-LandscapeLeft@2x.png", 0, 0, true};
    }
    if (x >= 720) {
        return LaunchImage{"Default-Landscape.png", 0, 0, true};
    }
    return LaunchImage{"Default.png", TURNED, 320, true};
}

} // namespace

std::optional<LaunchImage> chooseLaunchImage(const IDevice& device) {
    const double x = device.screenResolutionX();
    const double y = device.screenResolutionY();
    // Without this, NaN would fail both comparisons off iOS and still get "Default.png".
    if (!std::isfinite(x) || !std::isfinite(y)) {
        return std::nullopt;
    }
    return device.isIos() ? forIos(x, y) : forOthers(x);
}

} // namespace framework
