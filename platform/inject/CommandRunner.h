#pragma once
// Runs one command for a command map: makes it through the injector, executes it with its
// trigger's payload and destroys it. An AsyncCommand is kept until it releases itself.
//
// A command's constructor takes its dependencies (Dependencies.h) and its `execute` takes
// the payload, e.g. a signal's values; a command whose `execute` takes nothing ignores the
// payload. `onEnd` is called once the command has ended and been destroyed: after `execute`
// returns, or for an AsyncCommand when it releases itself.
//
// Exceptions from a command are programmer's errors and are not caught.

#include "platform/inject/AsyncCommand.h"
#include "platform/inject/Injector.h"

#include <concepts>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace inject {

class CommandRunner {
public:
    explicit CommandRunner(Injector& injector);
    CommandRunner(const CommandRunner&) = delete;
    CommandRunner& operator=(const CommandRunner&) = delete;
    // Destroys the commands still held, unreleased, newest first.
    ~CommandRunner();

    template <typename C, typename... Payload>
    void run(std::function<void()> onEnd, Payload&&... payload);

    Injector& injector() { return _injector; }

private:
    template <typename C, typename... Payload>
    static void invoke(C& command, Payload&&... payload) {
        if constexpr (requires { command.execute(std::forward<Payload>(payload)...); }) {
            command.execute(std::forward<Payload>(payload)...);
        } else {
            static_assert(
                requires { command.execute(); },
                "the command's execute takes neither this payload nor none");
            command.execute();
        }
    }

    void hold(std::unique_ptr<AsyncCommand> command, std::function<void()> onEnd);
    void executed(AsyncCommand& command);
    void end(AsyncCommand& command, const std::function<void()>& onEnd);

    Injector& _injector;
    std::vector<std::unique_ptr<AsyncCommand>> _held;
};

template <typename C, typename... Payload>
void CommandRunner::run(std::function<void()> onEnd, Payload&&... payload) {
    std::unique_ptr<C> command = _injector.create<C>();
    if constexpr (std::derived_from<C, AsyncCommand>) {
        C& held = *command;
        hold(std::move(command), std::move(onEnd));
        invoke(held, std::forward<Payload>(payload)...);
        executed(held);
    } else {
        invoke(*command, std::forward<Payload>(payload)...);
        command.reset();
        if (onEnd) {
            onEnd();
        }
    }
}

} // namespace inject
