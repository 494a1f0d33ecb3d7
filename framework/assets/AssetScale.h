#pragma once
// How many stage units one texel of the graphics folder covers, inverted: the boot sets the
// factor from the screen before the first load (1, 0.75 or 0.25), the texture assets give every
// page texture that many texels per stage unit, and the views that draw native images of the
// graphics folder scale them by 1 ÷ factor.

namespace assets {

class AssetScale {
public:
    double scaleFactor() const { return _scaleFactor; }
    // A factor that is not a positive finite number is refused and the old one kept.
    bool setScaleFactor(double factor);

private:
    double _scaleFactor = 1.0;
};

} // namespace assets
