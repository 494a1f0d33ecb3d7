/*
 * Builds a small painting screen and keeps its surface in step with the tools model. A tap or key
 * never sets the surface's tool directly: it asks the model for a tool, the model's signals lead
 * to useActiveTool, and that bakes live items and installs the model's active tool. Layout is done
 * in design units on _view, whose scale alone maps them to the window. The constructor therefore
 * needs the size first, then the surface and columns, then the signal connections, and only then
 * the first colour.
 */
#include "app/Sketchpad.h"

#include "app/assets/clips/stickers/DuckWalkFC.h"
#include "app/assets/clips/stickers/JackInBoxFC.h"
#include "app/assets/clips/stickers/MagicHat01FC.h"
#include "app/assets/clips/tools/Bubble01FC.h"
#include "app/assets/clips/tools/BucketFill01FC.h"
#include "app/assets/clips/tools/MudSplatFC.h"
#include "app/assets/clips/tools/NoteFC.h"
#include "app/assets/clips/tools/SplatFC.h"
#include "app/assets/clips/tools/StarsFC.h"
#include "app/model/ids/ToolId.h"
#include "app/sketchwell/tools/BrushTuning.h"
#include "app/sketchwell/tools/items/IJustInTimeFlattenTool.h"
#include "platform/native/Stage.h"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <string>

