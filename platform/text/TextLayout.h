#pragma once
// A text laid out by the TextEngine: shaped, broken into lines and aligned in its box. It is
// measured here and drawn as it is, with Cairo: into a cairo_t (the native layer's TextField),
// into a BitmapData, or into a new bitmap of its own size that the GPU layer makes a texture of.
//
// Coordinates: the box's top-left corner is (0, 0) and the first line's top is at 0. The ink
// (what the glyphs paint) may reach a little outside the box, over an edge or below a line.
// A layout does not change once made; copies share it.

#include "platform/base/Expected.h"
#include "platform/native/BitmapData.h"
#include "platform/native/ColorTransform.h"
#include "platform/native/Geometry.h"
#include "platform/text/GObjectRef.h"
#include "platform/text/TextFormat.h"

#include <memory>
#include <string>
#include <vector>

typedef struct _PangoLayout PangoLayout;
typedef struct _cairo cairo_t;

namespace text {

// A layout drawn into a bitmap of its own: `offset` is where the bitmap's top-left corner lies
// in the layout's coordinates (a little up or left of (0, 0) when the ink reaches out).
struct TextBitmap {
    std::shared_ptr<native::BitmapData> bitmap; // never null
    native::Point offset;
};

class TextLayout {
public:
    TextLayout(GObjectRef<PangoLayout> layout, const TextFormat& format, const TextBox& box,
               platform::Status status);

    // Failed when the text could not be read as given (malformed HTML, invalid UTF-8), saying
    // why; the layout shows what could be made of it all the same.
    const platform::Status& status() const { return _status; }

    // The box: its width (the given one, or the text's), and the height of the lines.
    double width() const;
    double height() const;
    // Where the lines are, and where the glyphs paint.
    native::Rectangle bounds() const { return _bounds; }
    native::Rectangle inkBounds() const { return _inkBounds; }
    // The box and the ink together: everything drawing may touch.
    native::Rectangle paintBounds() const;
    int lineCount() const;
    // The plain text that is shown (HTML read, entities decoded).
    std::string text() const;
    // The family of the font of each run of glyphs, in order: which fonts the text resolved to.
    std::vector<std::string> fontFamilies() const;

    // Draws the text with its top-left corner at the current origin of `cr`, its colours
    // through `colorTransform`.
    void draw(cairo_t* cr, const native::ColorTransform& colorTransform = {}) const;
    // Draws the text over the pixels of `target` with its corner at `at` (bitmap pixels),
    // and records the change in the bitmap.
    void drawInto(native::BitmapData& target, native::Point at,
                  const native::ColorTransform& colorTransform = {}) const;
    // A transparent bitmap holding the whole text (box and ink), at one pixel a unit; sides
    // are kept within BitmapData's limits, cutting what lies beyond. Fails when no bitmap can be
    // had.
    platform::Expected<TextBitmap> toBitmap() const;

private:
    GObjectRef<PangoLayout> recoloured(const native::ColorTransform& ct) const;

    GObjectRef<PangoLayout> _layout;
    uint32_t _color;
    double _boxWidth;
    double _xOffset = 0; // moves lines aligned to the text's width into a wider box
    native::Rectangle _bounds;
    native::Rectangle _inkBounds;
    platform::Status _status;
};

} // namespace text
