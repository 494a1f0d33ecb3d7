/*
 * Sends one tracker event per call, built from the id alone, and keeps no state.
 */
#include "app/controller/tools/ToolChangedCommand.h"

#include "app/model/ids/TrackId.h"
#include "framework/service/ITracker.h"

namespace app {

void ToolChangedCommand::execute(const std::string& toolId, sketchwell::ITool*) {
    _tracker.event(TrackId::SELECT, TrackId::TOOL, toolId);
}

} // namespace app
