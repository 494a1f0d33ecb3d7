#include "platform/inject/CommandRunner.h"

#include <algorithm>

namespace inject {

CommandRunner::CommandRunner(Injector& injector) : _injector(injector) {}

CommandRunner::~CommandRunner() {
    for (auto& command : _held) {
        command->_end = nullptr; // a release from its destructor must not come back here
    }
    while (!_held.empty()) {
        _held.pop_back();
    }
}

void CommandRunner::hold(std::unique_ptr<AsyncCommand> command, std::function<void()> onEnd) {
    AsyncCommand& held = *command;
    held._isExecuting = true;
    held._end = [this, &held, onEnd = std::move(onEnd)] { end(held, onEnd); };
    _held.push_back(std::move(command));
}

void CommandRunner::executed(AsyncCommand& command) {
    command._isExecuting = false;
    if (!command._isReleased) {
        return;
    }
    std::function<void()> finish = std::move(command._end);
    finish();
}

void CommandRunner::end(AsyncCommand& command, const std::function<void()>& onEnd) {
    auto found = std::find_if(_held.begin(), _held.end(),
                              [&](const auto& held) { return held.get() == &command; });
    if (found == _held.end()) {
        return;
    }
    // Out of the list before it is destroyed, so a destructor that runs commands finds the
    // list in order.
    std::unique_ptr<AsyncCommand> ended = std::move(*found);
    _held.erase(found);
    ended.reset();
    if (onEnd) {
        onEnd();
    }
}

} // namespace inject
