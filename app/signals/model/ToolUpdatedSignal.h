#pragma once
// The active tool's settings changed (colour, size, image): its id (ToolId) and the tool, which
// the tools model owns and lends. The canvas follows it to refresh the surface's tool.

#include "platform/signals/Signal.h"

#include <string>

namespace sketchwell {
class ITool;
} // namespace sketchwell

namespace app {

class ToolUpdatedSignal : public signals::Signal<const std::string&, sketchwell::ITool*> {};

} // namespace app
