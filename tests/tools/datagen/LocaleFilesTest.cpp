/*
 * Checks the path from the plain text sources to the locale files and back through the reader the
 * app uses. writeLocaleFiles is run on the real sources into scratch folders, and
 * assets::LocaleFile then reads the results. For faulty input, completeSource builds a valid
 * source and replaced spoils one spot of it, so an error can be traced to that change. The spoiled
 * text goes straight through LocaleSource::parse and LocaleXml::render, or into a copied source
 * folder. Errors come back as lists of strings, and an empty list means success.
 */
#include "tools/datagen/LocaleFiles.h"

#include "app/model/ids/LocId.h"
#include "framework/assets/LocaleFile.h"
#include "platform/text/HtmlMarkup.h"
#include "tests/support/ScratchFolder.h"
#include "tools/datagen/LocaleSource.h"
#include "tools/datagen/LocaleXml.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace datagen {
namespace {

using app::LocId;
using ::testkit::ScratchFolder;

const std::filesystem::path SOURCES =
    std::filesystem::path(MT_TEST_DATA_DIR) / ".." / ".." / "data-src";

// The seconds expected for the two HOME_VO_TRIGGER entries, in that order.
struct Timing {
    std::string_view locale;
    double first;
    double second;
};

// When each character's button bounces, per locale.
constexpr Timing TIMINGS[] = {
    {"en-GB", 3, 4},  {"de", 2, 3},     {"es", 3, 4},    {"es-MX", 4, 3}, {"fr", 4, 3},
    {"it", 2.3, 2.7}, {"ko-KR", 3, 4},  {"nl", 3, 4},    {"pl", 3, 4},    {"pt", 2, 2.5},
    {"ru", 2, 3},     {"zh-CHT", 3, 4}, {"zh-TW", 3, 4},
};

// Sound entries hold a number of seconds, the other entries a text; completeSource and the check
// of the entry kinds both depend on this split.
bool isSoundEntry(std::string_view id) {
    const auto ids = LocId::soundEntries();
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

// A source holding every entry with a harmless text, for the cases to spoil with `replaced`.
std::string completeSource() {
    std::string source;
    for (const std::string_view id : LocId::all()) {
        source += "[" + std::string(id) + "]\n" + (isSoundEntry(id) ? "3" : "Text") + "\n";
    }
    return source;
}

// Changes only the first match. If nothing matches, a failure is recorded and the text returned as
// it was, so a case cannot pass unnoticed with an unspoiled source.
std::string replaced(std::string text, std::string_view from, std::string_view to) {
    const auto at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    return at == std::string::npos ? text : text.replace(at, from.size(), to);
}

bool mentions(const std::vector<std::string>& errors, std::string_view part) {
    return std::any_of(errors.begin(), errors.end(),
                       [part](const std::string& e) { return e.find(part) != std::string::npos; });
}

// Gives a test its own copy of the sources, which it may damage without touching the real ones.
void copySources(const std::filesystem::path& to) {
    std::filesystem::create_directories(to / "locale");
    std::filesystem::copy(SOURCES / "locale", to / "locale",
                          std::filesystem::copy_options::recursive);
}

TEST(LocaleFiles, WritesEveryLocaleAsAFileTheAppReadsEntryForEntry) {
    const ScratchFolder scratch;
    ASSERT_EQ(writeLocaleFiles(OutputFolder(scratch.root()), SOURCES), std::vector<std::string>());

    std::set<std::string> written;
    for (const auto& folder : std::filesystem::directory_iterator(scratch.root() / "data/loc")) {
        written.insert(folder.path().filename().string());
    }
    // Compares sets in both directions: a folder too many fails as well as one missing.
    EXPECT_EQ(written, std::set<std::string>(localesWithFiles().begin(), localesWithFiles().end()));
    EXPECT_EQ(written.count("zh-HK"), 0U);

    for (const Timing& timing : TIMINGS) {
        SCOPED_TRACE(timing.locale);
        const auto file = assets::LocaleFile::read(scratch.root() / localeFileOf(timing.locale));
        ASSERT_TRUE(file.isOk()) << file.message();
        EXPECT_TRUE(file.notes().empty());
        std::vector<std::string_view> ids;
        for (const assets::LocaleEntry& entry : file.entries()) {
            SCOPED_TRACE(entry.id);
            // The ids are collected in file order for the comparison after the loop.
            ids.push_back(entry.id);
            EXPECT_NE(entry.text.find_first_not_of(" \t\n"), std::string::npos);
            EXPECT_EQ(entry.kind, isSoundEntry(entry.id) ? assets::LocaleEntry::Kind::Seconds
                                                         : assets::LocaleEntry::Kind::Text);
            EXPECT_EQ(entry.isHtml, LocaleXml::isHtml(entry.id));
            const text::MarkupResult markup = text::htmlToMarkup(entry.text, 40);
            EXPECT_TRUE(markup.status.isOk()) << markup.status.error().message();
        }
        // With both ends given, the lengths must match too, so a missing, added, repeated or moved
        // entry fails.
        EXPECT_TRUE(std::equal(ids.begin(), ids.end(), LocId::all().begin(), LocId::all().end()));
        // An exact comparison of doubles: 2.3 in the file has to be read as the same value as the
        // literal 2.3.
        EXPECT_EQ(file.seconds(LocId::HOME_VO_TRIGGER_01), timing.first);
        EXPECT_EQ(file.seconds(LocId::HOME_VO_TRIGGER_02), timing.second);
    }
}

TEST(LocaleFiles, KeepsTheLabelsAndTheLinesOfAnHtmlTextAsWritten) {
    const ScratchFolder scratch;
    ASSERT_EQ(writeLocaleFiles(OutputFolder(scratch.root()), SOURCES), std::vector<std::string>());
    const auto german = assets::LocaleFile::read(scratch.root() / localeFileOf("de"));
    // find returns a null pointer for an absent entry, so this has to stop the test before the
    // next line follows the pointer.
    ASSERT_NE(german.find(LocId::DONE_MENU_BACK), nullptr);
    EXPECT_EQ(german.find(LocId::DONE_MENU_BACK)->text, "<font size=\"58\">Zurück</font>");
    const auto mexican = assets::LocaleFile::read(scratch.root() / localeFileOf("es-MX"));
    ASSERT_NE(mexican.find(LocId::DONE_MENU_SAVE), nullptr);
    EXPECT_EQ(mexican.find(LocId::DONE_MENU_SAVE)->text, "<font size='60'>Guardar</font>");

    // A round trip through render and parse shows the layout of a text with several lines: blanks
    // around each line are dropped and two tabs put before it, the empty line between them stays,
    // and the empty ones at the end go.
    const auto parsed = assets::LocaleFile::parse(
        LocaleXml::render(
            "xx", LocaleSource::parse(replaced(completeSource(), "[splash_01]\nText",
                                               "[splash_01]\n  First line\n\n\tSecond line  \n\n")))
            .xml);
    ASSERT_NE(parsed.find(LocId::SPLASH_01), nullptr);
    EXPECT_EQ(parsed.find(LocId::SPLASH_01)->text, "\n\t\tFirst line\n\n\t\tSecond line\n\t");
}

TEST(LocaleFiles, WritesTheSameBytesEveryTime) {
    // Two separate folders, so a file that contained its own output path would differ as well.
    const ScratchFolder first;
    const ScratchFolder second;
    ASSERT_EQ(writeLocaleFiles(OutputFolder(first.root()), SOURCES), std::vector<std::string>());
    ASSERT_EQ(writeLocaleFiles(OutputFolder(second.root()), SOURCES), std::vector<std::string>());
    for (const std::string_view locale : localesWithFiles()) {
        SCOPED_TRACE(locale);
        const auto bytes = ScratchFolder::bytesOf(first.root() / localeFileOf(locale));
        // Two empty files would also be equal, so the content is checked first.
        EXPECT_FALSE(bytes.empty());
        EXPECT_EQ(bytes, ScratchFolder::bytesOf(second.root() / localeFileOf(locale)));
    }
}

TEST(LocaleFiles, ReportsALocaleWithoutTextsAndStillWritesTheOthers) {
    const ScratchFolder scratch;
    copySources(scratch.root() / "src");
    std::filesystem::remove(scratch.root() / "src/locale/fr.txt");
    // The stream is a temporary: it is closed at the end of this statement, so the file is
    // complete before writeLocaleFiles reads it.
    std::ofstream(scratch.root() / "src/locale/it.txt")
        << replaced(completeSource(), "[opt_home]", "[opt_homme]");

    const auto errors =
        writeLocaleFiles(OutputFolder(scratch.root() / "app"), scratch.root() / "src");
    EXPECT_TRUE(mentions(errors, "fr.txt"));
    EXPECT_TRUE(mentions(errors, "it.txt: line 11: [opt_homme] is no locale entry"));
    EXPECT_FALSE(mentions(errors, "de.txt"));
    // A locale with an error gets no file at all, not a partial one, while the sound German one is
    // still written.
    EXPECT_FALSE(std::filesystem::exists(scratch.root() / "app" / localeFileOf("fr")));
    EXPECT_FALSE(std::filesystem::exists(scratch.root() / "app" / localeFileOf("it")));
    EXPECT_TRUE(assets::LocaleFile::read(scratch.root() / "app" / localeFileOf("de")).isOk());
}

TEST(LocaleFiles, RefusesASourceThatCannotMakeAGoodFile) {
    struct Case {
        // The name is shown when a case fails; the error is only a part of the expected message,
        // as mentions looks for it inside each one.
        std::string_view what;
        std::string source;
        std::string_view error;
    };
    const std::string complete = completeSource();
    // A header with capitals and a space is not taken as one, so that case is reported as the
    // missing [opt_home]. In the last case the literal is split after \xFC, because the c of "ck"
    // is a hex digit and would be read into the escape.
    const Case cases[] = {
        {"text before the first entry", "stray\n" + complete, "line 1: text before the first [id]"},
        {"a broken header", replaced(complete, "[opt_home]", "[Opt Home]"),
         "[opt_home] is missing"},
        {"an entry given twice", complete + "[opt_home]\nAgain\n", "[opt_home] is given twice"},
        {"an empty text", replaced(complete, "[opt_help]\nText", "[opt_help]\n  \n"),
         "[opt_help] has no text"},
        {"an unknown entry", complete + "[opt_extra]\nMore\n", "[opt_extra] is no locale entry"},
        {"a missing entry", replaced(complete, "[help_title]\nText\n", ""),
         "[help_title] is missing"},
        {"a comma in the seconds",
         replaced(complete, "[home_vo_trigger_01]\n3", "[home_vo_trigger_01]\n2,3"),
         "is not a number of seconds"},
        {"negative seconds",
         replaced(complete, "[home_vo_trigger_01]\n3", "[home_vo_trigger_01]\n-1"),
         "is not a number of seconds"},
        {"endless seconds",
         replaced(complete, "[home_vo_trigger_02]\n3", "[home_vo_trigger_02]\ninf"),
         "is not a number of seconds"},
        {"the end of a CDATA section", replaced(complete, "[opt_home]\nText", "[opt_home]\na]]>b"),
         "holds \"]]>\""},
        {"bytes that are not UTF-8",
         replaced(complete, "[opt_home]\nText",
                  "[opt_home]\nZur\xFC"
                  "ck"),
         "not valid UTF-8"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const LocaleXml::Result result = LocaleXml::render("xx", LocaleSource::parse(c.source));
        // One error is enough to leave the XML empty, so no caller can write half a result.
        EXPECT_EQ(result.xml, "");
        EXPECT_TRUE(mentions(result.errors, c.error))
            << (result.errors.empty() ? "no error" : result.errors.front());
    }
    // The counter-check: the unspoiled source gives no errors, so those above come from the
    // changes made to it.
    EXPECT_TRUE(LocaleXml::render("xx", LocaleSource::parse(complete)).errors.empty());
}

} // namespace
} // namespace datagen
