/*
 * Leaves the clearing to the tools model, which clears its interactive tools.
 */
#include "app/tools/commands/ClearCanvas.h"

#include "app/tools/ToolsModel.h"

namespace app {

void ClearCanvas::execute() {
    _toolsModel.clearInteractiveTools();
}

} // namespace app
