#pragma once
// The app's configuration of the injection context, applied between the framework's PreConfig
// and PostConfig: the user-data events bound to their command, the models, the user-data store,
// the data root, the services and the tracker, the signals of the signal catalogue and the clip
// clock. Every other singleton is made when it is first injected. Besides these, the pieces the
// views take in their constructors: the tween engine, the gesture manager, the render device and
// the device's photo library (none on the desktop, where the test mode saves a file).
//
// It keeps the tracker it makes: the global logger holds it weakly and outlives the context.

#include "platform/inject/Configuration.h"

#include <memory>

namespace framework {
class ITracker;
}

namespace app {

class Config : public inject::Configuration {
public:
    void configure(inject::Context& context) override;

private:
    void bindEvents(inject::Context& context);
    void mapModels(inject::Context& context);
    void mapUserData(inject::Context& context);
    void mapServices(inject::Context& context);
    void mapSignals(inject::Context& context);
    void mapViewSupport(inject::Context& context);

    std::shared_ptr<framework::ITracker> _tracker;
};

} // namespace app
