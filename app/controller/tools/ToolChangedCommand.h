#pragma once
// Runs on every ToolChangedSignal, which the tools model sends only when another tool becomes
// active: it reports the choice to the analytics tracker, the tool id as the event's label.

#include "platform/inject/Dependencies.h"

#include <string>

namespace framework {
class ITracker;
}
namespace sketchwell {
class ITool;
}

namespace app {

class ToolChangedCommand {
public:
    using Dependencies = inject::Deps<framework::ITracker>;

    explicit ToolChangedCommand(framework::ITracker& tracker) : _tracker(tracker) {}

    // The tool itself is not needed: the id says which.
    void execute(const std::string& toolId, sketchwell::ITool* tool = nullptr);

private:
    framework::ITracker& _tracker;
};

} // namespace app
