#pragma once
// A tool as the surface, the canvas and the app's models know it. The surface activates its
// current tool with its interaction pad, its layer factory and itself, and deactivates it when
// the tool stops being current or the surface is disabled. A tool owns its input; the surface
// listens to that input's signals after the tool.
//
// The tools model owns every tool for the app's life; surfaces only borrow them.

#include "sketchwell/base/Layer.h"
#include "sketchwell/base/LayerOptions.h"
#include "sketchwell/input/IInputMethod.h"

#include <cstdint>
#include <functional>
#include <memory>

namespace sketchwell {

class Sketchwell;

// Gives a layer for a tool's options: a new one or the depth's top layer. It may give null
// once its surface is gone.
using LayerFactory = std::function<std::shared_ptr<Layer>(const LayerOptions&)>;

class ITool {
public:
    virtual ~ITool() = default;

    virtual void activate(std::shared_ptr<native::DisplayObject> pad, LayerFactory layerFactory,
                          Sketchwell& owner) = 0;
    virtual void deactivate() = 0;
    virtual void destroy() = 0;

    // The tool's input, null before the first activation.
    virtual IInputMethod* input() const = 0;
    virtual void setInput(std::unique_ptr<IInputMethod> input) = 0;

    virtual const LayerOptions& layerOptions() const = 0;

    virtual double alpha() const = 0;
    virtual void setAlpha(double value) = 0;
    virtual double size() const = 0;
    virtual void setSize(double value) = 0;
    // RGB; a top byte in a value given is ignored.
    virtual uint32_t colour() const = 0;
    virtual void setColour(uint32_t rgb) = 0;
};

} // namespace sketchwell
