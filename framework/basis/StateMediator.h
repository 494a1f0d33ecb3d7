#pragma once
// The base of every mediator whose view takes part in state transitions. The state map makes
// it with its view (through the mediator map), calls `initialize` once, then any number of
// transitionIn / transitionOut pairs:
//
//   transitionIn(done)   keeps `done`, shows the view, runs intro
//     intro              -> introComplete -> notifiyIntroComplete: calls `done` once
//   transitionOut(done)  keeps `done`, runs outro
//     outro              -> outroComplete -> notifyOutroComplete: calls `done` once;
//                           then outroComplete hides the view
//
// A subclass overrides `initialize` (calling the base first, so the view starts hidden), and
// `intro` and `outro` to animate, calling introComplete or outroComplete at the end. One that
// must let the state map go on before its view goes calls notifyOutroComplete at the start of
// its outro and hides the view later itself.
//
// The view is any type with setVisible(bool): a native display object, a GPU one. The logic
// lives in the non-template StateMediatorBase; StateMediator<View> only holds the typed view.

#include "platform/inject/Mediator.h"
#include "platform/inject/StateRoles.h"

#include <concepts>
#include <cstdint>
#include <functional>
#include <memory>

namespace framework {

template <typename View>
concept TogglesVisibility = requires(View& view) {
    view.setVisible(true);
};

class StateMediatorBase : public inject::Mediator,
                          public inject::InitializeBehaviour,
                          public inject::TransitionBehaviour {
public:
    // Hides the view.
    void initialize() override;
    void transitionIn(std::function<void()> callOnComplete) final;
    void transitionOut(std::function<void()> callOnComplete) final;

    virtual void intro();
    virtual void introComplete();
    virtual void outro();
    // Reports the outro complete, then hides the view, unless the report itself brought the
    // view straight back in (a state left and entered again within one call chain).
    virtual void outroComplete();

protected:
    // Each calls the kept callback, if any, and forgets it first, so a callback that starts
    // the next transition keeps that one's callback.
    void notifiyIntroComplete();
    void notifyOutroComplete();

    virtual void setViewVisible(bool isVisible) = 0;

private:
    std::function<void()> _callOnTransitionInComplete;
    std::function<void()> _callOnTransitionOutComplete;
    std::uint64_t _numTransitionsIn = 0;
};

template <TogglesVisibility View> class StateMediator : public StateMediatorBase {
public:
    explicit StateMediator(std::shared_ptr<View> view) : _viewComponent(std::move(view)) {}

    const std::shared_ptr<View>& viewComponent() const { return _viewComponent; }

protected:
    void setViewVisible(bool isVisible) override {
        if (_viewComponent != nullptr) {
            _viewComponent->setVisible(isVisible);
        }
    }

private:
    std::shared_ptr<View> _viewComponent;
};

} // namespace framework
