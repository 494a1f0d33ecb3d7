#pragma once
// Binds view types to mediator types and mediates views on request.
//
// A parent's mediator asks for its child views to be mediated (`mediate(view)`): the map
// makes the mediator of the view's type through the injector with the view first in its
// constructor, keeps it, and calls its `initialize`. `unmediate` calls `destroy` and destroys
// it. The view's type is the static type it is passed as, so the map needs no display list:
// any class held by std::shared_ptr can be a view.
//
//     mediatorMap.map<ArtScroller, ArtScrollerMediator>();
//     mediatorMap.mediate(drawer->artScroller());   // a std::shared_ptr<ArtScroller>

#include "platform/inject/Injector.h"
#include "platform/inject/Mediator.h"

#include <any>
#include <concepts>
#include <functional>
#include <map>
#include <memory>
#include <typeindex>
#include <vector>

namespace inject {

class MediatorMap {
public:
    explicit MediatorMap(Injector& injector);
    MediatorMap(const MediatorMap&) = delete;
    MediatorMap& operator=(const MediatorMap&) = delete;
    // Destroys the mediators still held, newest first, each after its `destroy`.
    ~MediatorMap();

    // M is made as M(std::shared_ptr<View>, dependencies...) or M(std::shared_ptr<View>,
    // Injector&).
    template <typename View, typename M> void map() {
        static_assert(std::derived_from<M, Mediator>);
        _factories.insert_or_assign(
            std::type_index(typeid(View)),
            std::any(Factory<View>([](Injector& injector, const std::shared_ptr<View>& view) {
                return std::unique_ptr<Mediator>(injector.create<M>(view));
            })));
    }
    // Mediators made already stay until their views are unmediated.
    template <typename View> void unmap() { _factories.erase(std::type_index(typeid(View))); }
    template <typename View> bool hasMapping() const {
        return _factories.contains(std::type_index(typeid(View)));
    }

    // True when the view has a mediator now, made by this call or before; false when its
    // type has no mapping (or the view is null).
    template <typename View> bool mediate(const std::shared_ptr<View>& view) {
        if (view == nullptr) {
            return false;
        }
        if (findOrNull(view.get()) != nullptr) {
            return true;
        }
        auto found = _factories.find(std::type_index(typeid(View)));
        if (found == _factories.end()) {
            return false;
        }
        const auto& factory = std::any_cast<const Factory<View>&>(found->second);
        start(view.get(), factory(_injector, view));
        return true;
    }

    // Returns whether the view had a mediator.
    template <typename View> bool unmediate(const View& view) { return stop(&view); }

    template <typename View> Mediator* mediatorOrNull(const View& view) const {
        return findOrNull(&view);
    }

private:
    template <typename View>
    using Factory =
        std::function<std::unique_ptr<Mediator>(Injector&, const std::shared_ptr<View>&)>;

    struct Mediated {
        const void* view; // identity only: the mediator holds the view itself
        std::unique_ptr<Mediator> mediator;
    };

    void start(const void* view, std::unique_ptr<Mediator> mediator);
    bool stop(const void* view);
    Mediator* findOrNull(const void* view) const;

    Injector& _injector;
    std::map<std::type_index, std::any> _factories; // a Factory<View> for each view type
    std::vector<Mediated> _mediated;
};

} // namespace inject
