#include "app/Sketchpad.h"

#include "app/sketchwell/tools/BrushTuning.h"
#include "platform/native/Stage.h"

#include <SDL.h>

#include <array>

namespace app {

namespace {

constexpr double COLUMN_WIDTH = 120;
constexpr double SWATCH_RADIUS = 34;
constexpr std::array<uint32_t, 7> COLOURS{0xF35D9C, 0x43AECE, 0xFF0B3B, 0xFF9902,
                                          0xFFF068, 0x7DB955, 0x000000};

} // namespace

Sketchpad::Sketchpad(native::Stage& stage, tween::Tweens& tweens, std::function<void()> onTap)
    : _stage(stage), _onTap(std::move(onTap)), _brush(tweens),
      _surface(std::make_shared<sketchwell::Sketchwell>(native::Rectangle{
          0, 0, double(stage.stageWidth()) - COLUMN_WIDTH, double(stage.stageHeight())})) {
    _brush.setSize(app::BRUSH_SIZE);
    _brush.setColour(COLOURS[0]);
    tuneMultiColourBrush(_rainbow);
    _eraser.setSize(75);
    _stage.addChild(_surface);
    _surface->setMaxLayers(3);
    _surface->setMaxHistory(0);
    addColumn();
    _surface->setTool(&_brush);
    _surface->setEnabled(true);
}

void Sketchpad::key(int32_t code) {
    switch (code) {
    case SDLK_1:
        pickColour((_colourIndex + 1) % COLOURS.size());
        break;
    case SDLK_2:
        _surface->setTool(&_rainbow);
        break;
    case SDLK_3:
        _surface->setTool(&_eraser);
        break;
    case SDLK_c:
        _surface->clear();
        break;
    default:
        break;
    }
}

void Sketchpad::pickColour(size_t index) {
    _colourIndex = index;
    _brush.setColour(COLOURS[index]);
    _surface->setTool(&_brush);
}

void Sketchpad::addColumn() {
    auto column = std::make_shared<native::Sprite>();
    column->setX(double(_stage.stageWidth()) - COLUMN_WIDTH);
    column->graphics().beginFill(0xEEEEEE);
    column->graphics().drawRect(0, 0, COLUMN_WIDTH, double(_stage.stageHeight()));
    _stage.addChild(column);
    double y = SWATCH_RADIUS + 12;
    const double step = 2 * SWATCH_RADIUS + 12;
    for (size_t i = 0; i < COLOURS.size(); ++i, y += step) {
        addSwatch(
            *column, y, [this, i] { pickColour(i); },
            [i](native::Graphics& g) {
                g.beginFill(COLOURS[i]);
                g.drawCircle(0, 0, SWATCH_RADIUS);
            });
    }
    addSwatch(
        *column, y, [this] { _surface->setTool(&_rainbow); },
        [](native::Graphics& g) {
            constexpr std::array<uint32_t, 6> rings{0xFF0B3B, 0x67C6E4, 0xFF9902,
                                                    0xFFF068, 0x7DB955, 0xF2A8C7};
            for (size_t r = 0; r < rings.size(); ++r) {
                g.beginFill(rings[r]);
                g.drawCircle(0, 0, SWATCH_RADIUS * double(rings.size() - r) / double(rings.size()));
            }
        });
    addSwatch(
        *column, y + step, [this] { _surface->setTool(&_eraser); },
        [](native::Graphics& g) {
            g.lineStyle(4, 0x999999);
            g.beginFill(0xFFFFFF);
            g.drawCircle(0, 0, SWATCH_RADIUS - 2);
        });
}

void Sketchpad::addSwatch(native::Sprite& column, double y, std::function<void()> onTap,
                          const std::function<void(native::Graphics&)>& paint) {
    auto swatch = std::make_shared<native::Sprite>();
    swatch->setPosition(COLUMN_WIDTH / 2, y);
    paint(swatch->graphics());
    swatch->onClick().add({swatch.get(), 0}, [this, onTap](const native::MouseEvent&) {
        onTap();
        if (_onTap) {
            _onTap();
        }
    });
    column.addChild(swatch);
}

} // namespace app
