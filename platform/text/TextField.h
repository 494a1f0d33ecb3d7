#pragma once
// A text on the native display list: a box with a plain or HTML text in a format, laid out by
// the TextEngine and drawn as glyphs through the renderer's Cairo context, so it stays sharp at
// any scale. It takes no input of its own beyond being hit inside its box.
//
// The box has a width and a height. With word wrap, lines break at the width. With auto-size,
// the box follows the text: its height always, and its width too when lines do not wrap.
// Text that overflows a fixed box still shows. Layout waits until something asks for it.

#include "platform/native/DisplayObject.h"
#include "platform/text/TextEngine.h"
#include "platform/text/TextFormat.h"
#include "platform/text/TextLayout.h"

#include <optional>
#include <string>

namespace text {

class TextField : public native::DisplayObject {
public:
    explicit TextField(TextEngine engine);

    // The text as it was given, plain or HTML.
    const std::string& source() const { return _source; }
    bool isHtml() const { return _isHtml; }
    void setText(std::string plain);
    void setHtmlText(std::string html);

    const TextFormat& format() const { return _format; }
    void setFormat(const TextFormat& format);

    double width() const;
    double height() const;
    void setWidth(double width);
    void setHeight(double height);
    bool wordWrap() const { return _wordWrap; }
    void setWordWrap(bool wrap);
    bool autoSize() const { return _autoSize; }
    void setAutoSize(bool autoSize);

    // The laid-out text: its lines, measures, and why the HTML could not be read, if it could not.
    const TextLayout& layout() const;
    int numLines() const { return layout().lineCount(); }
    double textWidth() const { return layout().bounds().width; }
    double textHeight() const { return layout().bounds().height; }

    void renderContent(const native::RenderContext& ctx) const override;
    native::Rectangle contentBounds() const override;
    bool hitTestContent(native::Point p) const override;

private:
    void changed();

    TextEngine _engine;
    std::string _source;
    bool _isHtml = false;
    TextFormat _format;
    double _width = 100;
    double _height = 100;
    bool _wordWrap = false;
    bool _autoSize = false;
    mutable std::optional<TextLayout> _layout; // a cache: empty while out of date
};

} // namespace text
