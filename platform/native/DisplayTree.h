#pragma once
// Walks over a display subtree that several parts share: bounds through masks and visibility,
// geometric hit tests, the choice of the object that takes a press, and safe signal dispatch.
// Internal to the native display list.

#include "platform/base/ErrorSink.h"
#include "platform/native/DisplayObject.h"

#include <exception>
#include <string>
#include <vector>

namespace native {
class DisplayObjectContainer;
}

namespace native::tree {

// The container view of an object, or null for a leaf.
const DisplayObjectContainer* asContainer(const DisplayObject& object);

// Bounds of what `root` and its visible subtree paint, in the space that `rootToSpace` maps the
// root's coordinates into. Objects serving as masks add nothing; masks clip. `painted` uses
// each object's `paintedBounds` (what it may paint), otherwise its `contentBounds`. The root's
// own visibility and mask count only when `honourRoot` is set.
Rectangle subtreeBounds(const DisplayObject& root, const Matrix& rootToSpace, bool painted,
                        bool honourRoot);

// The clip that `object`'s mask sets, in the space that `stageToSpace` maps stage (root)
// coordinates into.
Rectangle maskBounds(const DisplayObject& mask, const Matrix& stageToSpace);

// Whether a stage point hits the geometry of `object` or of its visible subtree, through masks.
bool hitsGeometry(const DisplayObject& object, Point stagePoint, bool honourRoot = true);

// The topmost object of the subtree that takes a press at a stage point, or null when the press
// passes through. A container whose children's geometry is hit but none of which takes input
// takes the press itself when it is mouse-enabled.
DisplayObject* findTarget(const DisplayObject& object, Point stagePoint);

// `object` and its subtree in pre-order, as shared handles (objects not held by a shared_ptr
// are skipped).
void collectSubtree(DisplayObject& object, std::vector<std::shared_ptr<DisplayObject>>& out);

// The union of what the subtree showed on the stage at the last render.
Rectangle renderedBounds(const DisplayObject& object);
void forgetRenderedBounds(DisplayObject& object);

// Listeners must not unwind through the display list: a throwing listener stops only its own
// signal's dispatch, and the error sink hears of it; the display list stays consistent.
template <typename... Args, typename... Values>
void dispatchSafely(signals::Signal<Args...>& signal, Values&&... values) {
    try {
        signal.dispatch(std::forward<Values>(values)...);
    } catch (const std::exception& e) {
        platform::reportError(
            platform::Error(std::string("a display list listener failed: ") + e.what()));
    } catch (...) {
        platform::reportError(platform::Error("a display list listener failed"));
    }
}

} // namespace native::tree
