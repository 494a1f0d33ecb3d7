/*
 * Turns XML text into an immutable, shared document that carries its own status.
 * `loadApplicationDescriptor` picks the path, `load` reads the bytes and `parse` builds the tree,
 * while each failure goes through `failed`, so callers get a non-null pointer and check `status()`
 * before trusting the content.
 */
#include "platform/runtime/Descriptor.h"

#include "platform/runtime/File.h"
#include "platform/runtime/Folders.h"
#include "platform/runtime/XmlNamespace.h"

namespace runtime {

std::shared_ptr<const Descriptor> Descriptor::failed(platform::Error error) {
    // Starting from a new object keeps a partly parsed tree from reaching callers along with the
    // error.
    auto descriptor = std::make_shared<Descriptor>(Token{});
    descriptor->_status = std::move(error);
    return descriptor;
}

std::shared_ptr<const Descriptor> Descriptor::parse(std::string_view text) {
    auto descriptor = std::make_shared<Descriptor>(Token{});
    // pugixml copies the buffer here, so the document outlives `text`.
    const auto parsed = descriptor->_document.load_buffer(text.data(), text.size());
    if (!parsed) {
        return failed(platform::Error("malformed XML at byte " + std::to_string(parsed.offset) +
                                      ": " + parsed.description()));
    }
    if (!descriptor->root()) {
        return failed(platform::Error("no root element"));
    }
    descriptor->_rootNamespace = namespaceOf(descriptor->root());
    return descriptor;
}

std::shared_ptr<const Descriptor> Descriptor::load(const std::filesystem::path& file) {
    const auto read = readFile(File(file), MAX_BYTES);
    if (!read.isOk()) {
        return failed(read.error());
    }
    const std::string_view text(reinterpret_cast<const char*>(read->data()), read->size());
    auto descriptor = parse(text);
    // `parse` knows no file name, so its message gets the path here; errors of `readFile` already
    // name it.
    if (!descriptor->status().isOk()) {
        return failed(
            platform::Error(file.string() + ": " + descriptor->status().error().message()));
    }
    return descriptor;
}

std::shared_ptr<const Descriptor> Descriptor::loadApplicationDescriptor() {
    return load(applicationFolder().resolve(FILE_NAME).path());
}

} // namespace runtime
