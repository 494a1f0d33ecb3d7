#pragma once
// The last of the root's three configurations, after the app's own: it starts the boot by
// dispatching StartupSignal.

#include "platform/inject/Configuration.h"

namespace framework {

class PostConfig : public inject::Configuration {
public:
    void configure(inject::Context& context) override;
};

} // namespace framework
