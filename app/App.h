#pragma once
// The application root that the runtime launches: it installs the app's logger, shows the launch
// image and, during the first asset load, the progress brush, and hands the framework the app's
// configuration, boot commands, device and bundle.
//
//     auto app = framework::SkyframeAppRoot::launch<App>(std::move(runtime));

#include "framework/skyframe/SkyframeAppRoot.h"

#include <memory>

namespace app {

class ProgressBrushFC;

class App : public framework::SkyframeAppRoot {
public:
    // The design stage the progress brush is drawn for.
    static constexpr double DESIGN_WIDTH = 1920;
    static constexpr double DESIGN_HEIGHT = 1280;

    explicit App(framework::AppRuntime runtime);
    // The device is given by `classes` (tests use one of chosen capabilities).
    App(framework::AppRuntime runtime, framework::AppClasses classes);
    ~App() override;

    // The app's classes: Config, SetupBootCommand, PostBootCommand, Device, RuntimeRASSBundle.
    static framework::AppClasses classes();

    void initProgress() override;
    void updateProgress(double progress) override;
    void removeSplash() override;

    // Milliseconds until the app needs its next frame although nothing on screen moves: 0 while
    // assets load (the loader works a little each frame), else the clock's next work.
    double msUntilDue();

    // Null while no progress is shown.
    ProgressBrushFC* progressOrNull() const { return _progress.get(); }

protected:
    void initDefaults() override;
    void initSplash() override;
    void initSkyframe() override;

private:
    std::shared_ptr<ProgressBrushFC> _progress;
};

} // namespace app
