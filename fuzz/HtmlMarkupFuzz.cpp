// The HTML subset of the app's texts, read as Pango markup: whatever the text, the markup is
// valid UTF-8 that Pango accepts, and plain text escaped as markup reads back letter for letter.

#include "fuzz/MarkupCheck.h"
#include "platform/text/HtmlMarkup.h"

#include <string>

namespace {

// Pango's text of a markup.
std::string pangoText(std::string_view markup) {
    char* text = nullptr;
    if (!pango_parse_markup(markup.data(), int(markup.size()), 0, nullptr, &text, nullptr,
                            nullptr)) {
        return {};
    }
    std::string out(text);
    g_free(text);
    return out;
}

// Without the control characters, which escaping may drop.
std::string withoutControls(std::string_view text) {
    std::string out;
    for (const gchar* p = text.data(); p < text.data() + text.size(); p = g_utf8_next_char(p)) {
        const gunichar c = g_utf8_get_char(p);
        if (!g_unichar_iscntrl(c)) {
            out.append(p, std::size_t(g_utf8_next_char(p) - p));
        }
    }
    return out;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input = fuzz::textOf(data, size);

    const text::MarkupResult result = text::htmlToMarkup(input, 24.0);
    fuzz::checkMarkup(result.markup);
    if (result.status.isOk()) {
        FUZZ_CHECK(fuzz::isValidUtf8(input) && input.size() <= text::MAX_TEXT_BYTES);
    }

    bool isValid = false;
    const std::string valid = text::validUtf8(input, &isValid);
    FUZZ_CHECK(fuzz::isValidUtf8(valid));
    FUZZ_CHECK(isValid == fuzz::isValidUtf8(input));
    FUZZ_CHECK(!isValid || valid == input);

    const std::string escaped = text::escapeMarkup(input);
    fuzz::checkMarkup(escaped);
    FUZZ_CHECK(withoutControls(pangoText(escaped)) == withoutControls(valid));
    return 0;
}
