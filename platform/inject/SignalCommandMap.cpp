/*
 * Manages the list of bindings, each found by its signal's address and command type or by its tag;
 * erasing a binding also drops its connection.
 */
#include "platform/inject/SignalCommandMap.h"

#include <algorithm>
#include <utility>

namespace inject {

SignalCommandMap::SignalCommandMap(Injector& injector) : _runner(injector) {}

SignalCommandMap::~SignalCommandMap() {
    unmapAll();
}

void SignalCommandMap::unmapAll() {
    _bindings.clear();
}

// The result points into the vector, so it holds only until the bindings next change.
const SignalCommandMap::Binding* SignalCommandMap::find(const void* signal,
                                                        std::type_index command) const {
    auto found = std::find_if(_bindings.begin(), _bindings.end(), [&](const Binding& b) {
        return b.signal == signal && b.command == command;
    });
    return found == _bindings.end() ? nullptr : &*found;
}

bool SignalCommandMap::unbind(const void* signal, std::type_index command) {
    auto found = std::find_if(_bindings.begin(), _bindings.end(), [&](const Binding& b) {
        return b.signal == signal && b.command == command;
    });
    if (found == _bindings.end()) {
        return false;
    }
    _bindings.erase(found);
    return true;
}

// A once-only listener calls this before running its command, so the command may dispatch the same
// signal without starting itself again. A tag already gone is ignored.
void SignalCommandMap::unbindTag(std::size_t tag) {
    auto found = std::find_if(_bindings.begin(), _bindings.end(),
                              [&](const Binding& b) { return b.tag == tag; });
    if (found != _bindings.end()) {
        _bindings.erase(found);
    }
}

} // namespace inject
