#pragma once
// The roles that the state map and its navigator call on the mediators and responders of a
// state. Paths are state paths ("/bg/main_screen/"); `truncated` is the state less the path
// the role was mapped to, `full` the whole state.

#include <functional>
#include <string>

namespace inject {

// Called once, before the object is first used.
class InitializeBehaviour {
public:
    virtual ~InitializeBehaviour() = default;
    virtual void initialize() = 0;
};

// The intro and outro of a state's view; each calls `onComplete` when done, at once or later.
class TransitionBehaviour {
public:
    virtual ~TransitionBehaviour() = default;
    virtual void transitionIn(std::function<void()> onComplete) = 0;
    virtual void transitionOut(std::function<void()> onComplete) = 0;
};

// Told of every state change whose new state contains the mapped path.
class UpdateBehaviour {
public:
    virtual ~UpdateBehaviour() = default;
    virtual void updateState(const std::string& truncated, const std::string& full) = 0;
};

// Asked before a change: `prepareValidation` calls `onPrepared` when ready (a load may come
// first), then `validate` says whether the change may go on.
class AsyncValidationBehaviour {
public:
    virtual ~AsyncValidationBehaviour() = default;
    virtual void prepareValidation(const std::string& truncated, const std::string& full,
                                   std::function<void()> onPrepared) = 0;
    virtual bool validate(const std::string& truncated, const std::string& full) = 0;
};

} // namespace inject
