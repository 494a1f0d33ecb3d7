#pragma once
// The painting canvas on the native layer. Its mediator builds it over the canvas model's area
// and hands it the tools model's current tool; the canvas owns the drawing surface, lays the
// outline drawing in on a locked layer above the paint, and keeps a small snapshot of the
// picture for the GPU image that stands in for it while it is hidden.
//
// The surface's draw start and end pass through here on their way to the canvas model: each
// marks the snapshot old and (re)schedules one refresh, so a refresh never falls inside a
// stroke. A refresh releases the previous snapshot, makes the next and reports it on
// onSnapshotUpdated.

#include "app/Settings.h"
#include "sketchwell/Sketchwell.h"

#include "platform/inject/Dependencies.h"
#include "platform/native/Bitmap.h"
#include "platform/native/BitmapData.h"
#include "platform/native/Sprite.h"
#include "platform/signals/Signal.h"
#include "platform/tween/Clock.h"

#include <cstdint>
#include <memory>

namespace app {

class Canvas : public native::Sprite {
public:
    static constexpr int32_t MAX_LAYERS = 3;
    static constexpr int32_t MAX_HISTORY = 0;
    // Above the paint's depth 0, so the outline shows over the paint.
    static constexpr int32_t OUTLINE_DEPTH = 1;
    static constexpr double REFRESH_DELAY_MS = Settings::CANVAS_AUTO_SNAP_TIME;
    // The special item tools keep live items for a while after a stroke: wait for them.
    static constexpr double INTERACTIVE_REFRESH_DELAY_MS =
        Settings::CANVAS_AUTO_SNAP_TIME_WHEN_iTOOL;

    using Dependencies = inject::Deps<tween::Clock>;

    // A refresh timer left pending when the canvas goes finds it gone and does nothing.
    explicit Canvas(tween::Clock& clock);

    // Builds the surface over `area` (stage units) and the mask; once only.
    void init(const native::Rectangle& area, double snapshotScale = 1);

    // Bakes the live items of the tool on the surface first, then hands the surface the tool.
    void setTool(sketchwell::ITool* tool);
    // Lays the outline drawing in, centred, replacing the one there; nothing for null.
    void setDrawing(const std::shared_ptr<native::Bitmap>& image);
    void clearDrawing();
    // Empties the whole picture, the outline among it.
    void clear();
    void attachToExistingInput();
    // At the snapshot scale the cached snapshot, shared (refreshed first when old); at any
    // other scale a new picture that belongs to the caller. Either may be null for an area
    // that gives no picture. Cancels a pending refresh.
    std::shared_ptr<native::BitmapData> getSnapshot(double scale);

    void enable();
    void disable();
    // A hidden canvas takes no strokes either.
    void setVisible(bool isVisible) override;
    // Strokes may start only within this width from the next press on; the mask stays.
    void clipWidth(double width);

    // Until routed elsewhere the canvas dispatches its draw reports on signals of its own.
    // Routing sends them straight into another owner's signals, which must outlive the canvas.
    signals::Signal<>& onDrawStarted() { return *_onDrawStarted; }
    signals::Signal<bool>& onDrawEnded() { return *_onDrawEnded; }
    void routeDrawSignals(signals::Signal<>& started, signals::Signal<bool>& ended);

    signals::Signal<std::shared_ptr<native::BitmapData>> onSnapshotUpdated;

    // Null before init.
    const std::shared_ptr<sketchwell::Sketchwell>& surface() const { return _surface; }
    const std::shared_ptr<native::Rectangle>& clipRect() const { return _clipRect; }
    const std::shared_ptr<native::Sprite>& canvasMask() const { return _mask; }
    const std::shared_ptr<sketchwell::Layer>& outlineLayerOrNull() const { return _outlineLayer; }
    const std::shared_ptr<native::BitmapData>& snapshot() const { return _snapshot; }
    bool isSnapshotOld() const { return _isSnapshotOld; }
    bool hasPendingRefresh() const { return bool(_refreshTimer); }

private:
    void surface_drawStarted_handler();
    void surface_drawEnded_handler(bool wasDrawing);
    void cancelRefresh();
    void scheduleRefresh(double ms);
    void refresh();

    tween::Clock& _clock;
    std::shared_ptr<sketchwell::Sketchwell> _surface;
    std::shared_ptr<native::Rectangle> _clipRect;
    std::shared_ptr<native::Sprite> _mask;
    std::shared_ptr<sketchwell::Layer> _outlineLayer;
    std::shared_ptr<native::BitmapData> _snapshot;
    bool _isSnapshotOld = true;
    double _snapshotScale = 1;
    tween::TimerId _refreshTimer;
    signals::Signal<> _ownDrawStarted;
    signals::Signal<bool> _ownDrawEnded;
    signals::Signal<>* _onDrawStarted = &_ownDrawStarted;
    signals::Signal<bool>* _onDrawEnded = &_ownDrawEnded;
};

} // namespace app
