/*
 * Builds the picture the painting benchmarks draw on and feeds it strokes by hand. The constructor
 * renders one bitmap per band, stamps each into a layer at the default depth, then adds the locked
 * outline. A stroke runs as `press`, a `frame` for each position, `release` and `settle`; of these
 * only `frame` and `settle` move the clock. `pictureHash` comes after `settle`, once the last part
 * of the stroke is in the pixels.
 */
#include "bench/painting/PaintingScene.h"

#include "app/sketchwell/tools/BrushTuning.h"
#include "framework/math/Rnd.h"
#include "platform/native/Shape.h"

namespace bench {

namespace {

// What earlier strokes left in one third of the canvas: thick zig-zags across the band.
std::shared_ptr<native::BitmapData> paintedBand(const native::Rectangle& canvas, int band) {
    auto bitmap = native::BitmapData::create(int(canvas.width), int(canvas.height), true, 0);
    native::Shape strokes;
    const double top = canvas.height * band / 3.0, height = canvas.height / 3.0;
    const uint32_t colours[3] = {0xF35D9C, 0x43AECE, 0x7DB955};
    strokes.graphics().lineStyle(50, colours[band]);
    for (int row = 0; row < 4; ++row) {
        // Four rows sit 40 inside the band: at 1444 high a band is 481.33, so the rows are 133.78
        // apart, from top + 40 to top + 441.33.
        const double y = top + 40 + row * (height - 80) / 3.0;
        strokes.graphics().moveTo(30, y);
        for (double x = 30; x < canvas.width - 30; x += 120) {
            // x runs 30, 150, 270, so int(x) / 120 gives 0, 1, 2 and the corners alternate below
            // and above the row.
            strokes.graphics().lineTo(x + 60, y + ((int(x) / 120) % 2 == 0 ? 45 : -45));
        }
    }
    bitmap->draw(strokes);
    return bitmap;
}

} // namespace

PaintingScene::PaintingScene() : surface(std::make_shared<sketchwell::Sketchwell>(canvas())) {
    // The splashes turn by random angles: the same seed paints the same picture every run.
    framework::Rnd::seed(20261226);
    clock.onFrame.add({this, 0}, [this] { stage.enterFrame(); });
    brush.setSize(app::BRUSH_SIZE);
    brush.setColour(0xF35D9C);
    app::tuneMultiColourBrush(rainbow);
    eraser.setSize(75);
    stage.addChild(surface);
    surface->setMaxLayers(CAP);
    surface->setMaxHistory(0);
    for (int band = 0; band < 3; ++band) {
        // Kept for the scene's life, so `paintBand` can stamp a layer again without rasterising
        // the strokes.
        _bands[band] = paintedBand(canvas(), band);
        paintBand(*surface->getLayer(sketchwell::LayerOptions{}), band);
    }
    sketchwell::LayerOptions outlineOptions;
    outlineOptions.depth = 1;
    auto outline = surface->getLayer(outlineOptions);
    native::Shape drawing;
    drawing.graphics().lineStyle(6, 0x000000);
    for (int i = 1; i <= 6; ++i) {
        // The largest radius is 690, which leaves 32 to the canvas's top and bottom edges.
        drawing.graphics().drawCircle(CANVAS_WIDTH / 2, CANVAS_HEIGHT / 2, i * 115.0);
    }
    outline->bitmapData()->draw(drawing);
    outline->setLocked(true);
    renderer.render();
}

PaintingScene::~PaintingScene() {
    // The tools are members of the scene while the surface is shared, so it lets go of its tool
    // before they are destroyed.
    surface->setTool(nullptr);
}

void PaintingScene::paintBand(sketchwell::Layer& layer, int band) {
    const auto& bitmap = *_bands[band];
    layer.bitmapData()->copyPixels(bitmap, bitmap.rect(), {0, 0}, nullptr, {}, true);
}

void PaintingScene::press(native::Point p) {
    stage.pointerMove(p.x, p.y);
    stage.pointerDown(p.x, p.y);
}

void PaintingScene::frame(native::Point p, bool redraw) {
    // The pointer moves before the tick, so the frame's listeners see the new position.
    stage.pointerMove(p.x, p.y);
    clock.tick(FRAME_MS);
    if (redraw) {
        renderer.render();
    }
}

void PaintingScene::release(native::Point p) {
    stage.pointerMove(p.x, p.y);
    stage.pointerUp(p.x, p.y);
}

void PaintingScene::settle(bool redraw) {
    // Longer than any end splash: its completion bakes the stroke's last part.
    clock.tick(1000);
    if (redraw) {
        renderer.render();
    }
}

uint64_t PaintingScene::pictureHash() const {
    uint64_t hash = 14695981039346656037ull;
    for (int32_t depth : surface->depths()) {
        const auto base = surface->baseLayerOrNull(depth);
        // Each hash seeds the next, so the order of the layers counts as well as their pixels.
        hash = hashPixels(base->bitmapData()->pixels(), base->bitmapData()->width(),
                          base->bitmapData()->height(), hash);
        for (const auto& layer : surface->createdLayers(depth)) {
            const auto& bitmap = *layer->bitmapData();
            hash = hashPixels(bitmap.pixels(), bitmap.width(), bitmap.height(), hash);
        }
    }
    return hash;
}

} // namespace bench
