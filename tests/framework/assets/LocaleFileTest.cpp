/*
 * Feeds locale XML to the parser, from strings and from scratch files, and checks the entries,
 * notes and errors that come back. A single unusable entry costs only itself and a note; text that
 * is malformed, has the wrong root, is not UTF-8 or is too large refuses the whole file and leaves
 * no entries. GOOD is the shared sample, and tests that need a special fault bring their own short
 * text.
 */
#include "framework/assets/LocaleFile.h"

#include "tests/support/ScratchFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

namespace assets {
namespace {

using ::testkit::ScratchFolder;

// Mixes the forms the parser has to tell apart: seconds with and without spaces, CDATA with and
// without markup, html entries over several lines, and plain escaped text. The tests compare exact
// text, so changing whitespace here changes their expected values.
constexpr std::string_view GOOD = R"(<?xml version="1.0" encoding="utf-8"?>
<locale>
  <!-- seconds before the buttons bounce -->
  <snd id="home_vo_trigger_01">2.3</snd>
  <snd id="home_vo_trigger_02"> 2.7 </snd>
  <txt id="opt_home"><![CDATA[Startseite]]></txt>
  <txt id="done_menu_back"><![CDATA[<font size="58">Zurück</font>]]></txt>
  <txt id="help_page_01" type="html">
    <![CDATA[Hallo <font color="#CC0000">Mossa</font> &amp; Tibbet!<br/>
      Zweite Zeile]]>
  </txt>
  <txt id="splash_01" type="html"><![CDATA[Zeile eins
Zeile zwei]]></txt>
  <txt id="opt_sound_on">Ton &amp; ein</txt>
</locale>
)";

TEST(LocaleFile, ReadsTextsAndSecondsByIdInFileOrder) {
    const auto file = LocaleFile::parse(GOOD);
    ASSERT_TRUE(file.isOk()) << file.message();
    EXPECT_TRUE(file.notes().empty());
    // Two `snd` and five `txt` elements; the XML comment among them is neither an entry nor a
    // note.
    ASSERT_EQ(file.entries().size(), 7u);
    EXPECT_EQ(file.entries().front().id, "home_vo_trigger_01");
    EXPECT_EQ(file.entries().back().id, "opt_sound_on");

    const auto* home = file.find("opt_home");
    ASSERT_NE(home, nullptr);
    EXPECT_EQ(home->kind, LocaleEntry::Kind::Text);
    EXPECT_FALSE(home->isHtml);
    EXPECT_EQ(home->text, "Startseite");

    const auto* back = file.find("done_menu_back");
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->text, "<font size=\"58\">Zurück</font>");
    // Outside CDATA the XML escape is resolved, so "&amp;" arrives as "&".
    EXPECT_EQ(file.find("opt_sound_on")->text, "Ton & ein");

    EXPECT_EQ(file.find("home_vo_trigger_01")->kind, LocaleEntry::Kind::Seconds);
    EXPECT_EQ(file.seconds("home_vo_trigger_01"), 2.3);
    // The sample has " 2.7 ", so spaces around the number are allowed.
    EXPECT_EQ(file.seconds("home_vo_trigger_02"), 2.7);
    EXPECT_EQ(file.find("help_title"), nullptr);
    // An unknown id gives no value rather than 0, which a caller could take for a real time.
    EXPECT_EQ(file.seconds("help_title"), std::nullopt);
}

TEST(LocaleFile, KeepsHtmlEntriesMarkedAndTheirCdataAsWritten) {
    const auto file = LocaleFile::parse(GOOD);
    // The line breaks and spaces around the CDATA section do not reach the text, but the break and
    // the six spaces inside it do.
    const auto* page = file.find("help_page_01");
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(page->isHtml);
    // CDATA is not unescaped: "&amp;" stays for the HTML reader.
    EXPECT_EQ(page->text,
              "Hallo <font color=\"#CC0000\">Mossa</font> &amp; Tibbet!<br/>\n      Zweite Zeile");
    const auto* credits = file.find("splash_01");
    ASSERT_NE(credits, nullptr);
    EXPECT_TRUE(credits->isHtml);
    EXPECT_EQ(credits->text, "Zeile eins\nZeile zwei");
}

TEST(LocaleFile, WritesBackMarkupThatWasNotWrappedInCdata) {
    const auto file =
        LocaleFile::parse(R"(<locale><txt id="a" type="html">one<br/>two</txt></locale>)");
    ASSERT_TRUE(file.isOk());
    // Without CDATA the `<br/>` is a child element and not text, so the parser has to write it
    // back as markup between "one" and "two".
    EXPECT_EQ(file.find("a")->text, "one<br/>two");
}

TEST(LocaleFile, SkipsEntriesItCannotUseAndNotesEach) {
    const auto file = LocaleFile::parse(R"(<locale>
        <txt><![CDATA[no id]]></txt>
        <txt id=""><![CDATA[empty id]]></txt>
        <img id="logo"/>
        <txt id="opt_help"><![CDATA[Help]]></txt>
        <txt id="opt_help"><![CDATA[Second help]]></txt>
    </locale>)");
    ASSERT_TRUE(file.isOk());
    ASSERT_EQ(file.entries().size(), 1u);
    // With a repeated id the first entry wins.
    EXPECT_EQ(file.find("opt_help")->text, "Help");
    // One note each for the missing id, the empty id, the `img` element and the second "opt_help".
    EXPECT_EQ(file.notes().size(), 4u);
}

