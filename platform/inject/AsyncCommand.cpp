#include "platform/inject/AsyncCommand.h"

#include <utility>

namespace inject {

void AsyncCommand::release() {
    if (_isReleased) {
        return;
    }
    _isReleased = true;
    if (_isExecuting || !_end) {
        return;
    }
    // The end destroys this command: it runs from a local, and nothing of the command is
    // touched after it.
    std::function<void()> end = std::move(_end);
    end();
}

} // namespace inject
