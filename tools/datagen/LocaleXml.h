#pragma once
// Turns one locale's hand-written texts (LocaleSource) into the text of its locale file, which
// the app's asset service reads with assets::LocaleFile. writeLocaleFiles calls it once a
// locale. The entries come out in the order of LocId::all(), whatever the order of the source:
// the two `snd` entries with their seconds as plain data, then the `txt` entries, each in one
// CDATA section, the help pages and the credits marked type="html". Texts of several lines
// stand on indented lines of their own. Comments say what each group of entries is for.
//
// The source must hold every entry once and nothing else; a number of seconds must be a plain
// decimal ("2.3"), and no text may hold the "]]>" that would end its CDATA section. Anything
// else is an error, and no text is made.

#include "tools/datagen/LocaleSource.h"

#include <string>
#include <string_view>
#include <vector>

namespace datagen {

class LocaleXml {
public:
    LocaleXml() = delete;

    struct Result {
        std::string xml;                 // empty when there are errors
        std::vector<std::string> errors; // one line each, naming the entry
    };

    static Result render(std::string_view locale, const LocaleSource& source);
    // Whether the entry is marked as HTML: the help pages and the credits.
    static bool isHtml(std::string_view id);
    // Whether the text is a number of seconds as a locale file holds it.
    static bool isPlainSeconds(std::string_view text);
};

} // namespace datagen
