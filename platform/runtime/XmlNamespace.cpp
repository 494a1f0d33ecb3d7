/*
 * Resolves prefixes by hand on top of the plain pugixml tree. The child lookups compare local name
 * and namespace, and the namespace is found anew each time by climbing towards the root, with
 * nothing cached.
 */
#include "platform/runtime/XmlNamespace.h"

namespace runtime {

namespace {

// The view points into the document's own name storage, so it must not outlive the node.
std::string_view prefixOf(const pugi::xml_node& element) {
    const std::string_view name = element.name();
    const auto colon = name.find(':');
    return colon == std::string_view::npos ? std::string_view{} : name.substr(0, colon);
}

} // namespace

std::string namespaceOf(const pugi::xml_node& element) {
    const std::string_view prefix = prefixOf(element);
    const std::string declaration =
        prefix.empty() ? std::string("xmlns") : "xmlns:" + std::string(prefix);
    // The climb ends at the document node, which is not an element. The nearest declaration wins
    // even when its value is empty, so an inner empty xmlns hides an outer default.
    for (pugi::xml_node n = element; n.type() == pugi::node_element; n = n.parent()) {
        if (const auto attribute = n.attribute(declaration.c_str())) {
            return attribute.value();
        }
    }
    return {};
}

std::string_view localNameOf(const pugi::xml_node& element) {
    const std::string_view name = element.name();
    const auto colon = name.find(':');
    return colon == std::string_view::npos ? name : name.substr(colon + 1);
}

pugi::xml_node firstChildIn(const pugi::xml_node& parent, std::string_view ns,
                            std::string_view localName) {
    for (const auto& child : parent.children()) {
        // The local name is compared first because the namespace test climbs the ancestors and
        // builds strings.
        if (child.type() == pugi::node_element && localNameOf(child) == localName &&
            namespaceOf(child) == ns) {
            return child;
        }
    }
    return {};
}

std::optional<std::string> childTextIn(const pugi::xml_node& parent, std::string_view ns,
                                       std::string_view localName) {
    const auto child = firstChildIn(parent, ns, localName);
    if (!child) {
        return std::nullopt;
    }
    return std::string(child.text().get());
}

} // namespace runtime
