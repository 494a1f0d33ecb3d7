#pragma once
// The application descriptor as the app reads it: id, name, version number and label, the
// supported languages and the initial window, each taken from the root's first child element
// of that name in the root's own namespace. The settings panel shows `prettyVersion`.
//
// Nothing here fails in use: an absent element gives no value, and a descriptor that could not
// be read (logged once, when the model is made) gives no values at all.

#include "framework/runtime/InitialWindow.h"
#include "platform/runtime/Descriptor.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace framework {

class AppDescriptorModel {
public:
    // The running application's own descriptor, from the application folder.
    AppDescriptorModel();
    // `descriptor` must not be null.
    explicit AppDescriptorModel(std::shared_ptr<const runtime::Descriptor> descriptor);
    AppDescriptorModel(const AppDescriptorModel&) = delete;
    AppDescriptorModel& operator=(const AppDescriptorModel&) = delete;

    std::optional<std::string> id() const;
    std::optional<std::string> name() const;
    std::optional<std::string> versionNumber() const;
    std::optional<std::string> versionLabel() const;
    // The version number, then "-" and the label when there is a label that is not empty
    // ("1.2.0-beta"); the label alone when there is no number.
    std::string prettyVersion() const;
    // The text of "supportedLanguages" split at single blanks; empty when absent or empty.
    std::vector<std::string> supportedLanguages() const;
    // Made on first use and kept.
    const InitialWindow& initialWindow() const;

    const runtime::Descriptor& descriptor() const { return *_descriptor; }
    // The root element's namespace URI.
    const std::string& namespaceUri() const { return _descriptor->rootNamespace(); }

private:
    std::optional<std::string> text(const char* name) const;

    std::shared_ptr<const runtime::Descriptor> _descriptor;
    mutable std::unique_ptr<InitialWindow> _initialWindow; // a cache, made on first use
};

} // namespace framework
