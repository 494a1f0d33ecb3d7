/*
 * Leaves the whole job to the tools model and touches no surface itself.
 */
#include "app/controller/req/ClearCanvas.h"

#include "app/model/ToolsModel.h"

namespace app {

void ClearCanvas::execute() {
    _toolsModel.clearInteractiveTools();
}

} // namespace app
