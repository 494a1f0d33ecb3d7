#pragma once
// Runs a command now, with a payload: a boot step that runs another command, a device signal
// handled through a command. An AsyncCommand run here lives until it releases itself.
//
//     directCommandMap.execute<ProcessArt>(graphicsFolder, [this] { onArtProcessed(); });

#include "platform/inject/CommandRunner.h"
#include "platform/inject/Injector.h"

#include <utility>

namespace inject {

class DirectCommandMap {
public:
    explicit DirectCommandMap(Injector& injector) : _runner(injector) {}

    template <typename C, typename... Payload> void execute(Payload&&... payload) {
        _runner.run<C>({}, std::forward<Payload>(payload)...);
    }

private:
    CommandRunner _runner;
};

} // namespace inject
