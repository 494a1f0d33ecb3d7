/*
 * Loads locale entries from short strings and compares the readings TextAssets offers of them,
 * from the raw text to plain text without markup. It also checks that a missing id logs and that
 * releasing a group removes its texts.
 */
#include "framework/assets/TextAssets.h"

#include "tests/framework/LogCapture.h"

#include <gtest/gtest.h>

namespace assets {
namespace {

TextAssets textsOf(const std::string& entries) {
    TextAssets texts;
    texts.addLocale("LOCALE", LocaleFile::parse("<locale>" + entries + "</locale>"));
    return texts;
}

TEST(TextAssets, EachReadingShapesTheSameEntryItsOwnWay) {
    const TextAssets texts = textsOf(
        "<txt id=\"label\"><![CDATA[ <font size='58'>Zur&#252;ck &amp; vor</font> ]]></txt>"
        "<txt id=\"page\" type=\"html\"><![CDATA[\n    First line.<br/>\n    <font "
        "color=\"#CC0000\">Second</font>\n  ]]></txt>"
        "<txt id=\"credits\" type=\"html\"><![CDATA[\n  Made by us\n\n  Drawn by them\n]]></txt>"
        "<snd id=\"home_vo_trigger_01\">2.3</snd>");
    // The literal is split because the "c" of "ck" is a hex digit and would otherwise join the
    // \xBC escape.
    EXPECT_EQ(texts.text("label"), "Zur\xC3\xBC"
                                   "ck & vor");
    // text() turns `<br/>` into a line break and drops the indentation after it; html() below
    // trims only the ends.
    EXPECT_EQ(texts.text("page"), "First line.\nSecond");
    EXPECT_EQ(texts.html("label"), "<font size='58'>Zur&#252;ck &amp; vor</font>");
    EXPECT_EQ(texts.html("page"), "First line.<br/>\n    <font color=\"#CC0000\">Second</font>");
    // Each line break becomes a `<br/>`, so the blank line gives two in a row.
    EXPECT_EQ(texts.easyHtml("credits"), "Made by us<br/><br/>Drawn by them");
    EXPECT_EQ(texts.raw("home_vo_trigger_01"), "2.3");
}

TEST(TextAssets, AMissingTextIsEmptyWithOneCriticalLine) {
    // Must exist before the lookup whose line it is to catch.
    framework::testkit::LogCapture logs;
    const TextAssets texts = textsOf("<txt id=\"opt_home\"><![CDATA[Home]]></txt>");
    EXPECT_EQ(texts.text("opt_help"), "");
    EXPECT_EQ(logs.count("CRITICAL"), 1);
    EXPECT_TRUE(logs.contains("opt_help"));
}

TEST(TextAssets, UnloadingAGroupTakesItsTextsAway) {
    framework::testkit::LogCapture logs;
    TextAssets texts = textsOf("<txt id=\"opt_home\"><![CDATA[Home]]></txt>");
    texts.releaseGroup("LOCALE");
    EXPECT_FALSE(texts.hasText("opt_home"));
}

} // namespace
} // namespace assets
