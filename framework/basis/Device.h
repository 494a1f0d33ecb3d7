#pragma once
// The device model: reads the runtime's capabilities once, in `init`, logs what it found and
// derives the platform flags and the screen size the app works with. On the desktop (and in a
// browser or a standalone player) the screen cannot be trusted to be the device the app is
// made for, so the stage's own size stands for it; on a phone or tablet the screen is taken
// in landscape, the wider side first.

#include "framework/model/IDevice.h"
#include "platform/runtime/Capabilities.h"

#include <functional>
#include <limits>
#include <string>
#include <vector>

namespace framework {

class Device : public IDevice {
public:
    using CapabilitiesSource = std::function<runtime::Capabilities()>;

    // Asks the runtime (the plain desktop profile).
    Device();
    // Asks `source`, once, in `init`.
    explicit Device(CapabilitiesSource source);

    // A second call does nothing: the facts do not change while the app runs.
    void init(const native::Stage& stage) override;

    const std::string& language() const override { return _facts.language; }
    const std::string& localeId() const override { return _facts.localeId; }
    const std::vector<std::string>& preferredLanguages() const override { return _facts.languages; }
    double screenDPI() const override { return _facts.screenDPI; }
    double screenResolutionX() const override { return _screenResolutionX; }
    double screenResolutionY() const override { return _screenResolutionY; }
    double pixelAspectRatio() const override { return _facts.pixelAspectRatio; }
    const std::string& manufacturer() const override { return _facts.manufacturer; }

    bool isRuntime() const override { return _isRuntime; }
    bool isStandalone() const override { return _isStandalone; }
    bool isBrowser() const override { return _isBrowser; }
    bool isOther() const override { return _isOther; }
    bool isMac() const override { return _isMac; }
    bool isWin() const override { return _isWin; }
    bool isLin() const override { return _isLin; }
    bool isIos() const override { return _isIos; }
    bool isAndroid() const override { return _isAndroid; }
    bool isMobile() const override { return _isMobile; }

    // The stage given to `init`, or null before it.
    const native::Stage* stageOrNull() const { return _stage; }

private:
    void logFacts() const;
    void detectFlags();
    void detectResolution();

    CapabilitiesSource _source;
    runtime::Capabilities _facts;
    const native::Stage* _stage = nullptr;
    double _screenResolutionX = std::numeric_limits<double>::quiet_NaN();
    double _screenResolutionY = std::numeric_limits<double>::quiet_NaN();
    bool _isRuntime = false;
    bool _isStandalone = false;
    bool _isBrowser = false;
    bool _isOther = false;
    bool _isMac = false;
    bool _isWin = false;
    bool _isLin = false;
    bool _isIos = false;
    bool _isAndroid = false;
    bool _isMobile = false;
};

} // namespace framework
