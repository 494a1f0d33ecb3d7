/*
 * Passes the picked colour to the tools model, with no size.
 */
#include "app/controller/drawer/BucketSelectionChangedCommand.h"

#include "app/model/ToolsModel.h"

namespace app {

void BucketSelectionChangedCommand::execute(uint32_t colour) {
    _toolsModel.activateBucket(colour);
}

} // namespace app
