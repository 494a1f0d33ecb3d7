#pragma once
// Facts about the device the app runs on: its host and platform flags, its screen and its
// language. The app root makes the device first thing at start-up and hands it to the
// injector; the boot sizes the GPU layer, picks the launch image and the asset multiplier from
// its screen resolution, and adapts the hardware keys on Android.
//
// Everything but `init` reads: the flags are false and the resolution not a number before it.

#include <string>
#include <vector>

namespace native {
class Stage;
} // namespace native

namespace framework {

class IDevice {
public:
    virtual ~IDevice() = default;

    // Detects everything below, once.
    virtual void init(const native::Stage& stage) = 0;

    // The runtime's code of the system language ("en").
    virtual const std::string& language() const = 0;
    // The system's default locale ("en-GB").
    virtual const std::string& localeId() const = 0;
    // The user's preferred languages, best first, as tags ("de-DE", "fr"); the boot matches
    // them against the app's locales.
    virtual const std::vector<std::string>& preferredLanguages() const = 0;
    virtual double screenDPI() const = 0;
    // The screen size in pixels as the app uses it, wider side first.
    virtual double screenResolutionX() const = 0;
    virtual double screenResolutionY() const = 0;
    virtual double pixelAspectRatio() const = 0;
    virtual const std::string& manufacturer() const = 0;

    // The host: the application runtime, a standalone player, a browser, something else.
    virtual bool isRuntime() const = 0;
    virtual bool isStandalone() const = 0;
    virtual bool isBrowser() const = 0;
    virtual bool isOther() const = 0;
    // The operating system.
    virtual bool isMac() const = 0;
    virtual bool isWin() const = 0;
    virtual bool isLin() const = 0;
    // Phones and tablets.
    virtual bool isIos() const = 0;
    virtual bool isAndroid() const = 0;
    virtual bool isMobile() const = 0;
};

} // namespace framework
