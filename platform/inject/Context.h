#pragma once
// The dependency-injection context: the injector, the event bus, the installed extensions
// and the configurations.
//
// The app root builds it in this order: install the extension bundle, set the context view,
// give the configurations, then `initialize`, which applies the configurations in the order
// given (one given while initialising, or afterwards, is applied in turn or at once).
//
// Teardown runs against that order: configurations first, then the extensions newest first
// (their services drop their listeners while the signals still exist), then the injector's
// objects newest first; the event bus goes last, so a singleton may still remove its bus
// listeners as it dies.

#include "platform/inject/Configuration.h"
#include "platform/inject/EventBus.h"
#include "platform/inject/Extension.h"
#include "platform/inject/Injector.h"

#include <deque>
#include <functional>
#include <memory>
#include <set>
#include <string_view>
#include <typeindex>
#include <vector>

namespace inject {

class Context {
public:
    // The name under which the context view is mapped, as a std::shared_ptr<View>.
    static constexpr std::string_view CONTEXT_VIEW = "contextView";

    // Maps itself, its injector and its event bus in the injector.
    Context();
    Context(const Context&) = delete;
    Context& operator=(const Context&) = delete;
    ~Context();

    Injector& injector() { return _injector; }
    EventBus& eventBus() { return _eventBus; }

    // Extends the context at once; an extension of a type installed before is dropped.
    void install(std::unique_ptr<Extension> extension);
    template <typename E> void install() { install(std::make_unique<E>()); }

    void configure(std::unique_ptr<Configuration> configuration);
    // C is made through the injector when its turn comes, so its dependencies may be
    // mappings of the configurations applied before it.
    template <typename C> void configure() {
        enqueue(Pending{nullptr, [](Injector& injector) {
                            return std::unique_ptr<Configuration>(injector.create<C>());
                        }});
    }

    // Applies the configurations given so far; a second call does nothing.
    void initialize();
    bool isInitialized() const { return _isInitialized; }

    // The root display object that the context's mediators see, of whatever display layer.
    template <typename View> void setContextView(std::shared_ptr<View> view) {
        _injector.mapValue<std::shared_ptr<View>>(CONTEXT_VIEW, std::move(view));
    }
    template <typename View> std::shared_ptr<View> contextViewOrNull() {
        auto* view = _injector.getOrNull<std::shared_ptr<View>>(CONTEXT_VIEW);
        return view == nullptr ? nullptr : *view;
    }

private:
    // A configuration given made, or the factory that makes it when its turn comes.
    struct Pending {
        std::unique_ptr<Configuration> configuration;
        std::function<std::unique_ptr<Configuration>(Injector&)> factory;
    };

    void enqueue(Pending pending);
    void applyPending();

    EventBus _eventBus;
    Injector _injector;
    std::vector<std::unique_ptr<Extension>> _extensions;
    std::set<std::type_index> _extensionTypes;
    std::deque<Pending> _pending;
    std::vector<std::unique_ptr<Configuration>> _configurations;
    bool _isInitialized = false;
    bool _isApplying = false;
};

} // namespace inject
