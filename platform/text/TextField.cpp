/*
 * Keeps a text with its settings and turns them into a TextLayout on demand. The setters compare
 * first and, on a real change, go through changed(), which drops the cached layout; the next call
 * to layout() builds a new one.
 */
#include "platform/text/TextField.h"

#include <algorithm>
#include <cmath>

namespace text {

namespace {

// Zero for NaN, infinite and negative sizes. This also keeps the setters' comparison sound: a
// stored NaN would differ from itself and count as a change each time.
double sanitised(double size) {
    return std::isfinite(size) && size > 0 ? std::min(size, MAX_BOX_SIDE) : 0;
}

} // namespace

TextField::TextField(TextEngine engine) : _engine(std::move(engine)) {}

void TextField::changed() {
    _layout.reset();
    invalidateContent();
}

void TextField::setText(std::string plain) {
    // The same characters read as HTML can give another layout, so the flag is compared as well as
    // the string.
    if (!_isHtml && plain == _source) {
        return;
    }
    _source = std::move(plain);
    _isHtml = false;
    changed();
}

void TextField::setHtmlText(std::string html) {
    if (_isHtml && html == _source) {
        return;
    }
    _source = std::move(html);
    _isHtml = true;
    changed();
}

void TextField::setFormat(const TextFormat& format) {
    if (format == _format) {
        return;
    }
    _format = format;
    changed();
}

void TextField::setWidth(double width) {
    width = sanitised(width);
    if (width != _width) {
        _width = width;
        changed();
    }
}

void TextField::setHeight(double height) {
    height = sanitised(height);
    if (height != _height) {
        _height = height;
        changed();
    }
}

void TextField::setWordWrap(bool wrap) {
    if (wrap != _wordWrap) {
        _wordWrap = wrap;
        changed();
    }
}

void TextField::setAutoSize(bool autoSize) {
    if (autoSize != _autoSize) {
        _autoSize = autoSize;
        changed();
    }
}

// The returned reference holds only until the next change, which destroys the cached layout.
const TextLayout& TextField::layout() const {
    if (!_layout) {
        // An auto-sized box without wrap is as wide as its text.
        const TextBox box{_autoSize && !_wordWrap ? 0 : _width, _wordWrap};
        _layout = _isHtml ? _engine.layoutHtml(_source, _format, box)
                          : _engine.layoutText(_source, _format, box);
    }
    return *_layout;
}

double TextField::width() const {
    return _autoSize && !_wordWrap ? layout().width() : _width;
}

double TextField::height() const {
    return _autoSize ? layout().height() : _height;
}

void TextField::renderContent(const native::RenderContext& ctx) const {
    layout().draw(ctx.cr, ctx.colorTransform);
}

native::Rectangle TextField::contentBounds() const {
    return native::Rectangle{0, 0, width(), height()}.unite(layout().inkBounds());
}

// The ink is left out here, unlike in contentBounds(): glyphs that overflow a fixed box are
// painted but not hit.
bool TextField::hitTestContent(native::Point p) const {
    return native::Rectangle{0, 0, width(), height()}.contains(p.x, p.y);
}

} // namespace text
