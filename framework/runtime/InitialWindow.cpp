/*
 * Reads window settings from one descriptor element on each call, turning text into flags and
 * pixel sizes where needed. All getters go through the same text lookup, which gives no value for
 * an empty element, so the conversions above it need no check of their own.
 */
#include "framework/runtime/InitialWindow.h"

#include "platform/runtime/XmlNamespace.h"

#include <charconv>

namespace framework {

// The namespace is taken from the element itself and is asked for only when there is one; it stays
// empty otherwise.
InitialWindow::InitialWindow(std::shared_ptr<const runtime::Descriptor> descriptor,
                             pugi::xml_node element)
    : _descriptor(std::move(descriptor)), _element(element),
      _namespace(element ? runtime::namespaceOf(element) : std::string()) {}

std::string InitialWindow::aspectRatio() const {
    return text("aspectRatio").value_or("any");
}

std::optional<std::string> InitialWindow::content() const {
    return text("content");
}

std::optional<std::string> InitialWindow::renderMode() const {
    return text("renderMode");
}

std::optional<std::string> InitialWindow::title() const {
    return text("title");
}

bool InitialWindow::fullScreen() const {
    return isTrue("fullScreen");
}

bool InitialWindow::autoOrients() const {
    return isTrue("autoOrients");
}

bool InitialWindow::visible() const {
    return isTrue("visible");
}

std::optional<int> InitialWindow::width() const {
    return pixels("width");
}

std::optional<int> InitialWindow::height() const {
    return pixels("height");
}

std::optional<std::string> InitialWindow::text(const char* name) const {
    if (!_element) {
        return std::nullopt;
    }
    return runtime::childTextIn(_element, _namespace, name);
}

bool InitialWindow::isTrue(const char* name) const {
    // An absent value compares unequal to the literal and so gives false, as do "True" and "1".
    return text(name) == "true";
}

std::optional<int> InitialWindow::pixels(const char* name) const {
    const auto value = text(name);
    if (!value) {
        return std::nullopt;
    }
    int result = 0;
    const char* end = value->data() + value->size();
    const auto parsed = std::from_chars(value->data(), end, result);
    // The whole text must be consumed: "480" gives 480, but "480px" stops early and is refused.
    // Empty text, "0", "-5" and numbers too large for int give no value either.
    if (parsed.ec != std::errc() || parsed.ptr != end || result <= 0) {
        return std::nullopt;
    }
    return result;
}

} // namespace framework
