#pragma once
// A list of commands run strictly one after another: the boot list is one.
//
// Steps are mapped in order and `execute` runs them. Each step is made through the injector
// when its turn comes. A synchronous step ends when its `execute` returns; a step mapped as
// asynchronous holds the chain until it releases itself (AsyncCommand), which it may do within
// `execute` or later. An AsyncCommand mapped as synchronous does not hold the chain, but it
// stays alive until it releases itself. A plain command mapped as asynchronous cannot hold
// the chain and ends when its `execute` returns.
//
// Steps mapped while the chain runs join the end of this run; `execute` while running does
// nothing. Once the list has run, newly mapped steps wait for the next `execute`.

#include "platform/inject/CommandRunner.h"
#include "platform/inject/Injector.h"

#include <deque>
#include <functional>
#include <memory>

namespace inject {

class CommandChain {
    struct Step {
        bool isAsync = false;
        std::function<void(CommandRunner&, std::function<void()>)> run;
    };

public:
    // Marks a step, right after it was mapped, as holding the chain until its release.
    class StepConfig {
    public:
        explicit StepConfig(Step& step) : _step(step) {}
        StepConfig& async(bool isAsync = true) {
            _step.isAsync = isAsync;
            return *this;
        }

    private:
        Step& _step;
    };

    explicit CommandChain(Injector& injector);
    CommandChain(const CommandChain&) = delete;
    CommandChain& operator=(const CommandChain&) = delete;

    template <typename C> StepConfig map(bool isAsync = false) {
        auto step = std::make_unique<Step>();
        step->isAsync = isAsync;
        step->run = [](CommandRunner& runner, std::function<void()> onEnd) {
            runner.run<C>(std::move(onEnd));
        };
        Step& mapped = *step;
        _steps.push_back(std::move(step));
        return StepConfig(mapped);
    }

    void execute();
    bool isRunning() const { return _isRunning; }

private:
    void advance();
    void stepEnded();

    CommandRunner _runner;
    std::deque<std::unique_ptr<Step>> _steps;
    bool _isRunning = false;
    bool _isWaiting = false;
    bool _isAdvancing = false;
};

} // namespace inject
