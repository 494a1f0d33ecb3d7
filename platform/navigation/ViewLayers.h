#pragma once
// Where the state map puts the views it makes: native views on the native layer (the native
// overlay's stage, in stage units), GPU views in the GPU root view. Within each layer a view
// of a later mapping lies above the views of earlier ones, whenever either is made: a view is
// put just below the lowest view of a later mapping present in its container, else on top.
// The native layer lies above the whole GPU layer.
//
// The containers are held weakly: a view made after its container has gone is not placed. The
// views leave their containers when the layers go (with the state map), so no view outlives
// the map's objects and the services it was built with.

#include "platform/gpu/DisplayObjectContainer.h"
#include "platform/native/DisplayObjectContainer.h"

#include <concepts>
#include <memory>
#include <vector>

namespace navigation {

class ViewLayers {
public:
    ViewLayers(std::weak_ptr<gpu::DisplayObjectContainer> gpuRoot,
               std::weak_ptr<native::DisplayObjectContainer> nativeRoot);
    ~ViewLayers();
    ViewLayers(const ViewLayers&) = delete;
    ViewLayers& operator=(const ViewLayers&) = delete;

    // `order` is the view's mapping order.
    template <typename View> void place(int order, const std::shared_ptr<View>& view) {
        static_assert(std::derived_from<View, native::DisplayObject> ||
                          std::derived_from<View, gpu::DisplayObject>,
                      "a state view is a native or a GPU display object");
        if constexpr (std::derived_from<View, native::DisplayObject>) {
            placeNative(order, view);
        } else {
            placeGpu(order, view);
        }
    }

private:
    template <typename Object> struct Placed {
        int order;
        std::weak_ptr<Object> view;
    };

    void placeNative(int order, std::shared_ptr<native::DisplayObject> view);
    void placeGpu(int order, std::shared_ptr<gpu::DisplayObject> view);

    std::weak_ptr<gpu::DisplayObjectContainer> _gpuRoot;
    std::weak_ptr<native::DisplayObjectContainer> _nativeRoot;
    std::vector<Placed<gpu::DisplayObject>> _gpuViews;
    std::vector<Placed<native::DisplayObject>> _nativeViews;
};

} // namespace navigation
