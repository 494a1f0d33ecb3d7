/*
 * Answers each question about the application by looking up a child element of the descriptor's
 * root at the time of the call, through the private text helper. The plain values are not kept;
 * the initial window is the exception and is built once, then reused. The descriptor is shared and
 * read-only, and the window holds it as well.
 */
#include "framework/runtime/AppDescriptorModel.h"

#include "framework/basis/Log.h"
#include "platform/runtime/XmlNamespace.h"

#include <stdexcept>

namespace framework {

AppDescriptorModel::AppDescriptorModel()
    : AppDescriptorModel(runtime::Descriptor::loadApplicationDescriptor()) {}

AppDescriptorModel::AppDescriptorModel(std::shared_ptr<const runtime::Descriptor> descriptor)
    : _descriptor(std::move(descriptor)) {
    // Checked before the status is read, since the next step dereferences the pointer. A
    // descriptor that failed to load is only logged, and construction still succeeds.
    if (_descriptor == nullptr) {
        throw std::invalid_argument("AppDescriptorModel needs a descriptor");
    }
    if (!_descriptor->status().isOk()) {
        log().critical("Application descriptor could not be read: " +
                       _descriptor->status().error().message());
    }
}

std::optional<std::string> AppDescriptorModel::id() const {
    return text("id");
}

std::optional<std::string> AppDescriptorModel::name() const {
    return text("name");
}

std::optional<std::string> AppDescriptorModel::versionNumber() const {
    return text("versionNumber");
}

std::optional<std::string> AppDescriptorModel::versionLabel() const {
    return text("versionLabel");
}

std::string AppDescriptorModel::prettyVersion() const {
    const std::string number = versionNumber().value_or("");
    const std::string label = versionLabel().value_or("");
    if (label.empty()) {
        return number;
    }
    return number.empty() ? label : number + "-" + label;
}

std::vector<std::string> AppDescriptorModel::supportedLanguages() const {
    const std::string languages = text("supportedLanguages").value_or("");
    std::vector<std::string> result;
    if (languages.empty()) {
        return result;
    }
    std::size_t start = 0;
    // Each blank ends one entry, so "en de fr" gives "en", "de" and "fr". Two blanks in a row give
    // an empty entry between them, and a trailing blank gives an empty last one.
    for (auto blank = languages.find(' '); blank != std::string::npos;
         blank = languages.find(' ', start)) {
        result.push_back(languages.substr(start, blank - start));
        start = blank + 1;
    }
    result.push_back(languages.substr(start));
    return result;
}

const InitialWindow& AppDescriptorModel::initialWindow() const {
    // The object is made even when the element is missing, so the search runs once and later calls
    // return the same reference.
    if (_initialWindow == nullptr) {
        const auto element =
            runtime::firstChildIn(_descriptor->root(), namespaceUri(), "initialWindow");
        _initialWindow = std::make_unique<InitialWindow>(_descriptor, element);
    }
    return *_initialWindow;
}

std::optional<std::string> AppDescriptorModel::text(const char* name) const {
    return runtime::childTextIn(_descriptor->root(), namespaceUri(), name);
}

} // namespace framework
