/*
 * Passes the chosen colour to the tools model, which activates the bucket with it.
 */
#include "app/tools/commands/BucketSelectionChangedCommand.h"

#include "app/tools/ToolsModel.h"

namespace app {

void BucketSelectionChangedCommand::execute(uint32_t colour) {
    _toolsModel.activateBucket(colour);
}

} // namespace app
