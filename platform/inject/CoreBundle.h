#pragma once
// The framework's own extensions, in the order they depend on each other: the command chain,
// the direct command map, the event command map, the signal command map and the mediator map.
// The event bus needs no extension: every context has one. An app's bundle installs this one
// first and then its display layers' extensions.

#include "platform/inject/Context.h"
#include "platform/inject/Extension.h"

namespace inject {

class CoreBundle : public Extension {
public:
    void extend(Context& context) override;
};

} // namespace inject
