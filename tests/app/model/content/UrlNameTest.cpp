/*
 * Runs two string helpers through tables of input and expected output: one decodes percent
 * sequences in URL text, the other derives the id of an icon's selected form. SCOPED_TRACE names
 * the failing row, and the rows after it still run.
 */
#include "app/model/content/UrlName.h"
#include "app/model/content/IconId.h"

#include <gtest/gtest.h>

namespace app {
namespace {

// Decoding is a single pass, so "%2541" gives "%41" and not "A". The pair %uD83D%uDE00 joins into
// one character, while a lone or reversed half becomes U+FFFD.
TEST(UnescapeUrl, DecodesPercentSequencesAndLeavesBrokenOnesAsWritten) {
    const struct {
        const char* text;
        const char* decoded;
    } cases[] = {
        {"a%20b", "a b"},
        {"%41%6a", "Aj"},
        {"%C3%A9", "\u00E9"},
        {"%u00e9%u0041", "\u00E9A"},
        {"%u20AC", "\u20AC"},
        {"%uD83D%uDE00", "\U0001F600"},
        {"%uD83Dx", "\uFFFDx"},
        {"%uDE00%uD83D", "\uFFFD\uFFFD"},
        {"%2541", "%41"},
        {"100%", "100%"},
        {"%4", "%4"},
        {"%zz%", "%zz%"},
        {"%u12", "%u12"},
        {"%u12G4", "%u12G4"},
        {"", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(unescapeUrl(c.text), c.decoded);
    }
}

// The split counts characters, not bytes: é takes two bytes in UTF-8, yet four of them stay whole.
TEST(SelectedIconId, PutsSelectedBeforeTheLastFourCharacters) {
    const struct {
        const char* id;
        const char* selected;
    } cases[] = {
        {"interactive_icon_mossa0002", "interactive_icon_mossa_selected0002"},
        {"stickers_icon_common0012", "stickers_icon_common_selected0012"},
        {"a0001", "a_selected0001"},
        {"0001", "_selected0001"},
        {"ab", "_selectedab"},
        {"", "_selected"},
        {"x\u00E9\u00E9\u00E9\u00E9", "x_selected\u00E9\u00E9\u00E9\u00E9"},
        {"\u00E9\u00E9\u00E9\u00E9", "_selected\u00E9\u00E9\u00E9\u00E9"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        EXPECT_EQ(selectedIconId(c.id), c.selected);
    }
}

} // namespace
} // namespace app