namespace app {

namespace {

// The pad is laid out on the app's design stage, in stage units, and scaled to the window, so
// brushes, items and stickers keep the sizes they have on the painting screen.
constexpr double DESIGN_WIDTH = 1920;
constexpr double DESIGN_HEIGHT = 1280;
constexpr double COLUMN_WIDTH = 150;
constexpr double SWATCH_RADIUS = 46;
// Distance between swatch centres: 2 * 46 + 20 = 112, which leaves 20 units between neighbouring
// discs.
constexpr double SWATCH_STEP = 2 * SWATCH_RADIUS + 20;
constexpr std::array<uint32_t, 7> COLOURS{0xF35D9C, 0x43AECE, 0xFF0B3B, 0xFF9902,
                                          0xFFF068, 0x7DB955, 0x000000};
constexpr uint32_t TIN_COLOUR = 0xFFF068;

// A special tool (by its tool id) or an animated sticker (by its controller's name), shown by
// the clip it lays.
struct ClipChoice {
    // A view, not a copy: the text must outlive the entry. Tap handlers copy it into a string of
    // their own.
    std::string_view name;
    // A plain function pointer; each call makes a fresh clip, so no two swatches share one.
    std::shared_ptr<clips::MovieClip> (*icon)();
};

template <class Clip> std::shared_ptr<clips::MovieClip> iconOf() {
    return std::make_shared<Clip>();
}

} // namespace

// The initialisers build on each other in the order the class declares the members: _scale, then
// _width and _height, then _surface. A 960 by 800 window gives scale min(0.5, 0.625) = 0.5, a pad
// of 1920 by 1600 units and a surface 1920 - 300 = 1620 wide. The spare room goes to the painting
// area; the columns keep their width.
Sketchpad::Sketchpad(native::Stage& stage, ToolsModel& tools, ToolChangedSignal& onToolChanged,
                     ToolUpdatedSignal& onToolUpdated, std::function<void()> onTap)
    : _tools(tools), _onToolChanged(onToolChanged), _onToolUpdated(onToolUpdated),
      _onTap(std::move(onTap)), _view(std::make_shared<native::Sprite>()),
      _scale(std::min(double(stage.stageWidth()) / DESIGN_WIDTH,
                      double(stage.stageHeight()) / DESIGN_HEIGHT)),
      _width(double(stage.stageWidth()) / _scale), _height(double(stage.stageHeight()) / _scale),
      _surface(std::make_shared<sketchwell::Sketchwell>(
          native::Rectangle{0, 0, _width - 2 * COLUMN_WIDTH, _height})) {
    _view->setScale(_scale);
    stage.addChild(_view);
    _view->addChild(_surface);
    _surface->setMaxLayers(3);
    _surface->setMaxHistory(0);
    addColumns();
    // Both signals lead to the same handler, which ignores the arguments and asks the model for
    // the active tool. The connections are kept in _toolConnections.
    _toolConnections += _onToolChanged.connect(
        {this, 0}, [this](const std::string&, sketchwell::ITool*) { useActiveTool(); });
    _toolConnections += _onToolUpdated.connect(
        {this, 0}, [this](const std::string&, sketchwell::ITool*) { useActiveTool(); });
    // Follows the connections, so that signals the model sends for this first brush reach the
    // surface.
    pickColour(0);
    _surface->setEnabled(true);
}

// The tools belong to the model, which outlives the pad, so the surface lets go of the current one
// before the members are destroyed.
Sketchpad::~Sketchpad() {
    _surface->setTool(nullptr);
}

void Sketchpad::key(int32_t code) {
    switch (code) {
    case SDLK_1:
        // Wraps round: after index 6, the last of seven colours, comes (6 + 1) % 7 = 0. The index
        // is kept while the rainbow or eraser is in use, so this key goes on from the last plain
        // colour.
        pickColour((_colourIndex + 1) % COLOURS.size());
        break;
    case SDLK_2:
        _tools.setTool(ToolId::MULTI_COLOUR_BRUSH);
        break;
    case SDLK_3:
        _tools.setTool(ToolId::ERASER);
        break;
    case SDLK_c:
        clear();
        break;
    default:
        break;
    }
}

// Live items and sticker clips are baked as they show before another tool takes the surface.
void Sketchpad::useActiveTool() {
    // The question goes to the surface's tool, not the model's, since the model may already have
    // moved on. The cast gives null when the surface has no tool or one that keeps nothing live.
    // After a mere update the same tool is baked and set again.
    if (auto* live = dynamic_cast<IJustInTimeFlattenTool*>(_surface->tool())) {
        live->flatten();
    }
    _surface->setTool(&_tools.activeTool());
}

// The index must be below COLOURS.size(), as the array access is unchecked. It is stored for the
// "next colour" key, so taps and keys share one position.
void Sketchpad::pickColour(size_t index) {
    _colourIndex = index;
    _tools.activateBrush(COLOURS[index], BRUSH_SIZE);
}

// The live items go first, unbaked, then the picture.
void Sketchpad::clear() {
    _tools.clearInteractiveTools();
    _surface->clear();
}

void Sketchpad::addColumns() {
    auto plain = addColumn(_width - 2 * COLUMN_WIDTH);
    // The first centre lies at 46 + 12 = 58. This column holds ten swatches, the last at 58 + 9 *
    // 112 = 1066, which fits because _height is never less than the design height of 1280.
    double y = SWATCH_RADIUS + 12;
    for (size_t i = 0; i < COLOURS.size(); ++i, y += SWATCH_STEP) {
        // The index is captured by value: the tap handler runs long after the loop has ended,
        // while the painter runs at once inside addSwatch.
        addSwatch(
            *plain, y, [this, i] { pickColour(i); },
            [i](native::Graphics& g) {
                g.beginFill(COLOURS[i]);
                g.drawCircle(0, 0, SWATCH_RADIUS);
            });
    }
    addSwatch(
        *plain, y, [this] { _tools.setTool(ToolId::MULTI_COLOUR_BRUSH); },
        [](native::Graphics& g) {
            constexpr std::array<uint32_t, 6> rings{0xFF0B3B, 0x67C6E4, 0xFF9902,
                                                    0xFFF068, 0x7DB955, 0xF2A8C7};
            // Largest disc first, so each smaller one covers the middle of the last and leaves a
            // ring. The radii fall from 46 to 46 / 6, about 7.7.
            for (size_t r = 0; r < rings.size(); ++r) {
                g.beginFill(rings[r]);
                g.drawCircle(0, 0, SWATCH_RADIUS * double(rings.size() - r) / double(rings.size()));
            }
        });
    y += SWATCH_STEP;
    addSwatch(
        *plain, y, [this] { _tools.setTool(ToolId::ERASER); },
        [](native::Graphics& g) {
            g.lineStyle(4, 0x999999);
            g.beginFill(0xFFFFFF);
            // The radius is 2 less, half the outline's width, so the outer edge of the stroke
            // comes to the usual 46.
            g.drawCircle(0, 0, SWATCH_RADIUS - 2);
        });
    y += SWATCH_STEP;
    auto tin = iconOf<BucketFill01FC>();
    // The icon is tinted with the very colour that the tap passes to the bucket; both use
    // TIN_COLOUR so they can't drift apart.
    tin->setColorTransform(native::ColorTransform::tint(TIN_COLOUR));
    addClipSwatch(
        *plain, y, [this] { _tools.activateBucket(TIN_COLOUR); }, tin);

    auto special = addColumn(_width - COLUMN_WIDTH);
    const std::array<ClipChoice, 5> tools{{{ToolId::WAND, iconOf<StarsFC>},
                                           {ToolId::BUBBLE_BLOWER, iconOf<Bubble01FC>},
                                           {ToolId::MUDDY_PUDDLE, iconOf<MudSplatFC>},
                                           {ToolId::TRUMPET, iconOf<NoteFC>},
                                           {ToolId::SPACE_HOPPER, iconOf<SplatFC>}}};
    y = SWATCH_RADIUS + 12;
    for (const ClipChoice& tool : tools) {
        // The handler outlives the local array, so it captures an owned string.
        const std::string id(tool.name);
        addClipSwatch(
            *special, y, [this, id] { _tools.setTool(id); }, tool.icon());
        y += SWATCH_STEP;
    }
    // Each sticker shows the pose it leaves in the picture.
    const std::array<ClipChoice, 3> stickers{{{"DuckWalk", iconOf<DuckWalkFC>},
                                              {"JackInBox", iconOf<JackInBoxFC>},
                                              {"MagicHat", iconOf<MagicHat01FC>}}};
    for (const ClipChoice& sticker : stickers) {
        const std::string controller(sticker.name);
        auto icon = sticker.icon();
        // Done before addClipSwatch, which measures the clip as it stands: the fit must be worked
        // out for the last frame, not the first.
        icon->gotoAndStop(icon->totalFrames());
        addClipSwatch(
            *special, y, [this, controller] { _tools.activateAnimatedSticker(controller); }, icon);
        y += SWATCH_STEP;
    }
}

// The view holds the column; the returned pointer is only for adding swatches to it. The origin is
// the column's top left corner.
std::shared_ptr<native::Sprite> Sketchpad::addColumn(double x) {
    auto column = std::make_shared<native::Sprite>();
    column->setX(x);
    column->graphics().beginFill(0xEEEEEE);
    column->graphics().drawRect(0, 0, COLUMN_WIDTH, _height);
    _view->addChild(column);
    return column;
}

std::shared_ptr<native::Sprite>
Sketchpad::addSwatch(native::Sprite& column, double y, std::function<void()> onTap,
                     const std::function<void(native::Graphics&)>& paint) {
    auto swatch = std::make_shared<native::Sprite>();
    swatch->setPosition(COLUMN_WIDTH / 2, y);
    paint(swatch->graphics());
    // The swatch's own action runs first and the pad's general callback after it, so the callback
    // finds the choice already made. An empty _onTap is skipped.
    swatch->onClick().add({swatch.get(), 0}, [this, onTap](const native::MouseEvent&) {
        onTap();
        if (_onTap) {
            _onTap();
        }
    });
    column.addChild(swatch);
    return swatch;
}

// The clip, still, fitted into a swatch; a clear disc under it takes the taps.
void Sketchpad::addClipSwatch(native::Sprite& column, double y, std::function<void()> onTap,
                              std::shared_ptr<clips::MovieClip> clip) {
    // The mouse is switched off for the clip and its children because it lies on top of the disc
    // and would otherwise take the taps itself.
    clip->stop();
    clip->setMouseEnabled(false);
    clip->setMouseChildren(false);
    const native::Rectangle bounds = clip->getBounds(clip.get());
    // The longer side is fitted to the disc's diameter of 92: a 184 by 100 clip gets 0.5, and a
    // small clip is enlarged. The 1.0 prevents a division by zero when the clip has no extent.
    const double fit = 2 * SWATCH_RADIUS / std::max({bounds.width, bounds.height, 1.0});
    clip->setScale(fit);
    // A clip's origin need not be its middle, so the scaled centre of its bounds is moved to the
    // swatch's origin. With x = 10, width 184 and fit 0.5 the shift is -(10 + 92) * 0.5 = -51.
    clip->setPosition(-(bounds.x + bounds.width / 2) * fit, -(bounds.y + bounds.height / 2) * fit);
    const auto swatch = addSwatch(column, y, std::move(onTap), [](native::Graphics& g) {
        g.beginFill(0xFFFFFF, 0.6);
        g.drawCircle(0, 0, SWATCH_RADIUS + 4);
    });
    swatch->addChild(std::move(clip));
}

} // namespace app
