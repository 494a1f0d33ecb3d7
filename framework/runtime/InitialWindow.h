#pragma once
// The "initialWindow" element of the application descriptor: how the runtime opens the app's
// first window. The descriptor model makes it on first use; the desktop build opens its window
// with the title and size given here.

#include "platform/runtime/Descriptor.h"

#include <memory>
#include <optional>
#include <string>

namespace framework {

class InitialWindow {
public:
    // `element` may be empty (the descriptor has no "initialWindow"): then every value is
    // absent, or its default.
    InitialWindow(std::shared_ptr<const runtime::Descriptor> descriptor, pugi::xml_node element);

    // The text of "aspectRatio"; "any" when the element is absent.
    std::string aspectRatio() const;
    std::optional<std::string> content() const;
    std::optional<std::string> renderMode() const;
    std::optional<std::string> title() const;
    // True only when the text is exactly "true".
    bool fullScreen() const;
    bool autoOrients() const;
    bool visible() const;
    // A positive whole number of pixels; none when absent or not such a number.
    std::optional<int> width() const;
    std::optional<int> height() const;

    const pugi::xml_node& element() const { return _element; }
    const std::string& namespaceUri() const { return _namespace; }

private:
    std::optional<std::string> text(const char* name) const;
    bool isTrue(const char* name) const;
    std::optional<int> pixels(const char* name) const;

    std::shared_ptr<const runtime::Descriptor> _descriptor; // keeps the element's document
    pugi::xml_node _element;
    std::string _namespace;
};

} // namespace framework
