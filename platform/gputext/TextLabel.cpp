/*
 * Shows text as one textured quad, built lazily in two stages. Setters drop the layout and mark
 * the picture undrawn; asking for a measured size, the bounds or the status lays the text out, and
 * the next paint turns that layout into a bitmap and a texture. The label releases its texture
 * when it redraws and when it is destroyed.
 */
#include "platform/gputext/TextLabel.h"

#include "platform/base/ErrorSink.h"

#include "platform/gpu/Painter.h"
#include "platform/gpu/RenderDevice.h"

#include <algorithm>
#include <cmath>

namespace gputext {

namespace {

// NaN, infinite, zero and negative sizes become 0. This also keeps the setters' comparisons
// meaningful, since NaN differs even from itself and would count as a change at every call.
double sanitised(double size) {
    return std::isfinite(size) && size > 0 ? std::min(size, text::MAX_BOX_SIDE) : 0;
}

} // namespace

TextLabel::TextLabel(text::TextEngine engine)
    : _engine(std::move(engine)),
      _addedToStage(onAddedToStage().connect(this, &TextLabel::addedToStage_handler)) {}

// Released explicitly, so the GPU memory goes even if something else still holds the handle.
TextLabel::~TextLabel() {
    if (_texture != nullptr) {
        _texture->release();
    }
}

void TextLabel::addedToStage_handler() {
    // Disconnected before the dispatch, so initialisation is announced once even if the label is
    // later removed and added again.
    _addedToStage.disconnect();
    _isInitialized = true;
    _onInitialize.dispatch();
}

void TextLabel::changed() {
    // The old texture stays until `draw` replaces it, because releasing happens there.
    _layout.reset();
    _isDrawn = false;
    markContentChanged();
}

void TextLabel::setText(std::string plain) {
    // The same string still counts as a change when the label held HTML, since it is then laid out
    // differently.
    if (!_isHtml && plain == _source) {
        return;
    }
    _source = std::move(plain);
    _isHtml = false;
    changed();
}

void TextLabel::setHtmlText(std::string html) {
    if (_isHtml && html == _source) {
        return;
    }
    _source = std::move(html);
    _isHtml = true;
    changed();
}

void TextLabel::setFormat(const text::TextFormat& format) {
    if (format == _format) {
        return;
    }
    _format = format;
    changed();
}

void TextLabel::setBoxWidth(double width) {
    width = sanitised(width);
    if (width != _boxWidth) {
        _boxWidth = width;
        changed();
    }
}

void TextLabel::setBoxHeight(double height) {
    height = sanitised(height);
    if (height != _boxHeight) {
        _boxHeight = height;
        changed();
    }
}

void TextLabel::setWordWrap(bool wrap) {
    if (wrap != _wordWrap) {
        _wordWrap = wrap;
        changed();
    }
}

void TextLabel::setAutoSize(bool autoSize) {
    if (autoSize != _autoSize) {
        _autoSize = autoSize;
        changed();
    }
}

const text::TextLayout& TextLabel::layout() const {
    // Cached until `changed` resets it. The box is built from `_boxWidth` rather than
    // `boxWidth()`, which may itself ask for the layout and would recurse.
    if (!_layout) {
        // An auto-sized box without wrap is as wide as its text.
        const text::TextBox box{_autoSize && !_wordWrap ? 0 : _boxWidth, _wordWrap};
        _layout = _isHtml ? _engine.layoutHtml(_source, _format, box)
                          : _engine.layoutText(_source, _format, box);
    }
    return *_layout;
}

double TextLabel::boxWidth() const {
    return _autoSize && !_wordWrap ? layout().width() : _boxWidth;
}

double TextLabel::boxHeight() const {
    return _autoSize ? layout().height() : _boxHeight;
}

platform::Status TextLabel::status() const {
    // A drawing failure hides the layout's own status, and shows up only after a paint has tried
    // to draw.
    return _drawStatus.isOk() ? layout().status() : _drawStatus;
}

gpu::Rectangle TextLabel::localBounds() const {
    // Ink may reach past the box: a box 100 wide with ink from -2 to 103 gives bounds 105 wide,
    // starting at -2.
    return gpu::Rectangle{0, 0, boxWidth(), boxHeight()}.unite(layout().inkBounds());
}

void TextLabel::paintContent(gpu::Painter& painter, const gpu::Matrix& toTarget,
                             double alpha) const {
    if (!_isDrawn) {
        draw(painter.device());
    }
    if (_texture == nullptr) {
        return;
    }
    const gpu::Rectangle quad{_textureOffset.x, _textureOffset.y, _texture->unitWidth(),
                              _texture->unitHeight()};
    painter.drawTexture(_texture, {0, 0, _texture->width(), _texture->height()}, quad, toTarget,
                        0xFFFFFF, alpha);
}

void TextLabel::draw(gpu::RenderDevice& device) const {
    // Set before the work, so a failure is reported once and not retried every frame; the next
    // `changed` allows another attempt.
    _isDrawn = true;
    _drawStatus = {};
    gpu::TexturePtr previous = std::move(_texture);
    _texture = nullptr;
    // Comes before the empty-text return, so clearing the text also frees the old picture.
    if (previous != nullptr) {
        previous->release();
    }
    if (layout().text().empty()) {
        return;
    }
    platform::Expected<text::TextBitmap> drawn = layout().toBitmap();
    if (!drawn.isOk()) {
        _drawStatus = drawn.error();
        platform::reportError(drawn.error());
        return;
    }
    gpu::TextureResult made = device.createTextureKeeping(drawn.value().bitmap);
    if (!made.isOk()) {
        _drawStatus = platform::Error("no texture for the text: " + made.error().message());
        platform::reportError(_drawStatus.error());
        return;
    }
    _texture = std::move(made.value());
    _textureOffset = drawn.value().offset;
}

} // namespace gputext
