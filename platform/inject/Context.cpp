#include "platform/inject/Context.h"

#include <utility>

namespace inject {

Context::Context() {
    _injector.mapInstance<Context>(*this);
    _injector.mapInstance<Injector>(_injector);
    _injector.mapInstance<EventBus>(_eventBus);
}

Context::~Context() {
    while (!_configurations.empty()) {
        _configurations.pop_back();
    }
    while (!_extensions.empty()) {
        _extensions.pop_back();
    }
}

void Context::install(std::unique_ptr<Extension> extension) {
    Extension& extending = *extension;
    if (!_extensionTypes.insert(std::type_index(typeid(extending))).second) {
        return;
    }
    // Kept before it extends, so the extensions a bundle installs come after the bundle and
    // are torn down before it.
    _extensions.push_back(std::move(extension));
    extending.extend(*this);
}

void Context::configure(std::unique_ptr<Configuration> configuration) {
    enqueue(Pending{std::move(configuration), {}});
}

void Context::enqueue(Pending pending) {
    _pending.push_back(std::move(pending));
    if (_isInitialized) {
        applyPending();
    }
}

void Context::initialize() {
    if (_isInitialized) {
        return;
    }
    _isInitialized = true;
    applyPending();
}

void Context::applyPending() {
    // One given while another configures joins the queue and is applied after it.
    if (_isApplying) {
        return;
    }
    _isApplying = true;
    while (!_pending.empty()) {
        Pending pending = std::move(_pending.front());
        _pending.pop_front();
        std::unique_ptr<Configuration> configuration =
            pending.factory ? pending.factory(_injector) : std::move(pending.configuration);
        Configuration& applying = *configuration;
        _configurations.push_back(std::move(configuration));
        applying.configure(*this);
    }
    _isApplying = false;
}

} // namespace inject
