#pragma once
// The application root: the first object the runtime makes, and the one that brings the app up.
//
// 1. `init` (called by `launch` once the root is made) runs the hooks in order: `initDevice`
//    (the device reads the runtime), `initDefaults` (the stage's presentation settings; an app
//    installs its logger here), `initSplash` (an app shows its launch image) and
//    `initSkyframe` (the GPU framework over the device's full resolution, driven by the
//    clock's frames from now on).
// 2. On its first frame the GPU framework reports its context (rendering starts), its root view
//    (a ContextView), then the GPU stage's context (the root is ready).
// 3. With the root view the injection context is built: the GPU framework is mapped, the
//    bundle installed, the context view set, and PreConfig, the app's configuration and
//    PostConfig applied in order. PostConfig dispatches StartupSignal: the boot chain runs.
// 4. The boot completes exactly once, when the chain has ended and the root is ready, in
//    whichever order (BootComplete, GpuStageContextCreatedCommand).
//
// The root keeps its own native sprite at the bottom of the native stage, in device pixels
// whatever the stage's units become; the launch image lies at its bottom, an app's progress
// display above it. The root owns the device, the GPU
// framework and the context, and tears the context down first. On each frame of the clock it
// runs the native stage's frame and draws; presenting the frame (and feeding the GPU framework
// the window's events) is the main loop's part.

#include "framework/skyframe/AppClasses.h"
#include "framework/skyframe/AppRuntime.h"
#include "framework/skyframe/ContextView.h"
#include "framework/skyframe/IAppRoot.h"
#include "platform/gpu/Geometry.h"
#include "platform/signals/Connection.h"

#include <cstdint>
#include <memory>
#include <span>
#include <string_view>
#include <utility>

namespace gpu {
class Skyframe;
}

namespace inject {
class Context;
}

namespace native {
class Bitmap;
class Sprite;
} // namespace native

namespace framework {

class SkyframeAppRoot : public IAppRoot {
public:
    // The name under which the application folder is mapped in the injector, as a runtime::File.
    static constexpr std::string_view APPLICATION_FOLDER = "applicationFolder";

    // Makes the root and starts it; the virtual hooks cannot run from a constructor.
    template <typename Root, typename... Args> static std::unique_ptr<Root> launch(Args&&... args) {
        auto root = std::make_unique<Root>(std::forward<Args>(args)...);
        root->init();
        return root;
    }

    // Adds the root's sprite to the native stage; nothing else starts before `init`.
    SkyframeAppRoot(AppRuntime runtime, AppClasses classes);
    ~SkyframeAppRoot() override;
    SkyframeAppRoot(const SkyframeAppRoot&) = delete;
    SkyframeAppRoot& operator=(const SkyframeAppRoot&) = delete;

    // The four start-up hooks in order; a second call does nothing.
    virtual void init();

    IDevice& device() override { return *_device; }
    bool isReady() const override { return _isReady; }
    void initProgress() override {}
    void updateProgress(double) override {}
    // Removes and releases the launch image, when one is shown.
    void removeSplash() override;

    const AppRuntime& runtime() const { return _runtime; }
    // The root's native sprite, at the bottom of the native stage.
    native::Sprite& view() { return *_view; }
    // Null before `initSkyframe`.
    gpu::Skyframe* skyframeOrNull() { return _skyframe.get(); }
    // Null until the GPU root view exists.
    inject::Context* contextOrNull() { return _context.get(); }
    const std::shared_ptr<ContextView>& contextView() const { return _contextView; }
    // The launch image, or null when none is shown.
    native::Bitmap* splashOrNull() const { return _splash.get(); }

protected:
    virtual void initDevice();
    // Stage alignment "TL", scale mode "noScale", quality "low"; the GPU layer's lost-context
    // handling off on iOS and on a Mac. An app that overrides it replaces all of this.
    virtual void initDefaults();
    virtual void initSplash() {}
    virtual void initSkyframe();
    virtual void skyframe_rootCreated_handler();
    virtual void skyframe_contextCreated_handler();
    virtual void gpuStage_contextCreated_handler();
    // Decodes the image and lays it at the bottom of the root's sprite, turned by `rotation`
    // degrees and moved down by `y`. Bytes that do not decode are logged and show nothing.
    virtual void showSplash(std::span<const std::uint8_t> bytes, double rotation = 0, double y = 0);
    // 0, 0 and the device's screen resolution.
    virtual gpu::IntRect getSkyframeViewport() const;

    // Shows the launch image of the application folder that fits the device (LaunchImage.h),
    // stretched over the screen off iOS; a missing or unreadable file is logged and skipped.
    void showLaunchImage();

    // The GPU layer's lost-context handling, applied when the GPU framework is made.
    bool handlesLostContext() const { return _handlesLostContext; }
    void setHandlesLostContext(bool isOn) { _handlesLostContext = isOn; }

private:
    void frame();
    void keepViewInDevicePixels();
    void stretchSplash();
    void buildContext();

    AppRuntime _runtime;
    AppClasses _classes;
    std::unique_ptr<IDevice> _device;
    std::shared_ptr<native::Sprite> _view;
    std::shared_ptr<native::Bitmap> _splash;
    // Declared before the context, which borrows it and so must go first.
    std::unique_ptr<gpu::Skyframe> _skyframe;
    std::shared_ptr<ContextView> _contextView;
    std::unique_ptr<inject::Context> _context;
    double _lastFrameMs = 0;
    bool _handlesLostContext = true;
    bool _isReady = false;
    bool _isInitialized = false;
    // Each of the GPU framework's start-up reports is heard once.
    signals::Connection _skyframeContextCreated;
    signals::Connection _skyframeRootCreated;
    signals::Connection _gpuStageContextCreated;
    signals::Connection _clockFrame;
};

} // namespace framework
