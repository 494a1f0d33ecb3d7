#pragma once
// The check shared by the targets whose output is laid out by Pango: the markup must be valid
// UTF-8 and Pango's own markup parser must accept it, since a refused markup shows nothing.

#include "fuzz/FuzzCheck.h"

#include <glib.h>
#include <pango/pango.h>

#include <string_view>

namespace fuzz {

inline bool isValidUtf8(std::string_view text) {
    return g_utf8_validate(text.data(), gssize(text.size()), nullptr) != 0;
}

inline bool pangoAccepts(std::string_view markup) {
    GError* error = nullptr;
    const gboolean isParsed =
        pango_parse_markup(markup.data(), int(markup.size()), 0, nullptr, nullptr, nullptr, &error);
    if (error != nullptr) {
        std::fprintf(stderr, "Pango refuses the markup: %s\n", error->message);
        g_error_free(error);
    }
    return isParsed != 0;
}

inline void checkMarkup(std::string_view markup) {
    FUZZ_CHECK(isValidUtf8(markup));
    FUZZ_CHECK(pangoAccepts(markup));
}

} // namespace fuzz
