#pragma once
// Font sizes between points and pixels. Text sizes of the app's views are written in points for
// the GPU layer's stage and converted by the GPU framework's content scale factor (viewport
// pixels per stage unit), so on a viewport finer than the stage a text keeps its size on the
// screen; on a coarser one (a window smaller than the design stage) it keeps its design size in
// stage units and scales with the picture. The other way converts pixels to points by the
// screen's DPI.

namespace gpu {
class Skyframe;
}

namespace framework {

class IDevice;

class FontUtil {
public:
    static constexpr double POINTS_PER_INCH = 72;

    // pt × (1 / content scale factor), the factor taken no smaller than 1; a factor that is not
    // a positive number counts as 1.
    static double ptToPx(double pt, double contentScaleFactor);
    static double ptToPx(double pt, const gpu::Skyframe& skyframe);
    // px / dpi × 72; a DPI that is not a positive number counts as 72.
    static double pxToPt(double px, double dpi);
    static double pxToPt(double px, const IDevice& device);

    // The screen's dots per inch, as the device read them from the runtime.
    static double DPI(const IDevice& device);
};

} // namespace framework
