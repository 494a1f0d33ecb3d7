#pragma once
// An extension of the context: a framework service (a command map, the mediator map, an
// asset service...) that maps itself in the injector when installed. A bundle is an
// extension that installs several others, in order.

namespace inject {

class Context;

class Extension {
public:
    Extension() = default;
    Extension(const Extension&) = delete;
    Extension& operator=(const Extension&) = delete;
    virtual ~Extension() = default;

    virtual void extend(Context& context) = 0;
};

} // namespace inject
