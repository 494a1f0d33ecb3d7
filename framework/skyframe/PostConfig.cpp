/*
 * Dispatches the injector's StartupSignal, which PreConfig has to have mapped and bound before.
 */
#include "framework/skyframe/PostConfig.h"

#include "framework/skyframe/StartupSignal.h"
#include "platform/inject/Context.h"

namespace framework {

void PostConfig::configure(inject::Context& context) {
    context.injector().get<StartupSignal>().dispatch();
}

} // namespace framework
