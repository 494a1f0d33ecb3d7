#pragma once
// Namespace-aware lookups over pugixml, which itself sees only qualified names. An element's
// namespace is the one its prefix (or, without a prefix, the default "xmlns") is bound to on
// the nearest element, itself or an ancestor, that declares it. So `<a:id>` under
// `<a:app xmlns:a="urn:x">` and `<id>` under `<app xmlns="urn:x">` are both "id" in "urn:x".

#include <pugixml.hpp>

#include <optional>
#include <string>
#include <string_view>

namespace runtime {

// The namespace URI of an element; empty when its prefix is bound to none.
std::string namespaceOf(const pugi::xml_node& element);

// The name without its prefix: "id" for "a:id".
std::string_view localNameOf(const pugi::xml_node& element);

// The first child element with this local name in this namespace, or an empty node.
pugi::xml_node firstChildIn(const pugi::xml_node& parent, std::string_view ns,
                            std::string_view localName);

// The text of that child (empty for an empty element), or none when there is no such child.
std::optional<std::string> childTextIn(const pugi::xml_node& parent, std::string_view ns,
                                       std::string_view localName);

} // namespace runtime
