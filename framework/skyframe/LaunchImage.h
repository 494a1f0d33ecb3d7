#pragma once
// Which launch image of the application folder fits the device, and how it is laid: by platform
// and by the screen's width X (and height Y), the wider side first.
//
//   iOS    X = 2048  "Default-LandscapeLeft@2x.png"   0°, y 0
//          X = 1024  "Default-Landscape.png"           0°, y 0
//          X = 1136  "Default-568h@2x.png"           -90°, y Y
//          X = 960   "Default@2x.png"                -90°, y Y
//          X = 480   "Default.png"                   -90°, y Y
//          other X   none
//   other  X ≥ 1440  "Default-LandscapeLeft@2x.png"   0°, y 0
//          X ≥ 720   "Default-Landscape.png"           0°, y 0
//          X < 720   "Default.png"                   -90°, y 320
//
// Off iOS the image is stretched over the whole screen once shown; on iOS it keeps its size.

#include <optional>
#include <string>

namespace framework {

class IDevice;

struct LaunchImage {
    std::string fileName;
    double rotation = 0; // degrees
    double y = 0;
    bool isStretched = false;

    bool operator==(const LaunchImage&) const = default;
};

// None when the device has no launch image (an iOS screen of another width, or a screen size
// that is not a number).
std::optional<LaunchImage> chooseLaunchImage(const IDevice& device);

} // namespace framework
