#pragma once
// A text on the GPU layer: the labels and rich-text fields of the screens (the settings rows,
// the done room's plate, the help pages). The text engine lays the text out and draws it into a
// bitmap, one texel a stage unit, which becomes the label's texture; the label draws that as one
// quad, so it moves, scales, fades and flattens as an image does.
//
// Only a change of what it shows (text, format, box) draws it again, and only once, when it is
// next painted: setting the same text or format again draws nothing. The texture keeps the
// bitmap it was drawn into, so it comes back by itself after a lost renderer
// (RenderDevice::createTextureKeeping); the label releases it when it draws anew and when it goes.
//
// The box works as TextField's does: with word wrap, lines break at the box width; with
// auto-size the box follows the text, its height always and its width too when lines do not
// wrap. A box width of 0 is as wide as the text. Text that overflows a fixed box still shows.
// The label's bounds are its box and any ink that reaches out of it.
//
// A label is initialised the first time it is added to a stage; LayoutUtil's text-format update
// waits for that.

#include "platform/base/Expected.h"
#include "platform/gpu/DisplayObject.h"
#include "platform/gpu/Texture.h"
#include "platform/signals/Connection.h"
#include "platform/signals/Signal.h"
#include "platform/text/TextEngine.h"
#include "platform/text/TextFormat.h"
#include "platform/text/TextLayout.h"

#include <optional>
#include <string>

namespace gpu {
class RenderDevice;
}

namespace gputext {

class TextLabel : public gpu::DisplayObject {
public:
    explicit TextLabel(text::TextEngine engine);
    ~TextLabel() override;

    // The text as it was given, plain or HTML (the subset of text/HtmlMarkup.h).
    const std::string& source() const { return _source; }
    bool isHtml() const { return _isHtml; }
    void setText(std::string plain);
    void setHtmlText(std::string html);

    const text::TextFormat& format() const { return _format; }
    void setFormat(const text::TextFormat& format);

    // The box, auto-sized or as set.
    double boxWidth() const;
    double boxHeight() const;
    // Sizes that are not positive numbers count as 0.
    void setBoxWidth(double width);
    void setBoxHeight(double height);
    bool wordWrap() const { return _wordWrap; }
    void setWordWrap(bool wrap);
    bool autoSize() const { return _autoSize; }
    void setAutoSize(bool autoSize);

    const text::TextLayout& layout() const;
    int numLines() const { return layout().lineCount(); }

    // What the label draws from: null until it is first painted and while it has no text.
    const gpu::TexturePtr& texture() const { return _texture; }
    // Why the text is not shown as given: the HTML could not be read, or the text could not be
    // drawn; ok when it is.
    platform::Status status() const;

    bool isInitialized() const { return _isInitialized; }
    // Once, when the label is first added to a stage.
    signals::Signal<>& onInitialize() { return _onInitialize; }

    gpu::Rectangle localBounds() const override;
    void paintContent(gpu::Painter& painter, const gpu::Matrix& toTarget,
                      double alpha) const override;

private:
    void changed();
    void draw(gpu::RenderDevice& device) const;
    void addedToStage_handler();

    text::TextEngine _engine;
    std::string _source;
    bool _isHtml = false;
    text::TextFormat _format;
    double _boxWidth = 0;
    double _boxHeight = 0;
    bool _wordWrap = false;
    bool _autoSize = true;
    bool _isInitialized = false;
    signals::Connection _addedToStage;
    signals::Signal<> _onInitialize;
    // Caches, out of date while empty or `_isDrawn` is false.
    mutable std::optional<text::TextLayout> _layout;
    mutable gpu::TexturePtr _texture;
    mutable gpu::Point _textureOffset; // where the texture's corner lies in the label
    mutable platform::Status _drawStatus;
    mutable bool _isDrawn = false;
};

} // namespace gputext
