#pragma once
// The base of a command that may outlast its `execute`: it holds whatever ran it (a step of a
// command chain, a signal or a direct execution) until it calls `release`.
//
// The runner keeps the command alive until then. Released within `execute`, the command is
// destroyed once `execute` returns. Released later (from a load's completion listener, say),
// it is destroyed inside `release`, so `release` must be the last thing it does: copy what is
// still needed (a callback) into locals first.
//
//     void execute(std::string folder, std::function<void()> onDone) {
//         registerArt(folder);
//         release();
//         onDone();
//     }

#include <functional>

namespace inject {

class CommandRunner;

class AsyncCommand {
public:
    AsyncCommand() = default;
    AsyncCommand(const AsyncCommand&) = delete;
    AsyncCommand& operator=(const AsyncCommand&) = delete;
    virtual ~AsyncCommand() = default;

    // Ends the command; a second call does nothing.
    void release();

private:
    friend class CommandRunner;

    std::function<void()> _end; // given by the runner
    bool _isExecuting = false;
    bool _isReleased = false;
};

} // namespace inject
