/*
 * Measures a laid-out Pango text once, on construction, and draws it on request. The constructor
 * turns Pango's extents into pixel rectangles and finds the horizontal shift that aligns an
 * unwrapped block in its box. draw() applies that shift and the colour transform, drawInto() wraps
 * it for a bitmap, and toBitmap() sizes a new bitmap by paintBounds() and calls drawInto(). Copies
 * share the PangoLayout, so recolouring works on a duplicate.
 */
#include "platform/text/TextLayout.h"

#include <pango/pangocairo.h>

#include <algorithm>
#include <cmath>
#include <exception>

namespace text {

namespace {

// Pango counts in units of 1/PANGO_SCALE pixel: with a scale of 1024, a width of 20480 becomes 20.
native::Rectangle fromPango(const PangoRectangle& r) {
    const double unit = 1.0 / PANGO_SCALE;
    return {r.x * unit, r.y * unit, r.width * unit, r.height * unit};
}

native::Rectangle moved(native::Rectangle r, double dx) {
    r.x += dx;
    return r;
}

// Alpha is left out because draw() applies it to the text as a whole, so a plain fade needs no
// recoloured copy.
bool changesColour(const native::ColorTransform& ct) {
    return ct.redMultiplier != 1 || ct.greenMultiplier != 1 || ct.blueMultiplier != 1 ||
           ct.redOffset != 0 || ct.greenOffset != 0 || ct.blueOffset != 0;
}

// Text colours are opaque, so a transform gives every colour of a text the same alpha.
double alphaOf(const native::ColorTransform& ct) {
    return std::clamp(ct.alphaMultiplier + ct.alphaOffset / 255.0, 0.0, 1.0);
}

uint32_t transformRgb(uint32_t rgb, const native::ColorTransform& ct) {
    return ct.apply(0xFF000000u | rgb) & 0xFFFFFFu;
}

struct AttrListRelease {
    void operator()(PangoAttrList* l) const { pango_attr_list_unref(l); }
};

} // namespace

TextLayout::TextLayout(GObjectRef<PangoLayout> layout, const TextFormat& format, const TextBox& box,
                       platform::Status status)
    : _layout(std::move(layout)), _color(format.color & 0xFFFFFFu),
      _boxWidth(box.width > 0 && std::isfinite(box.width) ? std::min(box.width, MAX_BOX_SIDE) : 0),
      _status(std::move(status)) {
    PangoRectangle ink, logical;
    pango_layout_get_extents(_layout.get(), &ink, &logical);
    _bounds = fromPango(logical);
    _inkBounds = fromPango(ink);
    // Unwrapped lines are aligned to the widest one; the whole block then moves into the box.
    if (_boxWidth > 0 && pango_layout_get_width(_layout.get()) < 0) {
        // Negative when the text is wider than the box, which then overflows: with a box of 100
        // and a text of 140, centring shifts by -20 (over both sides) and right alignment by -40
        // (over the left side only).
        const double spare = _boxWidth - _bounds.width;
        switch (format.align) {
        case Align::Center:
            _xOffset = spare / 2;
            break;
        case Align::Right:
            _xOffset = spare;
            break;
        case Align::Left:
            break;
        }
    }
    _bounds = moved(_bounds, _xOffset);
    _inkBounds = moved(_inkBounds, _xOffset);
}

double TextLayout::width() const {
    return _boxWidth > 0 ? _boxWidth : _bounds.right();
}

double TextLayout::height() const {
    return _bounds.bottom();
}

native::Rectangle TextLayout::paintBounds() const {
    return native::Rectangle{0, 0, width(), height()}.unite(_inkBounds);
}

int TextLayout::lineCount() const {
    return pango_layout_get_line_count(_layout.get());
}

std::string TextLayout::text() const {
    return pango_layout_get_text(_layout.get());
}

std::vector<std::string> TextLayout::fontFamilies() const {
    std::vector<std::string> families;
    PangoLayoutIter* it = pango_layout_get_iter(_layout.get());
    do {
        PangoLayoutRun* run = pango_layout_iter_get_run_readonly(it);
        // In a do-while, continue goes to the loop condition, so the iterator still moves on to
        // the next run.
        if (run == nullptr || run->item->analysis.font == nullptr) {
            continue; // the end of a line
        }
        PangoFontDescription* d = pango_font_describe(run->item->analysis.font);
        const char* family = pango_font_description_get_family(d);
        families.emplace_back(family != nullptr ? family : "");
        pango_font_description_free(d);
    } while (pango_layout_iter_next_run(it));
    pango_layout_iter_free(it);
    return families;
}

// A copy of the layout whose colour attributes went through the transform.
GObjectRef<PangoLayout> TextLayout::recoloured(const native::ColorTransform& ct) const {
    auto copy = GObjectRef<PangoLayout>::adopt(pango_layout_copy(_layout.get()));
    PangoAttrList* attributes = pango_layout_get_attributes(_layout.get());
    // Without attributes, the glyphs take the source colour, which draw() has already transformed.
    if (attributes == nullptr) {
        return copy;
    }
    const std::unique_ptr<PangoAttrList, AttrListRelease> changed(pango_attr_list_new());
    // Pango returns a new list of copied attributes, so editing them leaves the original layout
    // alone. Each copy is then handed to the new attribute list, and g_slist_free below frees only
    // the list nodes.
    GSList* all = pango_attr_list_get_attributes(attributes);
    for (GSList* node = all; node != nullptr; node = node->next) {
        auto* attribute = static_cast<PangoAttribute*>(node->data);
        if (attribute->klass->type == PANGO_ATTR_FOREGROUND) {
            PangoColor& c = reinterpret_cast<PangoAttrColor*>(attribute)->color;
            const uint32_t rgb = (uint32_t(c.red >> 8) << 16) | (uint32_t(c.green >> 8) << 8) |
                                 uint32_t(c.blue >> 8);
            const uint32_t t = transformRgb(rgb, ct);
            // Pango channels have 16 bits. Times 257 spreads a byte over the full range, so 255
            // becomes 65535 and 128 becomes 32896, and the shift by 8 above gets the byte back.
            c.red = uint16_t(((t >> 16) & 0xFF) * 257);
            c.green = uint16_t(((t >> 8) & 0xFF) * 257);
            c.blue = uint16_t((t & 0xFF) * 257);
        }
        pango_attr_list_insert(changed.get(), attribute); // the list takes the attribute
    }
    g_slist_free(all);
    // The copy takes its own reference, so the list lives on when `changed` lets go of it at
    // return.
    pango_layout_set_attributes(copy.get(), changed.get());
    return copy;
}

void TextLayout::draw(cairo_t* cr, const native::ColorTransform& colorTransform) const {
    const double alpha = alphaOf(colorTransform);
    if (alpha <= 0) {
        return;
    }
    cairo_save(cr);
    cairo_translate(cr, _xOffset, 0);
    cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
    const bool isFaded = alpha < 1;
    // A faded text is drawn opaque into a group, and the group is painted once with the alpha, so
    // overlapping glyphs do not show through each other where they meet.
    if (isFaded) {
        cairo_push_group(cr);
    }
    // Runs without a colour of their own are drawn in the source colour.
    const uint32_t rgb = transformRgb(_color, colorTransform);
    cairo_set_source_rgb(cr, double((rgb >> 16) & 0xFF) / 255.0, double((rgb >> 8) & 0xFF) / 255.0,
                         double(rgb & 0xFF) / 255.0);
    if (changesColour(colorTransform)) {
        pango_cairo_show_layout(cr, recoloured(colorTransform).get());
    } else {
        pango_cairo_show_layout(cr, _layout.get());
    }
    if (isFaded) {
        cairo_pop_group_to_source(cr);
        cairo_paint_with_alpha(cr, alpha);
    }
    cairo_restore(cr);
}

void TextLayout::drawInto(native::BitmapData& target, native::Point at,
                          const native::ColorTransform& colorTransform) const {
    if (target.isDisposed()) {
        return;
    }
    cairo_t* cr = cairo_create(target.surface());
    cairo_translate(cr, at.x, at.y);
    draw(cr, colorTransform);
    cairo_destroy(cr);
    // Pending Cairo drawing must reach the surface's memory before the pixels are read directly.
    cairo_surface_flush(target.surface());
    native::Rectangle painted = paintBounds();
    painted.x += at.x;
    painted.y += at.y;
    target.markChanged(native::IntRect::covering(painted).intersection(target.rect()));
}

platform::Expected<TextBitmap> TextLayout::toBitmap() const {
    const native::IntRect area = native::IntRect::covering(paintBounds());
    // At least one pixel, so an empty text still gets a bitmap and the division below never has a
    // zero divisor.
    const int w = std::clamp(area.width, 1, native::BitmapData::MAX_SIDE);
    const int maxHeight =
        int(std::min<int64_t>(native::BitmapData::MAX_SIDE, native::BitmapData::MAX_PIXELS / w));
    const int h = std::clamp(area.height, 1, maxHeight);
    TextBitmap out;
    out.offset = {double(area.x), double(area.y)};
    try {
        out.bitmap = native::BitmapData::create(w, h, true, 0);
    } catch (const std::exception& e) {
        return platform::Error(std::string("no bitmap for the text: ") + e.what());
    }
    // Shifts the layout so that the corner of its paint area lands on pixel (0, 0): with an area
    // starting at x = -2, the offset is -2 and the text is drawn at x = 2.
    drawInto(*out.bitmap, {-out.offset.x, -out.offset.y});
    return out;
}

} // namespace text
