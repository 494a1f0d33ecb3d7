/*
 * Extends a context with five services, each install finishing before the next starts; as the
 * context drops its extensions newest first, the mediator map's extension goes before those of the
 * command maps.
 */
#include "platform/inject/CoreBundle.h"

#include "platform/inject/CommandChain.h"
#include "platform/inject/DirectCommandMap.h"
#include "platform/inject/EventCommandMap.h"
#include "platform/inject/MediatorMap.h"
#include "platform/inject/ServiceExtension.h"
#include "platform/inject/SignalCommandMap.h"

namespace inject {

void CoreBundle::extend(Context& context) {
    context.install<ServiceExtension<CommandChain>>();
    context.install<ServiceExtension<DirectCommandMap>>();
    context.install<ServiceExtension<EventCommandMap>>();
    context.install<ServiceExtension<SignalCommandMap>>();
    context.install<ServiceExtension<MediatorMap>>();
}

} // namespace inject
