/*
 * Checks the conversion of a small, loosely written subset of HTML into Pango markup, along with
 * the status returned beside it. Fixed cases compare exact output, and further tests cover
 * malformed source, broken UTF-8, oversized text and deep nesting. Conversion results are also
 * handed to Pango's own parser in several tests, since text that Pango refuses could not be laid
 * out. The last test relies on that parser alone, feeding random mixtures for which no exact
 * output is written down.
 */
#include "platform/text/HtmlMarkup.h"

#include <gtest/gtest.h>
#include <pango/pango.h>

#include <random>
#include <string>
#include <vector>

namespace text {
namespace {

// Whether Pango takes the markup, as the engine will hand it over.
bool pangoAccepts(const std::string& markup) {
    GError* error = nullptr;
    // The output arguments are null because only the verdict counts, and the 0 turns off
    // accelerator markers. The length is passed explicitly, so parsing does not depend on a
    // terminating zero.
    const bool ok = pango_parse_markup(markup.c_str(), int(markup.size()), 0, nullptr, nullptr,
                                       nullptr, &error);
    // Does nothing when parsing succeeded and error is still null, so both outcomes can share this
    // path.
    g_clear_error(&error);
    return ok;
}

struct Conversion {
    const char* html;
    // The size that a signed font size starts from outside any other sized font: -12 with a base
    // of 122 gives 110. Inside a sized font the enclosing size is used instead, so +4 within size
    // 20 gives 24 although the base is 80.
    double baseSize;
    // Sizes are written in 1024ths of a point, so 58 becomes 59392. They are held between 1 and
    // 1000 points: 99999 comes out as 1024000, and 12 - 500 as 1024.
    const char* markup;
};

TEST(HtmlMarkup, ConvertsTheSubsetOfTheTexts) {
    // Some cases fix choices that are easy to break. When bold closes before an italic opened
    // inside it, the italic is closed first and opened again after it, because Pango needs strict
    // nesting. Closers without an opener vanish, and tags left open are closed at the end. Of a
    // repeated size the first counts even if unusable, so big followed by 20 leaves plain text. In
    // the One/Two case the blank line keeps its size 20: its newline sits in a span of 20480.
    const Conversion cases[] = {
        {"Home", 12, "Home"},
        {"Line one<br/>Line two", 12, "Line one\nLine two"},
        {"a<br>b<BR />c</br>d", 12, "a\nb\nc\nd"},
        {"\n    Press DONE when\n    you have finished   \n", 12,
         "Press DONE when you have finished"},
        {"Hello <br/>   world", 12, "Hello\nworld"},
        {"Pick a <font color=\"#CC0000\">tool</font> now", 12,
         "Pick a <span foreground=\"#cc0000\">tool</span> now"},
        {"<b>bold</b> and <i>slanted</i> and <u>under</u>", 12,
         "<b>bold</b> and <i>slanted</i> and <u>under</u>"},
        {"<font size=\"58\">Zurück</font>", 80, "<span size=\"59392\">Zurück</span>"},
        {"<font size='60'>Guardar</font>", 80, "<span size=\"61440\">Guardar</span>"},
        {"<font size=\"-12\">Image sauvegardée</font>", 122,
         "<span size=\"112640\">Image sauvegardée</span>"},
        {"<font size=\"20\">a<font size=\"+4\">b</font></font>", 80,
         "<span size=\"20480\">a<span size=\"24576\">b</span></span>"},
        {"<FONT COLOR=\"#c00\" SIZE=\"10.5\">x</FONT>", 12,
         "<span foreground=\"#cc0000\" size=\"10752\">x</span>"},
        {"<font size=\"99999\">huge</font><font size=\"-500\">tiny</font>", 12,
         "<span size=\"1024000\">huge</span><span size=\"1024\">tiny</span>"},
        {"<font face=\"calibri_Bold\">T</font>", 12,
         "<span font_family=\"Carlito,Noto Sans CJK TC\">T</span>"},
        {"Tom &amp; Jerry &lt;3 &quot;q&quot; &apos;a&apos; &#233;&#xE9;&nbsp;!", 12,
         "Tom &amp; Jerry &lt;3 &quot;q&quot; 'a' éé\u00A0!"},
        {"A & B &bogus; C &#xD800;", 12, "A &amp; B &amp;bogus; C \uFFFD"},
        {"a < b > c", 12, "a &lt; b &gt; c"},
        {"One<br/><font size=\"20\"> </font><br/>Two", 12,
         "One\n<span size=\"20480\"></span><span size=\"20480\">\n</span>Two"},
        {"Big<br/><font size=\"20\"><br/></font>x", 12, "Big\n<span size=\"20480\">\n</span>x"},
        {"<p align=\"center\"><span class=\"x\">Hi</span> <img src=\"a.png\"/>there</p>", 12,
         "Hi there"},
        {"<p>One</p>\n<p>Two</p>", 12, "One\nTwo"},
        {"a<!-- a <b> note -->b<?pi?>c<!DOCTYPE x>d", 12, "abcd"},
        {"<b>x<i>y</b>z</i>", 12, "<b>x<i>y</i></b><i>z</i>"},
        {"a</b>c</font>", 12, "ac"},
        {"<b>never closed", 12, "<b>never closed</b>"},
        {"<font color=\"red\" size=\"big\" face=\"\">plain</font>", 12, "plain"},
        {"<font size=58>bare</font><br / >end", 80, "<span size=\"59392\">bare</span>\nend"},
        {"tab\there\x01", 12, "tab here"},
        {"<font size=1 size=1>a</font>", 12, "<span size=\"1024\">a</span>"},
        {"<font color=\"#CC0000\" COLOR=\"#00CC00\" face=mossa face=calibri_Bold size=2>b</font>",
         12,
         "<span foreground=\"#cc0000\" font_family=\"Comic Neue,Carlito,Noto Sans CJK TC\" "
         "size=\"2048\">b</span>"},
        {"<font size=\"big\" size=\"20\">c</font>", 12, "c"},
    };
    for (const Conversion& c : cases) {
        SCOPED_TRACE(c.html);
        const MarkupResult r = htmlToMarkup(c.html, c.baseSize);
        EXPECT_EQ(r.markup, c.markup);
        // The message is evaluated only if the check fails, so error() is not called on an ok
        // status.
        EXPECT_TRUE(r.status.isOk()) << r.status.error().message();
        // Also guards the table itself: an expected string that Pango refuses fails here even when
        // the conversion matches it.
        EXPECT_TRUE(pangoAccepts(r.markup));
    }
}

TEST(HtmlMarkup, ShowsMalformedHtmlAsPlainTextWithAnError) {
    // Tags cut off before their closing bracket, a quote left open, an unclosed comment, a closer
    // with no name, and a quoted string where an attribute name belongs.
    const char* cases[] = {
        "Hello <font color=\"#CC0000\"", "<font color=\"#CC0000>Hi</font>",
        "a <!-- never closed <b>b</b>",  "x </> y",
        "<font \"x\">y</font>",          "<b",
    };
    for (const char* html : cases) {
        SCOPED_TRACE(html);
        const MarkupResult r = htmlToMarkup(html, 12);
        // Must stop the test on failure, because the next check reads error().
        ASSERT_FALSE(r.status.isOk());
        EXPECT_NE(r.status.error().message().find("malformed"), std::string::npos)
            << r.status.error().message();
        // The whole source is escaped, including tags before the fault that were well formed; no
        // half-converted markup is kept.
        EXPECT_EQ(r.markup, escapeMarkup(html));
        EXPECT_TRUE(pangoAccepts(r.markup));
    }
}

TEST(HtmlMarkup, MendsInvalidUtf8AndSaysSo) {
    // C3 opens a two-byte sequence but is followed by the bracket of the closing tag, and FF never
    // occurs in UTF-8. Each bad byte becomes one replacement character and the bracket still
    // starts its tag. Unlike malformed HTML, the tags are converted even though an error is
    // reported.
    const MarkupResult r = htmlToMarkup("<b>Caf\xC3</b>\xFF", 12);
    EXPECT_EQ(r.markup, "<b>Caf\uFFFD</b>\uFFFD");
    ASSERT_FALSE(r.status.isOk());
    EXPECT_NE(r.status.error().message().find("UTF-8"), std::string::npos);
    EXPECT_EQ(escapeMarkup("a\xC3<b>"), "a\uFFFD&lt;b&gt;");
}

TEST(HtmlMarkup, CutsAHugeSource) {
    // One-byte letters that need no escaping, so the cut cannot fall inside a character and the
    // output size equals the limit exactly.
    const std::string huge(MAX_TEXT_BYTES + 100, 'x');
    const MarkupResult r = htmlToMarkup(huge, 12);
    EXPECT_EQ(r.markup.size(), MAX_TEXT_BYTES);
    ASSERT_FALSE(r.status.isOk());
    EXPECT_NE(r.status.error().message().find("cut"), std::string::npos);
}

TEST(HtmlMarkup, KeepsNestingWithinItsLimit) {
    std::string deep;
    // Must stay at or above MAX_TAG_DEPTH: with a limit beyond 3000 the expected string would have
    // more tags than the source opens.
    for (int i = 0; i < 3000; ++i) {
        deep += "<b>";
    }
    deep += "x";
    const MarkupResult r = htmlToMarkup(deep, 12);
    EXPECT_TRUE(r.status.isOk());
    std::string expected;
    for (int i = 0; i < MAX_TAG_DEPTH; ++i) {
        expected += "<b>";
    }
    expected += "x";
    // Tags beyond the limit are dropped without an error, so only the kept ones need closing.
    for (int i = 0; i < MAX_TAG_DEPTH; ++i) {
        expected += "</b>";
    }
    EXPECT_EQ(r.markup, expected);
}

// Soups of fragments of the subset, broken and whole, in random order (seed 20261226): whatever
// comes in, what goes out is markup Pango takes.
TEST(HtmlMarkup, AlwaysWritesMarkupPangoTakes) {
    const std::vector<std::string> fragments = {"<b>",
                                                "</b>",
                                                "<i>",
                                                "</i>",
                                                "<u>",
                                                "</u>",
                                                "<br/>",
                                                "<br",
                                                "<p>",
                                                "</p>",
                                                "<font color=\"#CC0000\">",
                                                "<font size='-12'>",
                                                "<font size=+4 face=mossa>",
                                                "</font>",
                                                "<font",
                                                "\"",
                                                "'",
                                                "=",
                                                "&amp;",
                                                "&#x41;",
                                                "&#99999999;",
                                                "&",
                                                ";",
                                                "<",
                                                ">",
                                                "/",
                                                "<!--",
                                                "-->",
                                                " ",
                                                "\n",
                                                "text",
                                                "Привет",
                                                "說明",
                                                "\xC3",
                                                "\x01",
                                                "<span>",
                                                "</x>",
                                                "<a href=\"b\">"};
    // The fixed seed repeats the same inputs on each run with one standard library. Another
    // library's distributions may pick differently, so a failure is best reproduced from the
    // traced html.
    std::mt19937 random(20261226);
    // Both bounds are inclusive, hence the - 1.
    std::uniform_int_distribution<std::size_t> pick(0, fragments.size() - 1);
    // A length of 0 is allowed, so empty source is tried too.
    std::uniform_int_distribution<int> length(0, 30);
    for (int round = 0; round < 2000; ++round) {
        std::string html;
        for (int n = length(random); n > 0; --n) {
            html += fragments[pick(random)];
        }
        SCOPED_TRACE(html);
        // With a base of 40, nested -12 fonts go through 28, 16 and 4, and a fourth falls below
        // the smallest size, so the lower bound can be reached here as well.
        const MarkupResult r = htmlToMarkup(html, 40);
        // The status is left unchecked, since many of these mixtures are malformed and rightly
        // report an error.
        ASSERT_TRUE(pangoAccepts(r.markup)) << r.markup;
    }
}

} // namespace
} // namespace text
