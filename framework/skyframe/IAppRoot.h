#pragma once
// The application root as the boot steps see it: the device it detected, whether the GPU stage
// has its graphics context yet, the progress display of the first asset load and the removal of
// the launch image. The root maps itself under this interface before the app's configuration
// runs, so every boot step and the post-boot command can inject it.

namespace framework {

class IDevice;

class IAppRoot {
public:
    virtual ~IAppRoot() = default;

    virtual IDevice& device() = 0;
    // True once the GPU stage has reported its first graphics context.
    virtual bool isReady() const = 0;
    // The boot's progress display: shown, advanced (0 to 1) during the first asset load.
    virtual void initProgress() = 0;
    virtual void updateProgress(double progress) = 0;
    // Takes the launch image (and whatever progress display the app shows) away.
    virtual void removeSplash() = 0;
};

} // namespace framework
