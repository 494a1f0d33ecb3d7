/*
 * Ties a tool to its input, its owner and its source of layers. Activation creates an input if
 * there is none and starts it on the pad; the input's signals then reach the virtual start, update
 * and end. Deactivation keeps the input, its handlers and the factory for the next activation,
 * while destroy lets go of them.
 */
#include "sketchwell/tools/BaseTool.h"

#include "sketchwell/Sketchwell.h"
#include "sketchwell/input/MouseInput.h"

namespace sketchwell {

BaseTool::~BaseTool() {
    // An owner is still set only if the tool was not deactivated since its last activation.
    if (_owner != nullptr) {
        _owner->forgetTool(*this);
    }
    if (_input) {
        _input->deactivate();
    }
}

void BaseTool::activate(std::shared_ptr<native::DisplayObject> pad, LayerFactory layerFactory,
                        Sketchwell& owner) {
    _pad = pad;
    _layerFactory = std::move(layerFactory);
    _owner = &owner;
    if (!_input) {
        setInput(std::make_unique<MouseInput>());
    }
    _input->activate(std::move(pad), owner.inputArea());
}

void BaseTool::deactivate() {
    if (_input) {
        _input->deactivate();
    }
    _layer.reset();
    _owner = nullptr;
}

void BaseTool::destroy() {
    // Runs first, while the input still exists, because a derived tool may end its strokes here.
    deactivate();
    if (_input) {
        _input->destroy();
        _input.reset();
    }
    _layerFactory = nullptr;
}

void BaseTool::setInput(std::unique_ptr<IInputMethod> input) {
    // Disconnected before the old input is stopped, so nothing it signals from here on reaches the
    // tool.
    _inputConnections.clear();
    if (_input) {
        _input->deactivate();
    }
    _input = std::move(input);
    if (_input) {
        attachHandlers(*_input);
    }
}

std::shared_ptr<Layer> BaseTool::invokeLayerFactory() {
    return _layerFactory ? _layerFactory(_layerOptions) : nullptr;
}

void BaseTool::attachHandlers(IInputMethod& input) {
    _inputConnections += input.onStart().connect(this, &BaseTool::input_start_handler);
    _inputConnections += input.onUpdate().connect(this, &BaseTool::input_update_handler);
    _inputConnections += input.onEnd().connect(this, &BaseTool::input_end_handler);
}

} // namespace sketchwell
