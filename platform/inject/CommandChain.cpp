#include "platform/inject/CommandChain.h"

#include <utility>

namespace inject {

CommandChain::CommandChain(Injector& injector) : _runner(injector) {}

void CommandChain::execute() {
    if (_isRunning) {
        return;
    }
    _isRunning = true;
    advance();
}

void CommandChain::advance() {
    // A loop rather than recursion: a long run of synchronous steps, or an asynchronous step
    // that releases within its execute, goes on here without deepening the stack.
    _isAdvancing = true;
    while (!_steps.empty()) {
        std::unique_ptr<Step> step = std::move(_steps.front());
        _steps.pop_front();
        if (!step->isAsync) {
            step->run(_runner, {});
            continue;
        }
        _isWaiting = true;
        step->run(_runner, [this] { stepEnded(); });
        if (_isWaiting) {
            _isAdvancing = false;
            return;
        }
    }
    _isAdvancing = false;
    _isRunning = false;
}

void CommandChain::stepEnded() {
    _isWaiting = false;
    if (!_isAdvancing) {
        advance();
    }
}

} // namespace inject
