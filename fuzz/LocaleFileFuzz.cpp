// A locale file from outside: it is read or refused with a reason, every entry it keeps is found
// by its id, and every text, in each reading the views use, gives markup that Pango accepts.

#include "framework/assets/LocaleFile.h"
#include "framework/assets/TextAssets.h"
#include "fuzz/MarkupCheck.h"
#include "platform/text/HtmlMarkup.h"

#include <cmath>
#include <set>

namespace {

void checkReadings(const assets::TextAssets& texts, const assets::LocaleEntry& entry) {
    FUZZ_CHECK(texts.hasText(entry.id));
    FUZZ_CHECK(texts.raw(entry.id) == entry.text);
    fuzz::checkMarkup(text::escapeMarkup(texts.text(entry.id)));
    fuzz::checkMarkup(text::htmlToMarkup(texts.html(entry.id), 24.0).markup);
    fuzz::checkMarkup(text::htmlToMarkup(texts.easyHtml(entry.id), 24.0).markup);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    assets::LocaleFile file = assets::LocaleFile::parse(fuzz::textOf(data, size));
    if (!file.isOk()) {
        FUZZ_CHECK(file.entries().empty() && !file.message().empty());
        return 0;
    }
    FUZZ_CHECK(file.message().empty());
    FUZZ_CHECK(file.notes().size() <= assets::LocaleFile::MAX_NOTES + 1);

    std::set<std::string, std::less<>> ids;
    for (const assets::LocaleEntry& entry : file.entries()) {
        FUZZ_CHECK(!entry.id.empty() && ids.insert(entry.id).second);
        const assets::LocaleEntry* found = file.find(entry.id);
        FUZZ_CHECK(found == &entry);
        if (const auto seconds = file.seconds(entry.id)) {
            FUZZ_CHECK(std::isfinite(*seconds) && *seconds >= 0.0);
        }
    }

    assets::TextAssets texts;
    texts.addLocale("fuzz", file);
    for (const assets::LocaleEntry& entry : file.entries()) {
        checkReadings(texts, entry);
    }
    return 0;
}
