#pragma once
// The base of a mediator: the object that stands between one view and the rest of the app.
//
// The mediator map makes it with its view and its dependencies, then calls `initialize`
// (listen to the view's and the models' signals, place the view); `destroy` comes just before
// the mediator is destroyed, when its view is unmediated or the map goes.

namespace inject {

class Mediator {
public:
    Mediator() = default;
    Mediator(const Mediator&) = delete;
    Mediator& operator=(const Mediator&) = delete;
    virtual ~Mediator() = default;

    virtual void initialize() {}
    virtual void destroy() {}
};

} // namespace inject
