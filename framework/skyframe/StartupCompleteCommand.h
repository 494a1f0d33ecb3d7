#pragma once
// The base of the app's post-boot command, which StartupCompleteSignal runs once. The app's
// command does its own work (starting the navigator) and calls this `execute` last, which takes
// the launch image away.

#include "platform/inject/Dependencies.h"

namespace framework {

class IAppRoot;

class StartupCompleteCommand {
public:
    using Dependencies = inject::Deps<IAppRoot>;
    explicit StartupCompleteCommand(IAppRoot& root) : _root(root) {}
    StartupCompleteCommand(const StartupCompleteCommand&) = delete;
    StartupCompleteCommand& operator=(const StartupCompleteCommand&) = delete;
    virtual ~StartupCompleteCommand() = default;

    virtual void execute();

protected:
    IAppRoot& root() { return _root; }

private:
    IAppRoot& _root;
};

} // namespace framework
