#pragma once
// Runs on BucketSelectionChanged, a colour of the paint-tin list: activates the paint tin in
// that colour.

#include "platform/inject/Dependencies.h"

#include <cstdint>

namespace app {

class ToolsModel;

class BucketSelectionChangedCommand {
public:
    using Dependencies = inject::Deps<ToolsModel>;

    explicit BucketSelectionChangedCommand(ToolsModel& toolsModel) : _toolsModel(toolsModel) {}

    void execute(uint32_t colour);

private:
    ToolsModel& _toolsModel;
};

} // namespace app
