#pragma once
// The GPU 2D display framework, one per window: the GPU context (RenderDevice), the stage and
// its root object, the animation clock, and the native overlay container above it all.
//
// Its life, driven by the runtime's main loop:
// 1. constructed on a renderer with the viewport (pixels of the render output); the stage
//    starts with the viewport's size;
// 2. the first `nextFrame` (or an `initialize` call) reports, in this order: onContextCreated
//    (the framework's graphics context), onRootCreated (the root object made by the factory and
//    added to the stage), then the stage's onContextCreated;
// 3. `start` begins rendering and the clock; `stop` freezes both (the native overlay still
//    shows). Each `nextFrame` of a started framework advances the clock, runs the stage's frame
//    and renders, but only when something changed since the last frame it drew: the GPU tree,
//    a texture it drew from, the native layer's damage, the layout, or an `invalidate` (the
//    window was uncovered). A frame with no change draws, uploads and presents nothing;
// 4. a lost renderer (the reset events handed to `handleEvent`) makes every texture again, then
//    the stage reports onContextCreated once more.
// 5. a frame that draws redraws only its changed area (ChangedArea: what moved, faded, showed, hid
//    or changed its pixels in the GPU tree, and the native layer's damage), where the renderer
//    keeps the last frame in its output (SDL's software renderer presenting the window surface).
//    The whole window is drawn on the first frame, after a layout change, `invalidate`, a lost
//    renderer, a texture filled again, a change of the stage's size or colour, when the changed
//    area is most of the window, and always on renderers whose output after a present is
//    undefined (the GL renderers: their back buffer is not kept, and a whole frame costs them
//    little).
// The caller presents the frame (SDL_RenderPresent) after `render` or a `nextFrame` that drew, and
// leaves the renderer's own viewport, scale and logical size alone: the framework maps stage units
// to output pixels itself. The framework must go before its renderer.
//
// Input: one pointer in stage units. The native layer gets every pointer event (its own hit
// testing finds a target or the stage); the GPU tree gets a press only when no native object
// took it, and then that touch's moves and release.

#include "platform/gpu/Geometry.h"
#include "platform/gpu/Juggler.h"
#include "platform/gpu/NativeOverlayContainer.h"
#include "platform/gpu/Painter.h"
#include "platform/gpu/RenderDevice.h"
#include "platform/gpu/Stage.h"
#include "platform/native/DirtyRegion.h"
#include "platform/signals/Signal.h"

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace gpu {

class Skyframe {
public:
    using RootFactory = std::function<DisplayObjectPtr()>;

    // Without a factory the root is a plain Sprite; without a native stage one is made.
    Skyframe(SDL_Renderer* renderer, const IntRect& viewport, RootFactory rootFactory = {},
             std::shared_ptr<native::Stage> nativeStage = {});
    ~Skyframe();
    Skyframe(const Skyframe&) = delete;
    Skyframe& operator=(const Skyframe&) = delete;

    RenderDevice& device() { return *_device; }
    Stage& stage() { return *_stage; }
    const std::shared_ptr<Stage>& sharedStage() const { return _stage; }
    Juggler& juggler() { return *_juggler; }
    const std::shared_ptr<Juggler>& sharedJuggler() const { return _juggler; }
    NativeOverlayContainer& nativeOverlay() { return *_overlay; }
    Painter& painter() { return _painter; }
    // Null until the root is created.
    const DisplayObjectPtr& root() const { return _root; }

    // Pixels of the render output that the stage fills.
    const IntRect& viewport() const { return _viewport; }
    void setViewport(const IntRect& viewport);
    // Viewport pixels per stage unit, horizontally.
    double contentScaleFactor() const;
    // A point of the render output in stage units.
    Point viewportToStage(Point pixel) const;

    const std::string& driverDescription() const { return _device->driverDescription(); }
    // Off: the reset events are not handled (nothing is restored).
    bool handlesLostContext() const { return _handlesLostContext; }
    void setHandlesLostContext(bool v) { _handlesLostContext = v; }

    void initialize();
    bool isInitialized() const { return _isInitialized; }
    void start();
    void stop();
    bool isStarted() const { return _isStarted; }

    // One frame: initialises when needed; when started, advances the clock by `seconds` and
    // runs the stage's frame; then renders when something changed. Returns whether it drew.
    bool nextFrame(double seconds);
    // Draws the GPU tree (when started) and the native overlay above it, changed or not, over
    // the whole window.
    void render();
    // Whether frames redraw only their changed area (by default where the renderer keeps its
    // output between frames).
    bool redrawsChangedArea() const { return _redrawsChangedArea; }
    void setRedrawsChangedArea(bool v);
    // The window pixels the last frame drew: its changed area, or the whole window.
    const std::vector<IntRect>& drawnArea() const { return _drawnArea; }
    // Whether a frame was drawn since the last call: the one to present.
    bool takeDrawn() { return std::exchange(_hasDrawn, false); }
    // The next frame draws even when nothing changed (the window's pixels were lost).
    void invalidate() { _needsDraw = true; }
    // Handles the renderer's reset events; returns whether the event was one of them.
    bool handleEvent(const SDL_Event& event);

    void pointerDown(Point stagePoint);
    void pointerMove(Point stagePoint);
    void pointerUp(Point stagePoint);

    signals::Signal<>& onContextCreated() { return _onContextCreated; }
    signals::Signal<>& onRootCreated() { return _onRootCreated; }

private:
    bool renderIfChanged();
    void draw(bool isWhole);
    void drawTree(bool isWhole);
    void drawWhole();
    IntRect outputRect() const;

    std::unique_ptr<RenderDevice> _device;
    // Before the stage, so it outlives the views: a view going with the stage takes its clips
    // off the clock.
    std::shared_ptr<Juggler> _juggler;
    std::shared_ptr<Stage> _stage;
    std::unique_ptr<NativeOverlayContainer> _overlay;
    Painter _painter;
    RootFactory _rootFactory;
    DisplayObjectPtr _root;
    IntRect _viewport;
    bool _isInitialized = false;
    bool _isStarted = false;
    bool _handlesLostContext = true;
    bool _isGpuTouch = false;
    bool _needsDraw = true;
    bool _hasDrawn = false;
    bool _redrawsChangedArea = false;
    native::DirtyRegion _changed;
    std::vector<IntRect> _drawnArea;
    signals::Signal<> _onContextCreated;
    signals::Signal<> _onRootCreated;
};

} // namespace gpu
