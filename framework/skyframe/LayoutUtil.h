#pragma once
// Alignment of GPU display objects: pivots at an aligned point of an object's own size, and
// positions at an aligned point of another object's box or of the stage. The views call these
// as they lay themselves out.
//
// An alignment is a fraction of a size: a number is the fraction itself; horizontally "right" is
// 1, "center" 0.5 and any other word ("left") 0; vertically "bottom" is 1, "center" 0.5 and any
// other word ("top") 0. The vertical alignment always comes first. Snapping (on by default)
// rounds each coordinate to the nearest whole number, halves upward (2.5 to 3, -2.5 to -2).
//
// A pivot needs a size: an object that has neither width nor height yet keeps the call pending
// and it runs again, with the same arguments, on the first frame of the object's stage at which
// the object has a size (an object off the stage waits to be added first). A newer call of an
// object, pending or set at once, drops the older pending one. A pending call never keeps its
// object alive, so an object that no std::shared_ptr holds cannot wait: its pivot is refused
// with a warning and the object is left as it is.
//
// A text-format update of a label waits in the same way for the label to be initialised (first
// added to a stage): the updates asked for before then all run, in the order asked, when it is.

#include <string_view>

namespace gpu {
class DisplayObject;
}
namespace gputext {
class TextLabel;
}
namespace text {
struct TextFormatChange;
}

namespace framework {

class Align {
public:
    Align(double fraction) : _horizontal(fraction), _vertical(fraction) {}
    Align(int fraction) : Align(double(fraction)) {}
    Align(const char* word) : Align(std::string_view(word)) {}
    Align(std::string_view word);

    double horizontal() const { return _horizontal; }
    double vertical() const { return _vertical; }

private:
    double _horizontal;
    double _vertical;
};

class LayoutUtil {
public:
    // Sets the pivot to (width × horizontal fraction, height × vertical fraction).
    static void pivot(gpu::DisplayObject& object, Align vAlign = "center", Align hAlign = "center",
                      bool snapping = true);
    // Sets the pivot to (x, y), once the object has a size.
    static void pivotExact(gpu::DisplayObject& object, double x, double y, bool snapping = true);
    // Sets on the proxy's format each property that `textFormat` names, once the control is
    // initialised (at once when it is). The proxy is usually the control itself. A proxy that no
    // std::shared_ptr holds cannot wait: the update is refused with a warning.
    static void updateTextformat(gputext::TextLabel& control, gputext::TextLabel& proxy,
                                 const text::TextFormatChange& textFormat);
    // Moves the target to the aligned point of the reference's box, pivot taken into account.
    static void simpleAlign(const gpu::DisplayObject& reference, gpu::DisplayObject& target,
                            Align vAlign = "center", Align hAlign = "center", bool snapping = true);
    // Moves the object to the aligned point of its stage (its own size when it is the stage),
    // plus the offsets. An object on no stage is logged and left where it is.
    static void stageAlign(gpu::DisplayObject& object, Align vAlign = "center",
                           Align hAlign = "center", double offsetX = 0, double offsetY = 0,
                           bool snapping = true);

    // Whether a pivot can be set now: the object has a width or a height above 0.
    static bool hasSize(const gpu::DisplayObject& object);
    static double snap(double value);
};

} // namespace framework
