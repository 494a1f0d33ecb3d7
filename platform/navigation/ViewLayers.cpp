/*
 * Native and GPU views go through the same templates: placing works out an index from the views
 * placed so far, records the new view and adds it to the container. The lists hold the views
 * weakly, so they settle the order without keeping a view alive. The destructor walks the same
 * lists to take the views out.
 */
#include "platform/navigation/ViewLayers.h"

#include <utility>

namespace navigation {
namespace {

// The index below every placed view of a later mapping that is still in the container.
template <typename Container, typename PlacedList>
int insertionIndex(const Container& container, const PlacedList& placed, int order) {
    // With orders 1, 3 and 5 at indices 0, 1 and 2, a view of order 2 starts at 3 and ends at 1,
    // just under order 3. Views of equal order are skipped, so they never push the new one down.
    int index = container.numChildren();
    for (const auto& other : placed) {
        auto view = other.view.lock();
        if (other.order <= order || view == nullptr) {
            continue;
        }
        const int at = container.getChildIndex(*view);
        if (at >= 0 && at < index) {
            index = at;
        }
    }
    return index;
}

template <typename Container, typename Object, typename PlacedList>
void placeIn(const std::weak_ptr<Container>& root, PlacedList& placed, int order,
             std::shared_ptr<Object> view) {
    auto container = root.lock();
    if (container == nullptr) {
        return;
    }
    const int index = insertionIndex(*container, placed, order);
    // Recorded before the next line moves the pointer away.
    placed.push_back({order, view});
    container->addChildAt(std::move(view), index);
}

template <typename PlacedList> void takeOut(PlacedList& placed) {
    for (auto it = placed.rbegin(); it != placed.rend(); ++it) {
        if (auto view = it->view.lock()) {
            view->removeFromParent();
        }
    }
    placed.clear();
}

} // namespace

ViewLayers::~ViewLayers() {
    takeOut(_nativeViews);
    takeOut(_gpuViews);
}

ViewLayers::ViewLayers(std::weak_ptr<gpu::DisplayObjectContainer> gpuRoot,
                       std::weak_ptr<native::DisplayObjectContainer> nativeRoot)
    : _gpuRoot(std::move(gpuRoot)), _nativeRoot(std::move(nativeRoot)) {}

void ViewLayers::placeNative(int order, std::shared_ptr<native::DisplayObject> view) {
    placeIn(_nativeRoot, _nativeViews, order, std::move(view));
}

void ViewLayers::placeGpu(int order, std::shared_ptr<gpu::DisplayObject> view) {
    placeIn(_gpuRoot, _gpuViews, order, std::move(view));
}

} // namespace navigation
