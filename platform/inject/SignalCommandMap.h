#pragma once
// Binds signals to commands: each dispatch makes one command through the injector and
// executes it with the signal's values (CommandRunner says how).
//
// The command listener sits at COMMAND_PRIORITY, above any listener a mediator adds, so a
// bound command runs before the mediators' listeners on every dispatch, whenever they were
// added; commands of one signal run in the order mapped. A once-only mapping is removed just
// before its command runs.
//
// A signal mapped by type comes from the injector. The map removes its listeners when it is
// destroyed; a signal that goes first simply drops its mappings' listeners.

#include "platform/inject/CommandRunner.h"
#include "platform/inject/Injector.h"
#include "platform/signals/Signal.h"

#include <climits>
#include <cstddef>
#include <typeindex>
#include <utility>
#include <vector>

namespace inject {

class SignalCommandMap {
public:
    static constexpr int COMMAND_PRIORITY = INT_MAX;

    explicit SignalCommandMap(Injector& injector);
    SignalCommandMap(const SignalCommandMap&) = delete;
    SignalCommandMap& operator=(const SignalCommandMap&) = delete;
    ~SignalCommandMap();

    // The signal mapped in the injector as Sig; mapping the same pair twice holds it once.
    template <typename Sig, typename C> void map() {
        bind<C>(_runner.injector().get<Sig>(), false);
    }
    template <typename Sig, typename C> void mapOnce() {
        bind<C>(_runner.injector().get<Sig>(), true);
    }
    template <typename Sig, typename C> bool unmap() {
        return unbind(identity(_runner.injector().get<Sig>()), typeid(C));
    }

    // A signal given by reference, e.g. a model's member signal.
    template <typename C, typename... Args> void map(signals::Signal<Args...>& signal) {
        bind<C>(signal, false);
    }
    template <typename C, typename... Args> void mapOnce(signals::Signal<Args...>& signal) {
        bind<C>(signal, true);
    }
    template <typename C, typename... Args> bool unmap(signals::Signal<Args...>& signal) {
        return unbind(identity(signal), typeid(C));
    }

    template <typename C, typename... Args>
    bool hasMapping(signals::Signal<Args...>& signal) const {
        return find(identity(signal), typeid(C)) != nullptr;
    }

    void unmapAll();

private:
    struct Binding {
        const void* signal; // identity only, to find the binding again
        std::type_index command;
        std::size_t tag;
        signals::Connection connection;
    };

    // A signal class may derive from its Signal among other bases: the Signal itself is the
    // identity.
    template <typename... Args>
    static const void* identity(const signals::Signal<Args...>& signal) {
        return &signal;
    }

    template <typename C, typename... Args>
    void bind(signals::Signal<Args...>& signal, bool isOnce) {
        if (find(identity(signal), typeid(C)) != nullptr) {
            return;
        }
        std::size_t tag = _nextTag++;
        signals::Connection connection = signal.connect(
            signals::ListenerKey(this, tag),
            [this, tag, isOnce](Args... args) {
                if (isOnce) {
                    unbindTag(tag);
                }
                _runner.run<C>({}, args...);
            },
            COMMAND_PRIORITY);
        _bindings.push_back(Binding{identity(signal), typeid(C), tag, std::move(connection)});
    }

    const Binding* find(const void* signal, std::type_index command) const;
    bool unbind(const void* signal, std::type_index command);
    void unbindTag(std::size_t tag);

    CommandRunner _runner;
    std::vector<Binding> _bindings;
    std::size_t _nextTag = 0;
};

} // namespace inject
