#pragma once
// The base of every tool: its input, its layer options, its colour, alpha and size, and the
// means to ask the surface for a layer.
//
// The flow: the surface calls `activate`; on the first activation the tool makes a MouseInput
// and listens to its start, update and end at the default priority, forwarding them to the
// protected `start`, `update` and `end` that each tool family defines. The tool takes a layer
// from the factory (`invokeLayerFactory`) in its own start handler. `deactivate` stops the
// input and drops the layer and the owner.

#include "sketchwell/tools/ITool.h"

#include "platform/native/ColorTransform.h"

namespace sketchwell {

class BaseTool : public ITool {
public:
    BaseTool() = default;
    ~BaseTool() override;
    BaseTool(const BaseTool&) = delete;
    BaseTool& operator=(const BaseTool&) = delete;

    void activate(std::shared_ptr<native::DisplayObject> pad, LayerFactory layerFactory,
                  Sketchwell& owner) override;
    void deactivate() override;
    void destroy() override;

    IInputMethod* input() const override { return _input.get(); }
    // Deactivates and drops the previous input and moves the tool's handlers to the new one.
    void setInput(std::unique_ptr<IInputMethod> input) override;

    const LayerOptions& layerOptions() const override { return _layerOptions; }

    double alpha() const override { return _alpha; }
    void setAlpha(double value) override { _alpha = value; }
    double size() const override { return _size; }
    void setSize(double value) override { _size = value; }
    uint32_t colour() const override { return _colourTransform.color(); }
    // The colour transform then maps every colour to `rgb` and keeps alpha.
    void setColour(uint32_t rgb) override { _colourTransform.setColor(rgb); }

    // The layer the tool draws on now, or null.
    const std::shared_ptr<Layer>& layer() const { return _layer; }
    const native::ColorTransform& colourTransform() const { return _colourTransform; }

protected:
    virtual void start(int32_t) {}
    virtual void update(int32_t) {}
    virtual void end(int32_t, bool) {}

    // A layer for the tool's own options from the surface's factory; null without a factory.
    std::shared_ptr<Layer> invokeLayerFactory();

    std::shared_ptr<Layer> _layer;
    double _alpha = 1;
    double _size = 1;
    std::weak_ptr<native::DisplayObject> _pad;
    std::unique_ptr<IInputMethod> _input;
    Sketchwell* _owner = nullptr;
    LayerOptions _layerOptions;
    native::ColorTransform _colourTransform;

private:
    void input_start_handler(int32_t id) { start(id); }
    void input_update_handler(int32_t id) { update(id); }
    void input_end_handler(int32_t id, bool isLastPoint) { end(id, isLastPoint); }
    void attachHandlers(IInputMethod& input);

    LayerFactory _layerFactory;
    // The handlers on the input's signals.
    signals::ConnectionList _inputConnections;
};

} // namespace sketchwell
