/*
 * Prepares the runtime before the framework starts, then runs a progress clip through the loading
 * phase. The clip is created by initProgress, moved to a frame by updateProgress and taken down by
 * removeSplash. All three test _progress first, so a repeated start, an early update or a removal
 * with nothing shown does no harm to the clip. The logger installed by initDefaults is the one
 * Config later connects to the tracker.
 */
#include "app/App.h"

#include "app/Config.h"
#include "app/assets/clips/ui/ProgressBrushFC.h"
#include "app/controller/PostBootCommand.h"
#include "app/controller/SetupBootCommand.h"

#include "framework/assets/AssetGroupLoader.h"
#include "framework/assets/RuntimeRASSBundle.h"
#include "framework/basis/Device.h"
#include "framework/basis/Log.h"
#include "framework/runtime/TrackerLogger.h"
#include "platform/clips/MovieClip.h"
#include "platform/inject/Context.h"
#include "platform/native/Sprite.h"
#include "platform/navigation/StateNavigator.h"
#include "platform/runtime/Application.h"
#include "platform/tween/Clock.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace app {

namespace {

// Both casts are tried on each child, because a clip can itself hold further clips. The container
// passed in is not stopped, so removeSplash stops the progress clip separately.
void stopNestedClips(native::DisplayObjectContainer& container) {
    for (const auto& child : container.children()) {
        if (auto* clip = dynamic_cast<clips::MovieClip*>(child.get())) {
            clip->stop();
        }
        if (auto* nested = dynamic_cast<native::DisplayObjectContainer*>(child.get())) {
            stopNestedClips(*nested);
        }
    }
}

} // namespace

App::App(framework::AppRuntime runtime) : App(std::move(runtime), classes()) {}

App::App(framework::AppRuntime runtime, framework::AppClasses appClasses)
    : SkyframeAppRoot(std::move(runtime), std::move(appClasses)) {}

App::~App() = default;

framework::AppClasses App::classes() {
    return framework::AppClasses::of<Config, SetupBootCommand, PostBootCommand, framework::Device,
                                     assets::RuntimeRASSBundle>();
}

// With no context yet, or no loader mapped in it, the clock alone decides.
double App::msUntilDue() {
    if (inject::Context* context = contextOrNull()) {
        const auto* loader = context->injector().getOrNull<assets::AssetGroupLoader>();
        if (loader != nullptr && loader->inProgress()) {
            return 0;
        }
    }
    return runtime().clock.msUntilDue();
}

void App::initDefaults() {
    framework::setLogger(std::make_unique<framework::TrackerLogger>());
    runtime::Application& application = runtime().application;
    application.setStageAlign("TL");
    application.setScaleMode("noScale");
    application.setQuality("medium");
}

void App::initSplash() {
    showLaunchImage();
}

void App::initSkyframe() {
    // Set before the base class does its own start-up, so the choice is already in place when that
    // runs.
    setHandlesLostContext(true);
    SkyframeAppRoot::initSkyframe();
}

void App::initProgress() {
    if (_progress != nullptr) {
        return;
    }
    // The root's sprite is in device pixels: the screen the launch image covers.
    const gpu::IntRect screen = getSkyframeViewport();
    _progress = std::make_shared<ProgressBrushFC>();
    _progress->gotoAndStop(1);
    // The smaller ratio keeps the whole design stage visible: a 960 by 800 screen gives min(0.5,
    // 0.625) = 0.5.
    const double scale = std::min(screen.width / DESIGN_WIDTH, screen.height / DESIGN_HEIGHT);
    _progress->setScaleX(scale);
    _progress->setScaleY(scale);
    _progress->setX(screen.width / 2.0);
    _progress->setY(screen.height / 2.0);
    view().addChild(_progress);
}

void App::updateProgress(double progress) {
    if (_progress == nullptr) {
        return;
    }
    // Frames count from 1 and stand for whole percents: 0.426 shows frame 42, and 0 or a
    // non-finite value shows frame 1. Clamping before the cast keeps an out-of-range double from
    // being converted to int.
    const double percent = std::isfinite(progress) ? std::floor(progress * 100) : 0;
    _progress->gotoAndStop(int(std::clamp(percent, 1.0, double(ProgressBrushFC::TOTAL_FRAMES))));
}

void App::removeSplash() {
    if (_progress != nullptr) {
        // Playback is stopped through the whole tree before the clip is detached and this
        // reference dropped.
        stopNestedClips(*_progress);
        _progress->stop();
        _progress->removeFromParent();
        _progress.reset();
    }
    SkyframeAppRoot::removeSplash();
}

} // namespace app
