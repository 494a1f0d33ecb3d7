/*
 * Brings the app up around the GPU framework and then drives both display layers frame by frame.
 * After init the boot goes on by signals: the GPU context starts the framework, the framework's
 * root leads to the injection context, and the GPU stage's own context event flags the root as
 * ready. Each of these handlers disconnects itself, so it acts once. The splash is a single bitmap
 * at the bottom of the root's native view, replaced or removed as a whole.
 */
#include "framework/skyframe/SkyframeAppRoot.h"

#include "framework/basis/Log.h"
#include "framework/skyframe/LaunchImage.h"
#include "framework/skyframe/NativeOverlay.h"
#include "framework/skyframe/PostConfig.h"
#include "framework/skyframe/PreConfig.h"
#include "platform/gpu/Skyframe.h"
#include "platform/gpu/Stage.h"
#include "platform/image/ImageCodec.h"
#include "platform/inject/Context.h"
#include "platform/native/Bitmap.h"
#include "platform/native/Sprite.h"
#include "platform/native/Stage.h"
#include "platform/runtime/Application.h"
#include "platform/runtime/SoundSystem.h"
#include "platform/tween/Clock.h"

#include <climits>
#include <cmath>

namespace framework {

namespace {

// The root hears of the GPU stage's context before anyone else, the forwarder onto the
// context's bus among them, so the boot never sees the event before the root is ready.
constexpr int ROOT_PRIORITY = INT_MAX;

// Listener keys of the root's own listeners.
enum : std::size_t { FRAME, CONTEXT_CREATED, ROOT_CREATED, STAGE_CONTEXT_CREATED };

// Rounds to whole pixels, 1079.6 to 1080; a size below 1, infinite or NaN gives the fallback
// instead.
int wholePixels(double size, int fallback) {
    return std::isfinite(size) && size >= 1 ? int(std::lround(size)) : fallback;
}

} // namespace

// The device is made from `_classes`, not from the moved-from parameter, so `_classes` must stay
// declared before `_device` in the class.
SkyframeAppRoot::SkyframeAppRoot(AppRuntime runtime, AppClasses classes)
    : _runtime(std::move(runtime)), _classes(std::move(classes)),
      _device(_classes.makeDevice ? _classes.makeDevice() : std::make_unique<Device>()),
      _view(std::make_shared<native::Sprite>()) {
    // Index 0 puts the view beneath whatever the native stage already shows.
    _runtime.stage->addChildAt(_view, 0);
}

SkyframeAppRoot::~SkyframeAppRoot() {
    // The context borrows the GPU framework, so it goes first.
    _context.reset();
    _skyframe.reset();
    _view->removeFromParent();
}

void SkyframeAppRoot::init() {
    if (_isInitialized) {
        return;
    }
    // Set before the steps run, so a second call does nothing, even one made from within them.
    _isInitialized = true;
    // The device comes first because the later steps ask it for the platform and the screen
    // resolution. The defaults must precede the GPU framework, which is handed the lost-context
    // setting they decide.
    initDevice();
    initDefaults();
    initSplash();
    initSkyframe();
}

void SkyframeAppRoot::initDevice() {
    _device->init(*_runtime.stage);
}

void SkyframeAppRoot::initDefaults() {
    runtime::Application& application = _runtime.application;
    application.setStageAlign("TL");
    application.setScaleMode("noScale");
    application.setQuality("low");
    if (_device->isIos() || _device->isMac()) {
        _handlesLostContext = false;
    }
}

void SkyframeAppRoot::initSkyframe() {
    _skyframe = std::make_unique<gpu::Skyframe>(
        _runtime.renderer, getSkyframeViewport(), [] { return std::make_shared<ContextView>(); },
        _runtime.stage);
    _skyframe->setHandlesLostContext(_handlesLostContext);
    _skyframeContextCreated = _skyframe->onContextCreated().connect(
        signals::ListenerKey(this, CONTEXT_CREATED), [this] { skyframe_contextCreated_handler(); });
    _skyframeRootCreated = _skyframe->onRootCreated().connect(
        signals::ListenerKey(this, ROOT_CREATED), [this] { skyframe_rootCreated_handler(); });
    _gpuStageContextCreated = _skyframe->stage().onContextCreated().connect(
        signals::ListenerKey(this, STAGE_CONTEXT_CREATED),
        [this] { gpuStage_contextCreated_handler(); }, ROOT_PRIORITY);
    // Taken before the frame listener is connected, so the first frame counts from here: 5000 ms
    // now and 5016 ms at that frame give the framework 0.016 s.
    _lastFrameMs = _runtime.clock.now();
    _clockFrame =
        _runtime.clock.onFrame.connect(signals::ListenerKey(this, FRAME), [this] { frame(); });
}

void SkyframeAppRoot::frame() {
    const double now = _runtime.clock.now();
    const double elapsedMs = now - _lastFrameMs;
    _lastFrameMs = now;
    // Repeated on every frame, ahead of both layers, so a change of viewport or stage size shows
    // in the same frame.
    keepViewInDevicePixels();
    _runtime.stage->enterFrame();
    _skyframe->nextFrame(elapsedMs / 1000.0);
}

void SkyframeAppRoot::keepViewInDevicePixels() {
    const gpu::IntRect& viewport = _skyframe->viewport();
    const gpu::Stage& stage = _skyframe->stage();
    // A GPU stage 960 wide in a viewport 1920 wide scales the view by 0.5. Until both sizes are
    // positive the factor is 1.
    _view->setScaleX(NativeOverlay::factorFor(stage.stageWidth(), viewport.width));
    _view->setScaleY(NativeOverlay::factorFor(stage.stageHeight(), viewport.height));
}

void SkyframeAppRoot::skyframe_contextCreated_handler() {
    log().info("Skyframe GpuContext created, starting Skyframe.");
    // Disconnected before the start, so a context created again later does not start the framework
    // a second time.
    _skyframeContextCreated.disconnect();
    _skyframe->start();
}

void SkyframeAppRoot::gpuStage_contextCreated_handler() {
    log().debug("GpuStage GpuContext created, flagging GpuStage as ready");
    _gpuStageContextCreated.disconnect();
    _isReady = true;
}

void SkyframeAppRoot::skyframe_rootCreated_handler() {
    log().info("Skyframe Root created.");
    _skyframeRootCreated.disconnect();
    // The factory given in initSkyframe makes a ContextView; a root of another type would give
    // null here.
    _contextView = std::dynamic_pointer_cast<ContextView>(_skyframe->root());
    buildContext();
}

void SkyframeAppRoot::buildContext() {
    _context = std::make_unique<inject::Context>();
    // The bundle's extensions build on these, before any configuration runs.
    inject::Injector& injector = _context->injector();
    injector.mapInstance<gpu::Skyframe>(*_skyframe);
    injector.mapInstance<tween::Clock>(_runtime.clock);
    injector.mapValue<runtime::EnvLookup>(_runtime.environment);
    injector.mapValue<runtime::File>(APPLICATION_FOLDER, _runtime.applicationFolder);
    // The sound system is optional and is mapped only when the runtime has one.
    if (_runtime.soundSystemOrNull != nullptr) {
        injector.mapInstance<runtime::ISoundSystem>(*_runtime.soundSystemOrNull);
    }
    // The app's own bundle takes the place of the default one, so it has to bring the extensions
    // the app needs.
    _context->install(_classes.makeBundle ? _classes.makeBundle() : std::make_unique<RASSBundle>());
    _context->setContextView<ContextView>(_contextView);
    // The order matters: PreConfig maps the root's objects and the startup signals, the app's
    // configuration can build on them, and PostConfig dispatches StartupSignal, which needs the
    // others to be in place.
    _context->configure(
        std::make_unique<PreConfig>(*this, _classes.bindSetupBoot, _classes.bindPostBoot));
    if (_classes.configure) {
        _classes.configure(*_context);
    }
    _context->configure<PostConfig>();
    _context->initialize();
}

gpu::IntRect SkyframeAppRoot::getSkyframeViewport() const {
    const native::Stage& stage = *_runtime.stage;
    // Each axis falls back on its own to the native stage's size when the device gives no usable
    // resolution.
    return {0, 0, wholePixels(_device->screenResolutionX(), stage.stageWidth()),
            wholePixels(_device->screenResolutionY(), stage.stageHeight())};
}

void SkyframeAppRoot::showSplash(std::span<const std::uint8_t> bytes, double rotation, double y) {
    // Decoded before the old splash is removed, so bytes that cannot be decoded leave the current
    // picture standing.
    image::DecodeResult decoded = image::decodeImage(bytes);
    if (!decoded.isOk()) {
        log().warn("Launch image could not be shown: " + decoded.error().message());
        return;
    }
    removeSplash();
    _splash = std::make_shared<native::Bitmap>(std::move(decoded).value(),
                                               native::PixelSnapping::Auto, true);
    _splash->setRotation(rotation);
    _splash->setY(y);
    // Index 0 keeps the splash behind everything else in the view.
    _view->addChildAt(_splash, 0);
}

void SkyframeAppRoot::removeSplash() {
    if (_splash == nullptr) {
        return;
    }
    _splash->removeFromParent();
    // Drops the bitmap's hold on its image, even if something else still keeps the bitmap itself.
    _splash->setBitmapData(nullptr);
    _splash.reset();
}

void SkyframeAppRoot::showLaunchImage() {
    // Having no image for a screen, or no such file, is an ordinary outcome and is logged as
    // information; a file that exists but cannot be read is a warning. In all these cases the
    // splash is left as it was.
    const std::optional<LaunchImage> choice = chooseLaunchImage(*_device);
    if (!choice) {
        log().info("No launch image for this screen");
        return;
    }
    const runtime::File file = _runtime.applicationFolder.resolve(choice->fileName);
    if (!file.exists()) {
        log().info("Launch image not found: " + file.nativePath());
        return;
    }
    const runtime::ReadResult read = runtime::readFile(file);
    if (!read.isOk()) {
        log().warn("Launch image could not be read: " + read.error().message());
        return;
    }
    showSplash(read.value(), choice->rotation, choice->y);
    if (choice->isStretched) {
        stretchSplash();
    }
}

void SkyframeAppRoot::stretchSplash() {
    // A failed decode can leave no splash at all, so there may be nothing to stretch.
    if (_splash == nullptr || _splash->bitmapData() == nullptr) {
        return;
    }
    const double x = _device->screenResolutionX();
    const double y = _device->screenResolutionY();
    const double width = _splash->bitmapData()->width();
    const double height = _splash->bitmapData()->height();
    // A turned image lies across the screen: its own width spans the screen's height.
    const bool isTurned = _splash->rotation() != 0;
    // On a screen of 768 by 1024, a turned image of 2048 by 1536 gets 1024 / 2048 = 0.5 and 768 /
    // 1536 = 0.5. Unswapped, the factors would be 0.375 and about 0.67 and distort it. The axes
    // are scaled apart, so an image of other proportions fills the screen but changes shape.
    _splash->setScaleX((isTurned ? y : x) / width);
    _splash->setScaleY((isTurned ? x : y) / height);
}

} // namespace framework
