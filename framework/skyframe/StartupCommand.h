#pragma once
// The base of the app's setup-boot command, which StartupSignal runs once. The app lists its
// boot steps with `map` in its own `execute` and then calls this one, which appends BootComplete,
// resets the "bootHasTriggered" flag and runs the chain:
//
//     void execute() override {
//         map<BootLocale>();
//         map<BootAssets>(true);   // holds the chain until it releases itself
//         StartupCommand::execute();
//     }
//
// The chain runs its steps strictly one after another, each made by the injector when its turn
// comes (see inject::CommandChain). The command itself ends when `execute` returns; the chain
// goes on without it.

#include "platform/inject/CommandChain.h"
#include "platform/inject/Injector.h"

namespace framework {

class StartupCommand {
public:
    explicit StartupCommand(inject::Injector& injector);
    StartupCommand(const StartupCommand&) = delete;
    StartupCommand& operator=(const StartupCommand&) = delete;
    virtual ~StartupCommand() = default;

    virtual void execute();

protected:
    // Appends a step to the boot chain; `async` (or `.async()` on the result) makes it hold the
    // chain until it releases itself.
    template <typename Step> inject::CommandChain::StepConfig map(bool async = false) {
        return _chain.map<Step>(async);
    }

    inject::Injector& injector() { return _injector; }

private:
    inject::Injector& _injector;
    inject::CommandChain& _chain;
};

} // namespace framework
