/*
 * Turns an atlas's XML index into pages with validated regions. `read` loads the bytes and passes
 * them to `parse`, which fails as a whole only for size, syntax or the root element. Below that
 * level it drops single pages or regions and carries on, so a result can be ok and still have
 * skipped entries. The file helpers report bad values through empty optionals, not exceptions.
 */
#include "framework/assets/AtlasIndex.h"

#include "platform/runtime/File.h"

#include <pugixml.hpp>

#include <charconv>
#include <optional>
#include <set>

namespace assets {

namespace {

// A whole attribute as a number in 0..MAX_COORDINATE; `fallback` when the attribute is absent.
std::optional<int> readNumber(const pugi::xml_node& node, const char* name,
                              std::optional<int> fallback) {
    const pugi::xml_attribute attribute = node.attribute(name);
    // Only absence uses the fallback: an attribute that is present but malformed gives an empty
    // result even where a default exists. Passing `nullopt` as the fallback therefore makes the
    // attribute required.
    if (!attribute) {
        return fallback;
    }
    const std::string_view text = attribute.value();
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // `from_chars` stops at the first character it can't use, so the end check is what refuses
    // "12px" after 12 was read. The limit itself is allowed: 65536 passes and 65537 does not.
    if (error != std::errc{} || end != text.data() + text.size() || value < 0 ||
        value > AtlasIndex::MAX_COORDINATE) {
        return std::nullopt;
    }
    return value;
}

// A page file must name a file inside the atlas folder: relative, with no "..".
bool isSafePageName(std::string_view name) {
    if (name.empty()) {
        return false;
    }
    const std::filesystem::path path(name);
    if (path.is_absolute() || path.has_root_name() || path.has_root_directory()) {
        return false;
    }
    // Compares whole path components, so "a..b.png" passes while "sub/../page.png" is refused,
    // even though it would stay inside the folder.
    for (const auto& part : path) {
        if (part == "..") {
            return false;
        }
    }
    return true;
}

std::optional<gpu::AtlasRegion> readRegion(const pugi::xml_node& node) {
    const auto x = readNumber(node, "x", std::nullopt);
    const auto y = readNumber(node, "y", std::nullopt);
    const auto w = readNumber(node, "w", std::nullopt);
    const auto h = readNumber(node, "h", std::nullopt);
    const auto frameX = readNumber(node, "frameX", 0);
    const auto frameY = readNumber(node, "frameY", 0);
    const auto frameW = readNumber(node, "frameW", 0);
    const auto frameH = readNumber(node, "frameH", 0);
    // The frame values may be zero, which is also what they get when absent, but a region without
    // width or height is refused.
    if (!x || !y || !w || !h || !frameX || !frameY || !frameW || !frameH || *w == 0 || *h == 0) {
        return std::nullopt;
    }
    gpu::AtlasRegion region;
    region.name = node.attribute("name").value();
    region.region = {*x, *y, *w, *h};
    region.offsetX = *frameX;
    region.offsetY = *frameY;
    region.frameWidth = *frameW;
    region.frameHeight = *frameH;
    return region;
}

} // namespace

AtlasIndex AtlasIndex::read(const std::filesystem::path& indexPath) {
    const runtime::ReadResult bytes = runtime::readFile(runtime::File(indexPath), MAX_BYTES);
    if (!bytes.isOk()) {
        AtlasIndex index;
        index._error = bytes.error().message();
        return index;
    }
    // The view borrows the bytes of the read result, which stays alive until `parse` has returned.
    const std::string_view xml(reinterpret_cast<const char*>(bytes->data()), bytes->size());
    return parse(xml, indexPath.parent_path(), indexPath.string());
}

AtlasIndex AtlasIndex::parse(std::string_view xml, const std::filesystem::path& folder,
                             std::string_view sourceName) {
    AtlasIndex index;
    // `read` already limits the file, but text handed directly to `parse` has passed no such
    // check.
    if (xml.size() > MAX_BYTES) {
        index._error = std::string(sourceName) + ": larger than an atlas index can be";
        return index;
    }
    pugi::xml_document document;
    const pugi::xml_parse_result parsed = document.load_buffer(xml.data(), xml.size());
    if (!parsed) {
        index._error = std::string(sourceName) + ": not well-formed XML (" + parsed.description() +
                       " at byte " + std::to_string(parsed.offset) + ")";
        return index;
    }
    const pugi::xml_node root = document.document_element();
    if (std::string_view(root.name()) != "atlas") {
        index._error = std::string(sourceName) + ": the root element is not atlas";
        return index;
    }
    // Declared outside the page loop, so a region name must be unique in the whole atlas, not just
    // on its page.
    std::set<std::string, std::less<>> names;
    for (const pugi::xml_node page : root.children("page")) {
        const std::string_view file = page.attribute("file").value();
        if (!isSafePageName(file)) {
            // Skipping a page drops its regions with it; their names are not recorded, so a later
            // page may still use them.
            index._skipped.push_back("page \"" + std::string(file) + "\"");
            continue;
        }
        AtlasPageEntry entry{folder / std::filesystem::path(file), {}};
        for (const pugi::xml_node node : page.children("region")) {
            const std::string_view name = node.attribute("name").value();
            auto region = readRegion(node);
            // The first valid region keeps a name. A refused one never claims it, so a later
            // correct region of the same name is still accepted.
            if (name.empty() || !region || names.contains(name)) {
                index._skipped.push_back("region \"" + std::string(name) + "\"");
                continue;
            }
            names.insert(std::string(name));
            entry.regions.push_back(std::move(*region));
        }
        // A page whose regions were all skipped, or that had none, is still kept with an empty
        // list.
        index._pages.push_back(std::move(entry));
    }
    return index;
}

} // namespace assets
