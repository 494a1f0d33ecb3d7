#pragma once
// The active tool changed: its id (ToolId) and the tool, which the tools model owns and lends.
// Dispatched by the tools model only when another tool becomes active; the canvas hands the
// tool to its surface, the drawers highlight and close, and its command sends the analytics
// event.

#include "platform/signals/Signal.h"

#include <string>

namespace sketchwell {
class ITool;
} // namespace sketchwell

namespace app {

class ToolChangedSignal : public signals::Signal<const std::string&, sketchwell::ITool*> {};

} // namespace app
