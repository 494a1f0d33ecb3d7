#pragma once
// Font sizes between points and pixels. Text sizes of the app's views are written in points for
// the GPU layer's stage and converted by the GPU framework's content scale factor (viewport
// pixels per stage unit), so a text keeps its size on the screen whatever the stage's scale;
// the other way converts pixels to points by the screen's DPI.

namespace gpu {
class Skyframe;
}

namespace framework {

class IDevice;

class FontUtil {
public:
    static constexpr double POINTS_PER_INCH = 72;

    // pt × (1 / content scale factor); a factor that is not a positive number counts as 1.
    static double ptToPx(double pt, double contentScaleFactor);
    static double ptToPx(double pt, const gpu::Skyframe& skyframe);
    // px / dpi × 72; a DPI that is not a positive number counts as 72.
    static double pxToPt(double px, double dpi);
    static double pxToPt(double px, const IDevice& device);

    // The screen's dots per inch, as the device read them from the runtime.
    static double DPI(const IDevice& device);
};

} // namespace framework
