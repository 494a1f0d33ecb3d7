#pragma once
// Vector drawing of a Shape or Sprite: a list of commands drawn in order with Cairo.
// Line styles (solid or radial gradient) and fills apply to the path commands that follow.
// Commands are only appended, so the bounds and the damage of an append are cheap to know.

#include "platform/native/ColorTransform.h"
#include "platform/native/Geometry.h"

#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <vector>

typedef struct _cairo cairo_t;

namespace native {

enum class CapsStyle : uint8_t { None, Round, Square };
enum class JointStyle : uint8_t { Round, Bevel, Miter };
enum class SpreadMethod : uint8_t { Pad, Reflect, Repeat };
enum class InterpolationMethod : uint8_t { Rgb, LinearRgb };

// A radial gradient laid out in the standard gradient square (-819.2 .. 819.2 on both axes),
// mapped through `matrix`. Ratio 0 is the centre, 255 the rim. Stops may coincide (hard edges).
struct RadialGradient {
    std::vector<uint32_t> colors; // RGB
    std::vector<double> alphas;   // 0..1
    std::vector<int> ratios;      // 0..255, ascending
    Matrix matrix;
    SpreadMethod spreadMethod = SpreadMethod::Pad;
    InterpolationMethod interpolationMethod = InterpolationMethod::Rgb;
    double focalPointRatio = 0;

    static constexpr double SQUARE_HALF = 819.2;
};

class Graphics {
public:
    // Called with the local rectangle that an appended command or a clear changed; the owning
    // display object turns it into damage.
    explicit Graphics(std::function<void(const Rectangle&)> onChanged = {});

    void clear();
    // A NaN thickness ends lines: later path commands draw no line.
    void lineStyle(double thickness = std::numeric_limits<double>::quiet_NaN(), uint32_t rgb = 0,
                   double alpha = 1, CapsStyle caps = CapsStyle::Round,
                   JointStyle joints = JointStyle::Round);
    // Keeps the thickness of the last lineStyle; the line is painted with the gradient.
    void lineGradientStyle(const RadialGradient& gradient);
    void beginFill(uint32_t rgb, double alpha = 1);
    void endFill();
    void moveTo(double x, double y);
    void lineTo(double x, double y);
    void curveTo(double controlX, double controlY, double anchorX, double anchorY);
    void drawRect(double x, double y, double width, double height);
    void drawCircle(double x, double y, double radius);

    bool isEmpty() const;
    // Bounds of everything drawn, strokes included (half the thickness around the path).
    Rectangle bounds() const;
    // Whether a point lies in a filled area or on a stroke.
    bool hitTest(Point p) const;
    // Draws into `cr` (already in the owner's coordinates) through `colorTransform`.
    void render(cairo_t* cr, const ColorTransform& colorTransform) const;
    // Whether drawing through `m` (owner's coordinates to target pixels) and `colorTransform`
    // gives pixels that do not depend on the clip: every line is rasterised without Cairo and
    // no fill shows.
    bool paintsIndependentOfClip(const Matrix& m, const ColorTransform& colorTransform) const;

private:
    struct Impl;
    std::function<void(const Rectangle&)> _onChanged;
    std::shared_ptr<Impl> _impl;
};

} // namespace native
