// BitmapData::draw: rendering a display subtree into a bitmap. It lives apart from the pixel
// operations because it needs the whole display list.

#include "platform/native/BitmapData.h"

#include "platform/native/DisplayTree.h"
#include "platform/native/TreePainter.h"

namespace native {

void BitmapData::draw(const DisplayObject& source, const Matrix* matrix,
                      const ColorTransform* colorTransform, const Rectangle* clipRect,
                      bool smoothing) {
    if (isDisposed()) {
        return;
    }
    const Matrix m = matrix != nullptr ? *matrix : Matrix{};
    const ColorTransform ct = colorTransform != nullptr ? *colorTransform : ColorTransform{};
    IntRect work = rect();
    if (clipRect != nullptr) {
        work = work.intersection(IntRect::covering(*clipRect));
    }
    // One pixel of margin for anti-aliasing and filtering at the edges of the content.
    const IntRect content = IntRect::covering(tree::subtreeBounds(source, m, true, false));
    if (content.isEmpty()) {
        return;
    }
    work = work.intersection({content.x - 1, content.y - 1, content.width + 2, content.height + 2});
    if (work.isEmpty()) {
        return;
    }
    TreePainter painter(*this);
    painter.paint(source, m, ct, work, smoothing, false);
    markChanged(work);
    growContentBounds(work);
}

} // namespace native
