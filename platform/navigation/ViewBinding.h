#pragma once
// A state map binding of one view and its mediator. On making it: the view is made through
// the injector, prepared (its asset fields filled, see ViewPreparer.h), placed in its layer,
// then its mediator is made with the view first in its constructor and initialised.

#include "platform/inject/Injector.h"
#include "platform/navigation/ObjectRoles.h"
#include "platform/navigation/StateBinding.h"
#include "platform/navigation/ViewLayers.h"
#include "platform/navigation/ViewPreparer.h"

#include <memory>
#include <utility>
#include <vector>

namespace navigation {

// The view side, by view type alone, so the map can find a view without its mediator's type.
template <typename View> class ViewBindingOf : public StateBinding {
public:
    using StateBinding::StateBinding;
    // Null until made.
    const std::shared_ptr<View>& view() const { return _view; }

protected:
    std::shared_ptr<View> _view;
};

template <typename View, typename M> class ViewBinding : public ViewBindingOf<View> {
public:
    ViewBinding(std::vector<State> paths, int order, inject::Injector& injector, ViewLayers& layers)
        : ViewBindingOf<View>(std::move(paths), VALIDATES<M>), _order(order), _injector(injector),
          _layers(layers) {}

    ~ViewBinding() override {
        if (_mediator != nullptr) {
            destroyObject(*_mediator);
        }
    }

    M* mediatorOrNull() const { return _mediator.get(); }

protected:
    StateRoles make() override {
        auto& view = this->_view;
        view = std::shared_ptr<View>(_injector.create<View>());
        if (auto* preparer = _injector.getOrNull<ViewPreparer>()) {
            preparer->prepare(PreparedView::of(*view));
        }
        _layers.place(_order, view);
        _mediator = _injector.create<M>(view);
        initializeObject(*_mediator);
        return rolesOf(*_mediator);
    }

private:
    int _order;
    inject::Injector& _injector;
    ViewLayers& _layers;
    std::unique_ptr<M> _mediator;
};

} // namespace navigation
