/*
 * Lays out plain text or HTML in a given format and optional box, then checks the layout's fonts,
 * lines, size and status, and in many cases the pixels it draws. Most tests use one const engine
 * shared by the whole test program, because loading the fonts is slow; the tests about creation
 * and lifetime build their own. Ink positions and sizes are compared with margins, while colours,
 * resolved families and texts are compared exactly. Bad input is expected to give a usable layout,
 * with an error in its status where the text itself was rejected or shortened.
 */
#include "platform/text/TextEngine.h"

#include "platform/text/HtmlMarkup.h"

#include "TextTestSupport.h"
#include "tests/support/ScratchFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

namespace text {
namespace {

using testkit::engine;
using testkit::inkOf;

// The colour is 0xRRGGBB without alpha, so black is plain 0 here but 0xFF000000 when read back
// from a drawn bitmap. The size is a double, which lets a test pass NaN.
TextFormat format(const char* family, double size = 40, uint32_t color = 0x000000,
                  Align align = Align::Left) {
    TextFormat f;
    f.family = family;
    f.size = size;
    f.color = color;
    f.align = align;
    return f;
}

// Pixels are ARGB, so the shift leaves alpha alone: 0xFFCC0000 gives 255.
uint32_t alphaAt(const native::BitmapData& b, int x, int y) {
    return b.getPixel32(x, y) >> 24;
}

TEST(TextEngine, RefusesAFolderWithoutFonts) {
    const ::testkit::ScratchFolder scratch;
    const std::filesystem::path folder = scratch.makeFolder("text-engine-no-fonts");
    // The file has a font's extension but plain text inside, so the folder is neither empty nor
    // usable. Creation must therefore depend on fonts that really load, not on file names.
    scratch.write("text-engine-no-fonts/readme.ttf", "not a font");

    // An absent folder and a folder without fonts must be told apart. Only a fragment of each
    // message is matched, so the rest of the wording may change.
    const TextEngineResult missing = TextEngine::create(folder / "absent");
    ASSERT_FALSE(missing.isOk());
    EXPECT_NE(missing.error().message().find("not found"), std::string::npos)
        << missing.error().message();
    const TextEngineResult empty = TextEngine::create(folder);
    ASSERT_FALSE(empty.isOk());
    EXPECT_NE(empty.error().message().find("no fonts"), std::string::npos)
        << empty.error().message();
}

TEST(TextEngine, SeesOnlyTheFontsOfItsFolder) {
    // Pango also lists its generic names, which resolve to these same fonts.
    const std::set<std::string> generic = {"Monospace", "Sans", "Serif", "System-ui"};
    std::set<std::string> seen;
    for (const std::string& family : engine().families()) {
        if (generic.count(family) == 0) {
            EXPECT_TRUE(family == "Comic Neue" || family == "Carlito" ||
                        family.starts_with("Noto Sans CJK") ||
                        family.starts_with("Noto Sans Mono CJK"))
                << family;
            seen.insert(family);
        }
    }
    // The loop above would also pass on an empty list, so the families the other tests rely on are
    // required here by name.
    EXPECT_TRUE(seen.count("Comic Neue") && seen.count("Carlito") &&
                seen.count("Noto Sans CJK TC"));
}

// One request and its outcome: `family` is the name asked for, which may be an alias or unknown,
// and `resolved` is the single real family that all of `text` must end up in.
struct Sample {
    const char* family;
    const char* text;
    const char* resolved;
};

TEST(TextEngine, DrawsEachScriptInTheFontOfItsFamily) {
    const Sample samples[] = {
        {"mossa", "Hello", "Comic Neue"},
        {"mossa", "Привет", "Carlito"}, // Comic Neue has no Cyrillic
        {"mossa", "홈", "Noto Sans CJK TC"},
        {"calibri_Bold", "Help", "Carlito"},
        {"calibri_Bold", "Помощь", "Carlito"},
        {"notoSansCJKtcRegular", "도움말", "Noto Sans CJK TC"},
        {"notoSansCJKtcRegular", "說明", "Noto Sans CJK TC"},
        {"notoSansCJKtcRegular", "Help", "Noto Sans CJK TC"},
        {"Carlito", "Real name", "Carlito"},
        {"no such family", "Fallback", "Comic Neue"},
    };
    for (const Sample& s : samples) {
        SCOPED_TRACE(std::string(s.family) + ": " + s.text);
        const TextLayout layout = engine().layoutText(s.text, format(s.family));
        const std::vector<std::string> families = layout.fontFamilies();
        // Without this stop, an empty list would skip the loop below and pass unnoticed.
        ASSERT_FALSE(families.empty());
        for (const std::string& f : families) {
            EXPECT_EQ(f, s.resolved);
        }
        const platform::Expected<TextBitmap> drawn = layout.toBitmap();
        ASSERT_TRUE(drawn.isOk());
        const native::IntRect ink = inkOf(*drawn->bitmap);
        // The limits must hold for a single glyph too, as the one-character Korean sample shows.
        // At size 40 they catch a blank or tiny drawing without fixing exact metrics.
        EXPECT_GT(ink.width, 20);
        EXPECT_GT(ink.height, 15);
    }
}

TEST(TextEngine, MixedScriptsFallBackRunByRun) {
    const TextLayout layout = engine().layoutText("Home 홈 Главная", format("mossa"));
    const std::vector<std::string> families = layout.fontFamilies();
    // A set drops order and repeats, so the test does not depend on how many runs the text is
    // split into, only on which fonts take part.
    const std::set<std::string> distinct(families.begin(), families.end());
    EXPECT_EQ(distinct, (std::set<std::string>{"Comic Neue", "Noto Sans CJK TC", "Carlito"}));
}

TEST(TextEngine, HonoursAFontFaceInTheHtml) {
    // The face attribute goes through the same alias lookup as a format's family, so calibri_Bold
    // becomes Carlito. Text outside the tag keeps the format's font, and the families are expected
    // in text order.
    const TextLayout layout =
        engine().layoutHtml("Home <font face=\"calibri_Bold\">Help</font>", format("mossa"));
    EXPECT_EQ(layout.fontFamilies(), (std::vector<std::string>{"Comic Neue", "Carlito"}));
}

TEST(TextEngine, WrapsAtTheBoxWidth) {
    const char* sentence =
        "Pick a tool from the drawer and paint with brushes, stickers and the magic wand";
    const TextLayout unwrapped = engine().layoutText(sentence, format("mossa"));
    EXPECT_EQ(unwrapped.lineCount(), 1);
    // Each narrower box must give strictly more lines than the one before. Starting from 1, that
    // means at least 2 lines at 900, 3 at 500 and 4 at 250.
    int previousLines = 1;
    for (const double width : {900.0, 500.0, 250.0}) {
        SCOPED_TRACE(width);
        const TextLayout wrapped = engine().layoutText(sentence, format("mossa"), {width, true});
        EXPECT_GT(wrapped.lineCount(), previousLines);
        EXPECT_LE(wrapped.bounds().right(), width);
        // Wrapping adds no extra space between lines: three lines are three times the height of
        // one, within a pixel for rounding.
        EXPECT_NEAR(wrapped.height(), unwrapped.height() * wrapped.lineCount(), 1.0);
        previousLines = wrapped.lineCount();
    }
    // No blanks to break at: CJK breaks between characters, a long word inside itself.
    EXPECT_GT(
        engine()
            .layoutText("請按完成查看你的圖畫展覽", format("notoSansCJKtcRegular"), {200, true})
            .lineCount(),
        1);
    const TextLayout word =
        engine().layoutText("Supercalifragilistic", format("mossa"), {120, true});
    EXPECT_GT(word.lineCount(), 1);
    EXPECT_LE(word.bounds().right(), 120);
}

TEST(TextEngine, AlignsLinesInTheBox) {
    constexpr double BOX = 400;
    for (const bool wrap : {false, true}) {
        SCOPED_TRACE(wrap ? "wrapped" : "not wrapped");
        // Draws the same word with one alignment and returns its ink in box coordinates. The
        // reported width must equal the box even without wrapping, since alignment is measured
        // against it.
        auto inkFor = [&](Align align) {
            const TextLayout layout =
                engine().layoutText("Hi", format("mossa", 40, 0, align), {BOX, wrap});
            EXPECT_EQ(layout.width(), BOX);
            const platform::Expected<TextBitmap> drawn = layout.toBitmap();
            native::IntRect ink = inkOf(*drawn->bitmap);
            // The bitmap need not begin at the box's left edge. Its offset says where it does
            // begin, and without adding it the ink positions could not be compared with BOX.
            ink.x += int(drawn->offset.x);
            return ink;
        };
        const native::IntRect left = inkFor(Align::Left), center = inkFor(Align::Center),
                              right = inkFor(Align::Right);
        EXPECT_LT(left.x, 10);
        EXPECT_NEAR(center.x + center.width / 2.0, BOX / 2, 4);
        EXPECT_GT(right.right(), BOX - 10);
        EXPECT_LE(right.right(), BOX + 1);
        // Alignment may only move the ink, so its width must be the same in all three cases.
        EXPECT_EQ(left.width, center.width);
        EXPECT_EQ(left.width, right.width);
    }
}

TEST(TextEngine, AlignsEachLineOfAnUnwrappedBlock) {
    // The box gives only a width and leaves wrapping at its default; the two lines come from the
    // newline in the text.
    const TextLayout layout =
        engine().layoutText("A\nwider line", format("mossa", 40, 0, Align::Right), {500});
    const platform::Expected<TextBitmap> drawn = layout.toBitmap();
    const native::BitmapData& b = *drawn->bitmap;
    // Both lines have the same font size, so half the layout's height serves as the band of bitmap
    // rows for one line.
    const int lineHeight = int(layout.height() / 2);
    const native::IntRect first = testkit::inkIn(b, {0, 0, b.width(), lineHeight});
    const native::IntRect second = testkit::inkIn(b, {0, lineHeight, b.width(), lineHeight});
    // The short first line ends at the box's right edge too, not under the long line's middle.
    EXPECT_LT(first.width * 3, second.width);
    EXPECT_NEAR(first.right(), second.right(), 3);
    // The previous check compares two positions in the same bitmap, but this one compares with the
    // 500 px box and so needs the offset.
    EXPECT_GT(first.right() + drawn->offset.x, 480);
}

TEST(TextEngine, ShowsHtmlColoursSizesAndBreaks) {
    // A signed size is relative to the format's: +40 on a base of 30 gives 70. The break tag
    // becomes a newline in the layout's text.
    const TextLayout layout = engine().layoutHtml(
        "Black <font color=\"#CC0000\">red</font><br/><font size=\"+40\">Big</font>",
        format("mossa", 30, 0x000000));
    EXPECT_TRUE(layout.status().isOk()) << layout.status().error().message();
    EXPECT_EQ(layout.lineCount(), 2);
    EXPECT_EQ(layout.text(), "Black red\nBig");
    // Partly covered edge pixels are not counted, so exactly the two text colours remain.
    const std::set<uint32_t> colours = testkit::opaqueColours(*layout.toBitmap()->bitmap);
    EXPECT_EQ(colours, (std::set<uint32_t>{0xFF000000u, 0xFFCC0000u}));
    // The second line is set at 70 px, so it is taller than the first at 30.
    EXPECT_GT(layout.height(),
              2.0 * engine().layoutText("Black", format("mossa", 30)).height() + 20);
}

TEST(TextEngine, SetsASpacerLineInItsFontSize) {
    // Height of one line at size 60, the unit for the sum below. A spacer at size 20 adds a third
    // of it, giving 2 1/3 lines; if the spacer took the format's size the total would be 3 lines,
    // far outside the tolerance of a tenth.
    const double line = engine().layoutHtml("One", format("mossa", 60)).height();
    const TextLayout spaced =
        engine().layoutHtml("One<br/><font size=\"20\"> </font><br/>Two", format("mossa", 60));
    EXPECT_EQ(spaced.lineCount(), 3);
    EXPECT_NEAR(spaced.height(), 2 * line + line / 3, line / 10);
}

TEST(TextEngine, ShowsMalformedHtmlAsItsSourceWithAnError) {
    // The font tag is never closed. The error is reported in the status, yet the layout still
    // holds the whole source and can be drawn.
    const char* html = "Hello <font color=\"#CC0000\"";
    const TextLayout layout = engine().layoutHtml(html, format("mossa"));
    EXPECT_FALSE(layout.status().isOk());
    EXPECT_EQ(layout.text(), html);
    EXPECT_FALSE(inkOf(*layout.toBitmap()->bitmap).isEmpty());
}

TEST(TextEngine, SynthesisesStylesTheFontsLack) {
    // Only upright faces are embedded: italic is slanted, CJK bold emboldened.
    auto inkArea = [](const TextLayout& l) {
        const platform::Expected<TextBitmap> drawn = l.toBitmap();
        uint64_t sum = 0;
        for (int y = 0; y < drawn->bitmap->height(); ++y) {
            for (int x = 0; x < drawn->bitmap->width(); ++x) {
                sum += alphaAt(*drawn->bitmap, x, y);
            }
        }
        return std::pair(inkOf(*drawn->bitmap), sum);
    };
    const auto upright = inkArea(engine().layoutHtml("IIII", format("mossa")));
    const auto slanted = inkArea(engine().layoutHtml("<i>IIII</i>", format("mossa")));
    EXPECT_GT(slanted.first.width, upright.first.width + 3);
    const auto regular = inkArea(engine().layoutHtml("說明", format("notoSansCJKtcRegular")));
    const auto bold = inkArea(engine().layoutHtml("<b>說明</b>", format("notoSansCJKtcRegular")));
    // At least a tenth more coverage is required. Multiplying before dividing keeps the integer
    // arithmetic from losing the fraction.
    EXPECT_GT(bold.second, regular.second * 11 / 10);
}

TEST(TextEngine, DrawsThroughAColourTransform) {
    const TextLayout layout =
        engine().layoutHtml("A<font color=\"#CC0000\">B</font>", format("mossa", 40, 0x000000));
    auto colours = [&](const native::ColorTransform& ct) {
        // The bitmap is 4 px larger than the layout and the text is drawn at (2, 2), which leaves
        // a margin around it.
        auto b =
            native::BitmapData::create(int(layout.width()) + 4, int(layout.height()) + 4, true, 0);
        const uint64_t before = b->version();
        layout.drawInto(*b, {2, 2}, ct);
        // Drawing must raise the bitmap's version and report a changed area. This is checked for
        // every transform used below, including the one with zero alpha, which leaves nothing
        // visible.
        EXPECT_GT(b->version(), before);
        EXPECT_FALSE(b->changedSince(before).isEmpty());
        uint32_t maxAlpha = 0;
        for (int y = 0; y < b->height(); ++y) {
            for (int x = 0; x < b->width(); ++x) {
                maxAlpha = std::max(maxAlpha, alphaAt(*b, x, y));
            }
        }
        return std::pair(testkit::opaqueColours(*b), maxAlpha);
    };
    const auto tinted = colours(native::ColorTransform::tint(0x00FF00));
    EXPECT_EQ(tinted.first, (std::set<uint32_t>{0xFF00FF00u}));
    // Red is multiplied away and blue is raised by 255, so 0xCC0000 and 0x000000 both become
    // 0x0000FF.
    native::ColorTransform redToBlue;
    redToBlue.redMultiplier = 0;
    redToBlue.blueOffset = 255;
    EXPECT_EQ(colours(redToBlue).first, (std::set<uint32_t>{0xFF0000FFu})); // black and red both
    const auto faded = colours(native::ColorTransform::alpha(0.5));
    // Half of 255 is 127.5. The maximum is used because glyph edges have lower alpha than the
    // inside.
    EXPECT_NEAR(double(faded.second), 128, 2);
    EXPECT_EQ(colours(native::ColorTransform::alpha(0)).second, 0u);
}

TEST(TextEngine, MakesABitmapForEmptyAndCutsHugeTexts) {
    const platform::Expected<TextBitmap> empty =
        engine().layoutText("", format("mossa")).toBitmap();
    ASSERT_TRUE(empty.isOk());
    EXPECT_GE(empty->bitmap->width(), 1);
    EXPECT_TRUE(inkOf(*empty->bitmap).isEmpty());

    // The letter takes one byte, so a text of twice the limit must be cut to exactly
    // MAX_TEXT_BYTES. The status reports the cut although the layout remains usable.
    const std::string huge(MAX_TEXT_BYTES * 2, 'w');
    const TextLayout cut = engine().layoutText(huge, format("mossa", 12), {2000, true});
    ASSERT_FALSE(cut.status().isOk());
    EXPECT_NE(cut.status().error().message().find("cut"), std::string::npos);
    EXPECT_EQ(cut.text().size(), MAX_TEXT_BYTES);
}

TEST(TextEngine, KeepsBadFormatNumbersInRange) {
    TextFormat f = format("mossa", std::nan(""));
    const TextLayout nanSize = engine().layoutText("x", f);
    EXPECT_GT(nanSize.height(), 0);
    f.size = 1e9;
    // A line may be taller than its font size, so the bound is twice the largest size rather than
    // the size itself.
    EXPECT_LT(engine().layoutText("x", f).height(), 2 * MAX_FONT_SIZE);
    EXPECT_EQ(engine().layoutText("x", format("mossa"), {std::nan(""), true}).lineCount(), 1);
    const TextLayout vast =
        engine().layoutText("x", format("mossa", 12, 0, Align::Right), {1e300, true});
    // The box and the bitmap have separate limits: a width of 1e300 is reduced to MAX_BOX_SIDE,
    // and the drawing is then limited to the bitmap's own MAX_SIDE.
    EXPECT_EQ(vast.width(), MAX_BOX_SIDE);
    const platform::Expected<TextBitmap> drawn = vast.toBitmap();
    ASSERT_TRUE(drawn->bitmap);
    EXPECT_EQ(drawn->bitmap->width(), native::BitmapData::MAX_SIDE);
}

TEST(TextEngine, CopiesShareTheFontsAndLayoutsOutliveTheEngine) {
    // Declared outside the block so that the layout survives it. The creation result and the
    // engine copy are both destroyed at the closing brace, so drawing afterwards works only if the
    // layout itself keeps what it needs of the fonts.
    std::optional<TextLayout> kept;
    {
        const TextEngineResult made = TextEngine::create(MT_TEXT_FONTS_DIR);
        ASSERT_TRUE(made.isOk());
        const TextEngine copy = made.value();
        kept = copy.layoutText("Still here", format("mossa"));
    }
    EXPECT_FALSE(inkOf(*kept->toBitmap()->bitmap).isEmpty());
}

} // namespace
} // namespace text
