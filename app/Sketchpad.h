#pragma once
// The painting window's one view until the app shell stands: the drawing surface with the plain
// brush, the multi-colour brush and the eraser, and a column on the right to pick them (colour
// swatches for the plain brush, the rainbow swatch, the eraser). Keys: 1 the next colour,
// 2 the rainbow, 3 the eraser, C clears the picture.

#include "app/sketchwell/tools/MultiColourBrushTool.h"
#include "app/sketchwell/tools/SplashBrush.h"

#include "platform/native/Sprite.h"
#include "sketchwell/Sketchwell.h"
#include "sketchwell/tools/EraserTool.h"

#include <cstdint>
#include <functional>
#include <memory>

namespace native {
class Stage;
}

namespace tween {
class Tweens;
}

namespace app {

class Sketchpad {
public:
    // Puts the surface and the column on the stage; `onTap` runs after every tap on the column.
    Sketchpad(native::Stage& stage, tween::Tweens& tweens, std::function<void()> onTap);

    // An SDL key code.
    void key(int32_t code);

private:
    void pickColour(size_t index);
    void addColumn();
    void addSwatch(native::Sprite& column, double y, std::function<void()> onTap,
                   const std::function<void(native::Graphics&)>& paint);

    native::Stage& _stage;
    std::function<void()> _onTap;
    SplashBrush _brush;
    MultiColourBrushTool _rainbow;
    sketchwell::EraserTool _eraser;
    std::shared_ptr<sketchwell::Sketchwell> _surface;
    size_t _colourIndex = 0;
};

} // namespace app
