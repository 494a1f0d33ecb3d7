#pragma once
// The application descriptor: the XML document in the application folder that names the
// installed app (id, name, version number and label, supported languages) and describes its
// first window. The framework's descriptor model reads its fields; the build copies the app's
// descriptor next to the executable.
//
// A descriptor is held by shared pointer, since readers keep handles to its elements. Loading
// never throws: a missing, huge or malformed file gives an empty document and a failed status.

#include "platform/base/Expected.h"

#include <pugixml.hpp>

#include <cstddef>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace runtime {

class Descriptor {
    // Only the factories below can name it, so only they make descriptors.
    struct Token {
        explicit Token() = default;
    };

public:
    // The descriptor's file name in the application folder.
    static constexpr const char* FILE_NAME = "application.xml";
    // A descriptor is a few hundred bytes; anything past this is not one.
    static constexpr std::size_t MAX_BYTES = 1024 * 1024;

    static std::shared_ptr<const Descriptor> parse(std::string_view text);
    static std::shared_ptr<const Descriptor> load(const std::filesystem::path& file);
    // The running application's own descriptor.
    static std::shared_ptr<const Descriptor> loadApplicationDescriptor();

    explicit Descriptor(Token) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;

    // Whether the descriptor was read; why not, naming the file.
    const platform::Status& status() const { return _status; }

    const pugi::xml_document& document() const { return _document; }
    // The root element (empty when the document has none) and its namespace URI.
    pugi::xml_node root() const { return _document.document_element(); }
    const std::string& rootNamespace() const { return _rootNamespace; }

private:
    static std::shared_ptr<const Descriptor> failed(platform::Error error);

    pugi::xml_document _document;
    std::string _rootNamespace;
    platform::Status _status;
};

} // namespace runtime
