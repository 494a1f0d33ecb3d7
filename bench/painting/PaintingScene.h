#pragma once
// The picture the painting benchmarks work on: a 1504 x 1444 drawing surface (the canvas area
// of a 1920 x 1440 stage) at asset scale 1, with three created layers at depth 0 (the canvas's
// cap), each painted over about a third of the canvas, and a locked outline layer at depth 1.
// The stage, its overlay renderer and the one clock are real; the clock is driven by hand.

#include "app/sketchwell/tools/MultiColourBrushTool.h"
#include "app/sketchwell/tools/SplashBrush.h"
#include "bench/painting/StrokeScript.h"

#include "platform/native/OverlayRenderer.h"
#include "platform/native/Stage.h"
#include "platform/tween/Clock.h"
#include "sketchwell/Sketchwell.h"
#include "sketchwell/tools/BaseTool.h"
#include "sketchwell/tools/EraserTool.h"

#include <memory>

namespace bench {

// A tool that takes a new layer at every press and paints nothing: what is left of a stroke's
// start and end once the drawing is taken away, so the surface's own work can be timed.
class PressTool : public sketchwell::BaseTool {
protected:
    void start(int32_t) override { _layer = invokeLayerFactory(); }
    void end(int32_t, bool) override { _layer.reset(); }
};

class PaintingScene {
public:
    static constexpr int STAGE_WIDTH = 1920;
    static constexpr int STAGE_HEIGHT = 1440;
    static constexpr double CANVAS_WIDTH = 1504;
    static constexpr double CANVAS_HEIGHT = 1444;
    static constexpr double FRAME_MS = 20; // 100 updates in two seconds
    static constexpr int CAP = 3;

    PaintingScene();
    ~PaintingScene();

    // One press, the frames of a stroke (a move and a frame each, optionally redrawing the
    // overlay), and the release; `settle` then lets any end splash play out.
    void press(native::Point p);
    void frame(native::Point p, bool redraw);
    void release(native::Point p);
    void settle(bool redraw);

    // Paints the depth's newest layer over band `band` (0..2) of the canvas, as earlier strokes
    // would have.
    void paintBand(sketchwell::Layer& layer, int band);
    // A hash of every layer's pixels, bottom to top: the picture the run made.
    uint64_t pictureHash() const;
    // The size in bytes of one full layer, the benchmarks' reference unit.
    static size_t layerBytes() { return size_t(CANVAS_WIDTH) * size_t(CANVAS_HEIGHT) * 4; }

    native::Rectangle canvas() const { return {0, 0, CANVAS_WIDTH, CANVAS_HEIGHT}; }

    tween::Clock clock;
    native::Stage stage{STAGE_WIDTH, STAGE_HEIGHT};
    native::OverlayRenderer renderer{stage, STAGE_WIDTH, STAGE_HEIGHT};
    app::SplashBrush brush{clock.tweens()};
    app::MultiColourBrushTool rainbow;
    sketchwell::EraserTool eraser;
    PressTool pressTool;
    std::shared_ptr<sketchwell::Sketchwell> surface;

private:
    std::shared_ptr<native::BitmapData> _bands[3];
};

} // namespace bench
