/*
 * Builds a locale file as one string, but only after the whole source has been checked. render
 * gathers the parser's errors and those of the check against LocId's lists, and returns without
 * any XML if there are some. Otherwise it walks LocId::all() and writes each entry as seconds or
 * as text, relying on what the check has proved.
 */
#include "tools/datagen/LocaleXml.h"

#include "app/model/ids/LocId.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <span>

namespace datagen {

namespace {

using app::LocId;

constexpr std::array HTML_IDS{LocId::HELP_PAGE_01, LocId::HELP_PAGE_02, LocId::HELP_PAGE_03,
                              LocId::HELP_PAGE_04, LocId::SPLASH_01};

// A heading is printed just before the entry named by firstId, so if LocId::all() changes its
// order, firstId must still name the first entry of its group. The text goes into an XML comment
// as it is, so it must not hold "--".
struct Heading {
    std::string_view firstId;
    std::string_view comment;
};

// A comment before each group of entries, for whoever opens the file.
constexpr std::array HEADINGS{
    Heading{LocId::HOME_VO_TRIGGER_01,
            "When the home screen's character buttons bounce: seconds after its intro starts"},
    Heading{LocId::OPT_PAINT_MOSSA, "Labels that offer to paint with each character"},
    Heading{LocId::OPT_HELP, "The settings rows"},
    Heading{LocId::DONE_PIC_SAVED,
            "The done screen: the saved message and the side menu's buttons"},
    Heading{LocId::DEFAULT_IMAGE_NAME, "The name a saved picture is given"},
    Heading{LocId::HELP_TITLE, "The help screen: its title and its four pages"},
    Heading{LocId::SPLASH_01, "The credits on the splash screen, one line each"},
};

constexpr std::string_view CDATA_END = "]]>";

bool contains(std::span<const std::string_view> ids, std::string_view id) {
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

std::string_view headingOf(std::string_view id) {
    const auto found = std::find_if(HEADINGS.begin(), HEADINGS.end(),
                                    [id](const Heading& h) { return h.firstId == id; });
    return found == HEADINGS.end() ? std::string_view() : found->comment;
}

// The text goes in without escaping, since isPlainSeconds lets through only digits and dots.
std::string seconds(std::string_view id, std::string_view text) {
    return "\t<snd id=\"" + std::string(id) + "\">" + std::string(text) + "</snd>\n";
}

// A text of one line stays on the tag's line. With several, "a\n\nb" becomes "\t\ta", an empty
// line and "\t\tb" between the markers. The added tabs and newlines lie inside the CDATA section,
// so they are part of the data a reader gets.
std::string cdata(std::string_view text) {
    if (text.find('\n') == std::string_view::npos) {
        return "<![CDATA[" + std::string(text) + "]]>";
    }
    std::string out = "<![CDATA[\n";
    while (!text.empty()) {
        const auto end = text.find('\n');
        const std::string_view line = text.substr(0, end);
        out += (line.empty() ? "" : "\t\t") + std::string(line) + "\n";
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    }
    return out + "\t]]>";
}

std::string textEntry(std::string_view id, std::string_view text) {
    const std::string type = LocaleXml::isHtml(id) ? " type=\"html\"" : "";
    return "\t<txt id=\"" + std::string(id) + "\"" + type + ">" + cdata(text) + "</txt>\n";
}

// Checks both ways: first that each required id is present and usable, then that the source holds
// no id outside the list. The first pass reports at most one problem for an id and follows the
// order of LocId::all(), not that of the lines.
std::vector<std::string> problemsOf(const LocaleSource& source) {
    std::vector<std::string> problems;
    const std::span<const std::string_view> ids = LocId::all();
    for (const std::string_view id : ids) {
        const LocaleSource::Entry* entry = source.findOrNull(id);
        if (entry == nullptr) {
            problems.push_back("[" + std::string(id) + "] is missing");
        } else if (contains(LocId::soundEntries(), id) && !LocaleXml::isPlainSeconds(entry->text)) {
            problems.push_back("line " + std::to_string(entry->line) + ": [" + entry->id +
                               "] is not a number of seconds: " + entry->text);
        } else if (entry->text.find(CDATA_END) != std::string::npos) {
            problems.push_back("line " + std::to_string(entry->line) + ": [" + entry->id +
                               "] holds \"]]>\"");
        }
    }
    for (const LocaleSource::Entry& entry : source.entries()) {
        if (!contains(ids, entry.id)) {
            problems.push_back("line " + std::to_string(entry.line) + ": [" + entry.id +
                               "] is no locale entry");
        }
    }
    return problems;
}

} // namespace

bool LocaleXml::isHtml(std::string_view id) {
    return contains(HTML_IDS, id);
}

// The character test comes first because from_chars would also take a minus sign, an exponent or
// "inf". It lets "1.2.3" through, but there the conversion stops after "1.2", and the comparison
// of end refuses it. A value too large for a double fails through ec.
bool LocaleXml::isPlainSeconds(std::string_view text) {
    const bool isDecimal = !text.empty() &&
                           text.find_first_not_of("0123456789.") == std::string_view::npos &&
                           text.front() != '.' && text.back() != '.';
    if (!isDecimal) {
        return false;
    }
    double value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    return ec == std::errc() && end == text.data() + text.size() && std::isfinite(value);
}

LocaleXml::Result LocaleXml::render(std::string_view locale, const LocaleSource& source) {
    Result result;
    // One mistake can show up twice: the parser reports a broken header, and problemsOf then
    // reports its id as missing.
    result.errors = source.errors();
    const std::vector<std::string> problems = problemsOf(source);
    result.errors.insert(result.errors.end(), problems.begin(), problems.end());
    if (!result.errors.empty()) {
        return result;
    }
    std::string& xml = result.xml;
    xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
    xml += "<!-- The texts and timings of the locale " + std::string(locale) +
           ". Made by the data generator from its hand-written texts: edit those. -->\n";
    xml += "<locale>\n";
    for (const std::string_view id : LocId::all()) {
        const std::string_view heading = headingOf(id);
        if (!heading.empty()) {
            xml += "\t<!-- " + std::string(heading) + " -->\n";
        }
        // problemsOf found every id of LocId::all() present, or render would have returned above,
        // so the pointer is not null.
        const std::string& text = source.findOrNull(id)->text;
        xml += contains(LocId::soundEntries(), id) ? seconds(id, text) : textEntry(id, text);
    }
    xml += "</locale>\n";
    return result;
}

} // namespace datagen
