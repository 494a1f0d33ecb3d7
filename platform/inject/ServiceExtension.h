#pragma once
// The extension that makes one service through the injector, owns it and maps it as an
// instance. Services die with their extension, before the injector's singletons, so a command
// map's listeners leave the signals while those still exist.

#include "platform/inject/Context.h"
#include "platform/inject/Extension.h"
#include "platform/inject/Injector.h"

#include <memory>

namespace inject {

template <typename T> class ServiceExtension : public Extension {
public:
    ServiceExtension() = default;
    ~ServiceExtension() override {
        if (_injectorOrNull != nullptr) {
            _injectorOrNull->unmap<T>();
        }
    }

    void extend(Context& context) override {
        _injectorOrNull = &context.injector();
        _service = _injectorOrNull->create<T>();
        _injectorOrNull->mapInstance<T>(*_service);
    }

private:
    Injector* _injectorOrNull = nullptr;
    std::unique_ptr<T> _service;
};

} // namespace inject
