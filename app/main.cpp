// The desktop painting window, until the app shell stands: the drawing surface with the plain
// brush, the multi-colour brush and the eraser, on the one clock, in a real SDL window (or a
// headless one under SDL_VIDEODRIVER=dummy).
//
// Pick a tool from the column on the right (colour swatches for the plain brush, the rainbow
// swatch, the eraser), or with the keys 1 (next colour), 2 (rainbow), 3 (eraser); C clears.

#include "app/sketchwell/tools/MultiColourBrushTool.h"
#include "app/sketchwell/tools/SplashBrush.h"

#include "framework/runtime/AppDescriptorModel.h"
#include "platform/native/OverlayRenderer.h"
#include "platform/native/Sprite.h"
#include "platform/native/Stage.h"
#include "platform/runtime/Application.h"
#include "platform/runtime/MainLoop.h"
#include "platform/runtime/OverlayPresenter.h"
#include "platform/runtime/SdlWindow.h"
#include "platform/tween/Clock.h"
#include "sketchwell/Sketchwell.h"
#include "sketchwell/tools/EraserTool.h"

#include <SDL.h>

#include <array>
#include <cstdio>
#include <exception>
#include <functional>
#include <memory>

namespace {

// The window when the application descriptor does not give it.
constexpr const char* WINDOW_TITLE = "Mossa & Tibbet";
constexpr int WINDOW_WIDTH = 1152;
constexpr int WINDOW_HEIGHT = 768;
constexpr double COLUMN_WIDTH = 120;
constexpr double SWATCH_RADIUS = 34;
constexpr std::array<uint32_t, 7> COLOURS{0xF35D9C, 0x43AECE, 0xFF0B3B, 0xFF9902,
                                          0xFFF068, 0x7DB955, 0x000000};

void tuneRainbow(app::MultiColourBrushTool& brush) {
    brush.setColours({0xF2A8C7, 0xF2A8C7, 0x7DB955, 0x7DB955, 0xFFF068, 0xFFF068, 0xFF9902,
                      0xFF9902, 0x67C6E4, 0x67C6E4, 0xFF0B3B, 0xFF0B3B});
    brush.setRatios({0, 60, 60, 100, 100, 140, 140, 180, 180, 220, 220, 255});
    brush.setAlphas(std::vector<double>(12, 1.0));
    brush.setSize(50);
    brush.fillScale(0.5, 0.5);
}

class Sketchpad {
public:
    Sketchpad(native::Stage& stage, tween::Tweens& tweens)
        : _stage(stage), _brush(tweens),
          _surface(std::make_shared<sketchwell::Sketchwell>(native::Rectangle{
              0, 0, double(stage.stageWidth()) - COLUMN_WIDTH, double(stage.stageHeight())})) {
        _brush.setSize(50);
        _brush.setColour(COLOURS[0]);
        tuneRainbow(_rainbow);
        _eraser.setSize(75);
        _stage.addChild(_surface);
        _surface->setMaxLayers(3);
        _surface->setMaxHistory(0);
        addColumn();
        _surface->setTool(&_brush);
        _surface->setEnabled(true);
    }

    void key(int32_t code) {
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

private:
    void pickColour(size_t index) {
        _colourIndex = index;
        _brush.setColour(COLOURS[index]);
        _surface->setTool(&_brush);
    }

    void addColumn() {
        auto column = std::make_shared<native::Sprite>();
        column->setX(double(_stage.stageWidth()) - COLUMN_WIDTH);
        column->graphics().beginFill(0xEEEEEE);
        column->graphics().drawRect(0, 0, COLUMN_WIDTH, double(_stage.stageHeight()));
        _stage.addChild(column);
        double y = SWATCH_RADIUS + 12;
        const double step = 2 * SWATCH_RADIUS + 12;
        for (size_t i = 0; i < COLOURS.size(); ++i, y += step) {
            addSwatch(*column, y, [this, i] { pickColour(i); }, [i](native::Graphics& g) {
                g.beginFill(COLOURS[i]);
                g.drawCircle(0, 0, SWATCH_RADIUS);
            });
        }
        addSwatch(*column, y, [this] { _surface->setTool(&_rainbow); }, [](native::Graphics& g) {
            constexpr std::array<uint32_t, 6> rings{0xFF0B3B, 0x67C6E4, 0xFF9902,
                                                    0xFFF068, 0x7DB955, 0xF2A8C7};
            for (size_t r = 0; r < rings.size(); ++r) {
                g.beginFill(rings[r]);
                g.drawCircle(0, 0, SWATCH_RADIUS * double(rings.size() - r) / double(rings.size()));
            }
        });
        addSwatch(*column, y + step, [this] { _surface->setTool(&_eraser); },
                  [](native::Graphics& g) {
                      g.lineStyle(4, 0x999999);
                      g.beginFill(0xFFFFFF);
                      g.drawCircle(0, 0, SWATCH_RADIUS - 2);
                  });
    }

    void addSwatch(native::Sprite& column, double y, std::function<void()> onTap,
                   const std::function<void(native::Graphics&)>& paint) {
        auto swatch = std::make_shared<native::Sprite>();
        swatch->setPosition(COLUMN_WIDTH / 2, y);
        paint(swatch->graphics());
        swatch->onClick().add({swatch.get(), 0}, [onTap](const native::MouseEvent&) { onTap(); });
        column.addChild(swatch);
    }

    native::Stage& _stage;
    app::SplashBrush _brush;
    app::MultiColourBrushTool _rainbow;
    sketchwell::EraserTool _eraser;
    std::shared_ptr<sketchwell::Sketchwell> _surface;
    size_t _colourIndex = 0;
};

} // namespace

int main() {
    try {
        const framework::AppDescriptorModel descriptor;
        const auto& initialWindow = descriptor.initialWindow();
        runtime::SdlWindow window(initialWindow.title().value_or(WINDOW_TITLE),
                                  initialWindow.width().value_or(WINDOW_WIDTH),
                                  initialWindow.height().value_or(WINDOW_HEIGHT));
        runtime::Application application;
        native::Stage stage(window.pixelWidth(), window.pixelHeight());
        tween::Clock clock;
        clock.onFrame.add({&stage, 0}, [&stage] { stage.enterFrame(); });
        Sketchpad pad(stage, clock.tweens());
        native::OverlayRenderer renderer(stage, window.pixelWidth(), window.pixelHeight());
        runtime::OverlayPresenter presenter(window.renderer(), window.pixelWidth(),
                                            window.pixelHeight());
        runtime::MainLoop loop(window, application, stage, renderer, presenter,
                               [&clock](double ms) { clock.tick(ms); });
        application.onKeyDown().add(
            {&pad, 0}, [&pad](runtime::KeyboardEvent& event) { pad.key(int32_t(event.keyCode)); });
        loop.run();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "mossa-tibbet: %s\n", e.what());
        return 1;
    }
    return 0;
}