TEST(LocaleFile, BoundsItsNotesOnAFileFullOfJunk) {
    std::string xml = "<locale>";
    for (int i = 0; i < 1000; ++i) {
        xml += "<junk/>";
    }
    // The usable entry comes after the junk, so it is found only if parsing goes on once the notes
    // are full.
    xml += "<txt id=\"opt_home\">Home</txt></locale>";
    const auto file = LocaleFile::parse(xml);
    ASSERT_TRUE(file.isOk());
    EXPECT_EQ(file.find("opt_home")->text, "Home");
    // The extra note is the closing line that stands for all entries skipped beyond the limit.
    ASSERT_EQ(file.notes().size(), LocaleFile::MAX_NOTES + 1);
    EXPECT_EQ(file.notes().back(), "Skipped more entries");
}

TEST(LocaleFile, GivesNoSecondsForTextThatIsNotANumberOfSeconds) {
    const auto file = LocaleFile::parse(R"(<locale>
        <snd id="word">soon</snd><snd id="empty"></snd><snd id="negative">-1</snd>
        <snd id="tail">2.5s</snd><snd id="huge">1e999</snd><snd id="nan">nan</snd><snd id="whole">3</snd>
    </locale>)");
    ASSERT_TRUE(file.isOk());
    // Each id fails in its own way: no digits, no content, below zero, letters after a valid
    // number, a value too large for a double, and a word that common number parsers accept as a
    // floating-point value.
    for (const auto* id : {"word", "empty", "negative", "tail", "huge", "nan"}) {
        EXPECT_EQ(file.seconds(id), std::nullopt) << id;
    }
    EXPECT_EQ(file.seconds("whole"), 3.0);
}

TEST(LocaleFile, RefusesTextThatIsNotALocaleFile) {
    const struct {
        std::string_view xml;
        LocaleFileError error;
    } cases[] = {
        {"", LocaleFileError::Malformed},
        {"   ", LocaleFileError::Malformed},
        {"<locale><txt id=\"a\"><![CDATA[cut", LocaleFileError::Malformed},
        {"<locale><txt id=\"a\">x</snd></locale>", LocaleFileError::Malformed},
        {"<locale/><locale/>", LocaleFileError::Malformed},
        {"<strings><txt id=\"a\">x</txt></strings>", LocaleFileError::WrongRoot},
        {"<locale><txt id=\"a\">caf\xE9</txt></locale>", LocaleFileError::NotUtf8},
        {"<locale><txt id=\"a\">\xED\xA0\x80</txt></locale>", LocaleFileError::NotUtf8},
        {"<locale><txt id=\"a\">\xC0\xAF</txt></locale>", LocaleFileError::NotUtf8},
        {"<locale><txt id=\"a\">\xF0\x9F\x98</txt></locale>", LocaleFileError::NotUtf8},
    };
    // The last four cases break UTF-8 in different ways: a lead byte without its followers, an
    // encoded surrogate, an overlong form and a sequence cut short. The malformed ones include two
    // roots in a row and a closing tag that does not match.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.xml);
        const auto file = LocaleFile::parse(c.xml, "de/locale.xml");
        EXPECT_FALSE(file.isOk());
        EXPECT_EQ(file.error(), c.error);
        // The second argument to parse() is the name that messages give to the text.
        EXPECT_NE(file.message().find("de/locale.xml"), std::string::npos) << file.message();
        EXPECT_TRUE(file.entries().empty());
        // Lookups stay valid on a refused file and simply find nothing, even where the text did
        // hold an entry "a".
        EXPECT_EQ(file.find("a"), nullptr);
    }
}

TEST(LocaleFile, AcceptsAByteOrderMarkAndCharactersBeyondAscii) {
    const auto file =
        LocaleFile::parse("\xEF\xBB\xBF<locale><txt id=\"opt_home\"><![CDATA[\xED\x99\x88 "
                          "\xF0\x9F\x98\x80]]></txt></locale>");
    // The mark stands before the root element and must not count as stray text there.
    ASSERT_TRUE(file.isOk()) << file.message();
    EXPECT_EQ(file.find("opt_home")->text, "\xED\x99\x88 \xF0\x9F\x98\x80");
}

TEST(LocaleFile, ReadsAFileFromDisk) {
    const ScratchFolder folder;
    // The folder object stays in scope through the read, as the file lives in it.
    const auto file = LocaleFile::read(folder.write("locale.xml", GOOD));
    ASSERT_TRUE(file.isOk()) << file.message();
    EXPECT_EQ(file.find("opt_home")->text, "Startseite");
}

TEST(LocaleFile, ReportsAMissingFileAndAFolderInItsPlace) {
    const ScratchFolder folder;
    // The `zh-HK` folder was never created, so the path fails at its parent already.
    const auto missing = LocaleFile::read(folder.root() / "zh-HK" / "locale.xml");
    EXPECT_EQ(missing.error(), LocaleFileError::Missing);
    EXPECT_NE(missing.message().find("zh-HK"), std::string::npos);
    EXPECT_TRUE(missing.entries().empty());

    // The path exists but is a folder. Only the refusal is checked, not which error it gives.
    const auto folderInstead = LocaleFile::read(folder.root());
    EXPECT_FALSE(folderInstead.isOk());
    EXPECT_TRUE(folderInstead.entries().empty());
}

TEST(LocaleFile, RefusesAFileOverTheSizeLimitBeforeReadingIt) {
    const ScratchFolder folder;
    const auto path = folder.write("locale.xml", GOOD);
    // GOOD is longer than 64 bytes. The limit is an argument, so the test needs no huge file, and
    // parse() keeps to the same rule as read().
    const auto file = LocaleFile::read(path, 64);
    EXPECT_EQ(file.error(), LocaleFileError::TooLarge);
    EXPECT_EQ(LocaleFile::parse(GOOD, "text", 64).error(), LocaleFileError::TooLarge);
    // The same file passes under the default limit, which shows that the refusal above came from
    // the 64 alone.
    EXPECT_TRUE(LocaleFile::read(path).isOk());
}

} // namespace
} // namespace assets
