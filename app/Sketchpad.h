#pragma once
// The painting window's one view until the app shell stands: the drawing surface with every
// painting tool of the tools model, and two columns on the right to pick them. The left column
// holds the plain brush's colours, the rainbow brush, the eraser and the paint tin; the right
// one the special tools (wand, bubbles, mud, trumpet, space hopper) and three animated
// stickers, each shown by the clip it lays. Keys: 1 the next colour, 2 the rainbow, 3 the
// eraser, C clears the picture.
//
// Like the canvas of the painting screen, the pad follows the model's two signals: before a
// tool changes or is updated, the tool on the surface bakes whatever it keeps live.

#include "app/model/ToolsModel.h"
#include "app/signals/model/ToolChangedSignal.h"
#include "app/signals/model/ToolUpdatedSignal.h"

#include "platform/clips/MovieClip.h"
#include "platform/native/Sprite.h"
#include "sketchwell/Sketchwell.h"

#include <cstdint>
#include <functional>
#include <memory>

namespace native {
class Stage;
}

namespace app {

class Sketchpad {
public:
    // Puts the surface and the columns on the stage; `onTap` runs after every tap on a column.
    // The model and the signals outlive the pad.
    Sketchpad(native::Stage& stage, ToolsModel& tools, ToolChangedSignal& onToolChanged,
              ToolUpdatedSignal& onToolUpdated, std::function<void()> onTap);
    ~Sketchpad();
    Sketchpad(const Sketchpad&) = delete;
    Sketchpad& operator=(const Sketchpad&) = delete;

    // An SDL key code.
    void key(int32_t code);

private:
    void useActiveTool();
    void pickColour(size_t index);
    void clear();
    void addColumns();
    std::shared_ptr<native::Sprite> addColumn(double x);
    std::shared_ptr<native::Sprite> addSwatch(native::Sprite& column, double y,
                                              std::function<void()> onTap,
                                              const std::function<void(native::Graphics&)>& paint);
    void addClipSwatch(native::Sprite& column, double y, std::function<void()> onTap,
                       std::shared_ptr<clips::MovieClip> clip);

    ToolsModel& _tools;
    ToolChangedSignal& _onToolChanged;
    ToolUpdatedSignal& _onToolUpdated;
    std::function<void()> _onTap;
    // Everything the pad shows, in stage units, scaled to the window.
    std::shared_ptr<native::Sprite> _view;
    double _scale;
    double _width;
    double _height;
    std::shared_ptr<sketchwell::Sketchwell> _surface;
    size_t _colourIndex = 0;
    signals::ConnectionList _toolConnections;
};

} // namespace app
