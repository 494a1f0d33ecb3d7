#pragma once
// The rainbow brush (tool id "MULTI_COLOUR_BRUSH"): its line is painted with a radial gradient
// centred on the point where the stroke began, so the line shows rings of colour around that
// point. The tip shape is moved to the start point and its curves drawn relative to it; the
// gradient lies in the tip's coordinates, in the standard gradient square mapped through the
// gradient matrix. Its colour is never set, so its bakes keep the gradient's colours. It makes
// no splashes.

#include "sketchwell/tools/BrushTool.h"

#include "platform/native/Graphics.h"

#include <map>
#include <vector>

namespace app {

class MultiColourBrushTool : public sketchwell::BrushTool {
public:
    MultiColourBrushTool();

    // Multiplies the gradient matrix's scale by the two factors (a second call scales again).
    void fillScale(double scaleX, double scaleY);
    double fillScaleX() const { return _matrix.a; }
    void setFillScaleX(double value) { _matrix.a = value; }
    double fillScaleY() const { return _matrix.d; }
    void setFillScaleY(double value) { _matrix.d = value; }

    native::SpreadMethod spreadMethod() const { return _spreadMethod; }
    void setSpreadMethod(native::SpreadMethod value) { _spreadMethod = value; }
    native::InterpolationMethod interpolcationMethod() const { return _interpolcationMethod; }
    void setInterpolcationMethod(native::InterpolationMethod value) {
        _interpolcationMethod = value;
    }
    double focalPointRatio() const { return _focalPointRatio; }
    void setFocalPointRatio(double value) { _focalPointRatio = value; }

    // The gradient's stops: RGB colours, alphas (0..1) and ratios (0 the centre, 255 the rim).
    std::vector<uint32_t>& colours() { return _colours; }
    void setColours(std::vector<uint32_t> value) { _colours = std::move(value); }
    std::vector<double>& alphas() { return _alphas; }
    void setAlphas(std::vector<double> value) { _alphas = std::move(value); }
    std::vector<int>& ratios() { return _ratios; }
    void setRatios(std::vector<int> value) { _ratios = std::move(value); }

protected:
    void start(int32_t id) override;
    void updateTip(int32_t id, double x, double y) override;

private:
    // The gradient as the tip draws it, rebuilt only when a setting has changed.
    const native::RadialGradient& gradient();

    std::vector<uint32_t> _colours;
    std::vector<double> _alphas;
    std::vector<int> _ratios;
    native::Matrix _matrix;
    native::SpreadMethod _spreadMethod = native::SpreadMethod::Reflect;
    native::InterpolationMethod _interpolcationMethod = native::InterpolationMethod::Rgb;
    double _focalPointRatio = 0;
    std::map<int32_t, native::Point> _startPt;
    native::RadialGradient _gradient;
};

} // namespace app
