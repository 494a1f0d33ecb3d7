/*
 * Gives navigation tests a complete navigator setup whose every visible step ends up as a line of
 * text in order. The rig maps its one Journal into the injector, and the fakes name it in their
 * Dependencies, so all of them write to the same list. A fake that is asked for something
 * asynchronous writes its line first and then hands its completion callback to the journal, which
 * runs it at once or keeps it until release. Tests map views and responders, start the navigator
 * themselves, make requests and compare what take returns.
 */
#pragma once
// Fakes for the navigation tests: views of both layers, a mediator and a responder that write
// what is called on them into one journal, and can hold their completion callbacks until the
// test releases them (the tests' manual clock).

#include "platform/inject/Dependencies.h"
#include "platform/inject/Injector.h"
#include "platform/inject/Mediator.h"
#include "platform/inject/StateRoles.h"
#include "platform/native/Sprite.h"
#include "platform/navigation/StateHistory.h"
#include "platform/navigation/StateMap.h"
#include "platform/navigation/StateNavigator.h"
#include "platform/navigation/StateView.h"

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace navigation::testkit {

// Two kinds of name are used here: hold and release take the action with the name, as in "prepare
// guard" or "in backdrop", while setAnswer takes the bare name, as in "guard".
class Journal {
public:
    void add(std::string line) { _lines.push_back(std::move(line)); }
    // Empties the list as it returns it, so the next call gives only the lines written since.
    std::vector<std::string> take() { return std::exchange(_lines, {}); }

    // Callbacks of `name` wait for `release` from now on.
    void hold(const std::string& name) { _held.insert(name); }
    // Without a hold the callback runs inside this call, so the whole transition can finish
    // synchronously. One callback waits per name: a second one arriving during the hold replaces
    // the first.
    void complete(const std::string& name, std::function<void()> onComplete) {
        if (_held.contains(name)) {
            _waiting[name] = std::move(onComplete);
            return;
        }
        onComplete();
    }
    // Calls the waiting callback of `name` and stops holding it.
    void release(const std::string& name) {
        // The hold is lifted first, even when nothing waits, so a completion of the same name that
        // the callback sets off runs straight away.
        _held.erase(name);
        auto found = _waiting.find(name);
        if (found == _waiting.end()) {
            return;
        }
        // Taken out of the map before it is called, because the callback may come back into the
        // journal and change the map.
        auto onComplete = std::move(found->second);
        _waiting.erase(found);
        onComplete();
    }

    void setAnswer(const std::string& name, bool answer) { _answers[name] = answer; }
    // A name with no answer set counts as accepted, so tests only need to set refusals.
    bool answer(const std::string& name) const {
        auto found = _answers.find(name);
        return found == _answers.end() || found->second;
    }

private:
    std::vector<std::string> _lines;
    std::set<std::string> _held;
    std::map<std::string, std::function<void()>> _waiting;
    std::map<std::string, bool> _answers;
};

// Each name makes a type of its own, so views can be mapped by type; NAME is what FakeMediator
// writes in the journal.
template <inject::Name N> struct GpuView : StateView {
    static constexpr std::string_view NAME = N.view();
};
template <inject::Name N> struct NativeView : native::Sprite {
    static constexpr std::string_view NAME = N.view();
};

// Works with any view type that has a static NAME and setVisible, so it serves both layers.
template <typename View>
class FakeMediator : public inject::Mediator,
                     public inject::InitializeBehaviour,
                     public inject::TransitionBehaviour,
                     public inject::UpdateBehaviour {
public:
    using Dependencies = inject::Deps<Journal>;
    FakeMediator(std::shared_ptr<View> view, Journal& journal)
        : _view(std::move(view)), _journal(journal) {
        _journal.add("make " + name());
    }

    // The view starts hidden and is shown by transitionIn.
    void initialize() override {
        _view->setVisible(false);
        _journal.add("init " + name());
    }
    void destroy() override { _journal.add("destroy " + name()); }
    // The view is visible before the completion is passed on, so while "in" is held it is already
    // on show.
    void transitionIn(std::function<void()> onComplete) override {
        _view->setVisible(true);
        _journal.add("in " + name());
        _journal.complete("in " + name(), std::move(onComplete));
    }
    void transitionOut(std::function<void()> onComplete) override {
        _journal.add("out " + name());
        // While "out" is held the view stays visible; on release it is hidden before the navigator
        // hears of it. The callback captures this, so the mediator must still exist at the
        // release.
        _journal.complete("out " + name(), [this, onComplete = std::move(onComplete)] {
            _view->setVisible(false);
            onComplete();
        });
    }
    void updateState(const std::string& truncated, const std::string& full) override {
        _journal.add("update " + name() + " " + truncated + " " + full);
    }

    const std::shared_ptr<View>& view() const { return _view; }

private:
    std::string name() const { return std::string(View::NAME); }

    std::shared_ptr<View> _view;
    Journal& _journal;
};

// A guard: prepares (its callback may be held), then answers as the journal says.
template <inject::Name N>
class FakeResponder : public inject::InitializeBehaviour,
                      public inject::AsyncValidationBehaviour,
                      public inject::UpdateBehaviour {
public:
    using Dependencies = inject::Deps<Journal>;
    explicit FakeResponder(Journal& journal) : _journal(journal) {}

    void initialize() override { _journal.add("init " + name()); }
    // Holding "prepare guard" keeps the navigator waiting before validate, so a test can make
    // further requests or change the answer meanwhile.
    void prepareValidation(const std::string& truncated, const std::string& full,
                           std::function<void()> onPrepared) override {
        _journal.add("prepare " + name() + " " + truncated + " " + full);
        _journal.complete("prepare " + name(), std::move(onPrepared));
    }
    // The answer is looked up at the time of the call and depends on the name alone, not on the
    // paths.
    bool validate(const std::string&, const std::string&) override {
        _journal.add("validate " + name());
        return _journal.answer(name());
    }
    void updateState(const std::string& truncated, const std::string& full) override {
        _journal.add("update " + name() + " " + truncated + " " + full);
    }

private:
    static std::string name() { return std::string(N.view()); }

    Journal& _journal;
};

// Told of updates only.
template <inject::Name N> class FakeUpdater : public inject::UpdateBehaviour {
public:
    using Dependencies = inject::Deps<Journal>;
    explicit FakeUpdater(Journal& journal) : _journal(journal) {}
    void updateState(const std::string& truncated, const std::string& full) override {
        _journal.add("update " + std::string(N.view()) + " " + truncated + " " + full);
    }

private:
    Journal& _journal;
};

// The navigator with its map over two fresh layers, the history, and "finished" in the
// journal at every TRANSITION_FINISHED.
struct NavigationRig {
    // The members are already built when this body runs. The listener keeps the rig's address, so
    // a rig must stay where it was created.
    NavigationRig() {
        injector.mapInstance(journal);
        navigator.onTransitionFinished.add(signals::ListenerKey(this, 0), [this] {
            journal.add("finished " + navigator.currentState().path());
        });
    }

    // Maps all the given paths to one view type, with the fake mediator made for that type.
    template <typename View> void mapView(std::initializer_list<std::string_view> paths) {
        map.map(paths).toView<View>().template withMediator<FakeMediator<View>>();
    }

    // The order of the members matters: the map and the history are built from those above them.
    // The journal comes first and is therefore destroyed last, as the fakes hold plain references
    // to it and write to it even from destroy.
    Journal journal;
    inject::Injector injector;
    StateNavigator navigator;
    std::shared_ptr<gpu::Sprite> gpuRoot = std::make_shared<gpu::Sprite>();
    std::shared_ptr<native::Sprite> nativeRoot = std::make_shared<native::Sprite>();
    StateMap map{injector, navigator, gpuRoot, nativeRoot};
    StateHistory history{navigator};
};

} // namespace navigation::testkit
