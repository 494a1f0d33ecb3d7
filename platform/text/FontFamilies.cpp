#include "platform/text/FontFamilies.h"

namespace text {

std::string familyList(std::string_view family) {
    for (const FamilyAlias& alias : FAMILY_ALIASES) {
        if (alias.name == family) {
            return std::string(alias.families);
        }
    }
    if (family.empty()) {
        return std::string(DEFAULT_FAMILIES);
    }
    // A comma would start another family, so a name never brings its own list.
    std::string name;
    for (const char c : family) {
        if (c != ',') {
            name += c;
        }
    }
    return name + "," + std::string(DEFAULT_FAMILIES);
}

} // namespace text
