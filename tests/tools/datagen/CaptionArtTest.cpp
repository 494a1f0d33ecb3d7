/*
 * Checks the animated name captions from the text of the names file to the drawn pixels. The names
 * are parsed into a table by locale, cut into letters, given a pose for each frame, and drawn over
 * a bubble. The first tests take the parsing, cutting and posing steps alone with tables of cases;
 * the later ones render real frames at half size and measure where the letters' colour appears.
 * Problems with input are gathered as lines of text while the rest stays usable, and the tests
 * compare those lines exactly or look for the path in them.
 */
#include "tools/datagen/CaptionArt.h"
#include "tools/datagen/CaptionNames.h"
#include "tools/datagen/TextureArt.h"
#include "tools/datagen/TextureTable.h"

#include "platform/native/BitmapData.h"
#include "tests/support/ScratchFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace datagen {
namespace {

namespace fs = std::filesystem;

const fs::path NAMES_FILE = fs::path(MT_TEST_DATA_DIR) / ".." / ".." / "data-src" / "captions.txt";

TEST(CaptionNames, ReadsOneLocaleARowAndNamesEachBadRow) {
    // Notes and blank lines count as rows, so en-GB is row 3 and fr row 5. The good rows also
    // cover a Windows line ending and spaces around a name, both of which must be dropped; the
    // last row has no line end and must still be read.
    const CaptionNames names =
        CaptionNames::parse("# a note\n"
                            "\n"
                            "en-GB\tMossa\tTibbet\r\n"
                            "ru\t Мосса \tТиббет\n"
                            "fr\tMossa\n"
                            "en-GB\tMossa\tTibbet\n"
                            "de\tMo\xff\tTibbet\n"
                            "it\t" +
                            std::string(CaptionNames::MAX_NAME_BYTES + 1, 'M') +
                            "\tTibbet\n"
                            "nl\tMossa\tTibbet\textra");
    // Asserted before the pointer is followed below; a null there would crash the whole test
    // program.
    ASSERT_NE(names.nameOrNull("en-GB", "tibbet"), nullptr);
    EXPECT_EQ(*names.nameOrNull("en-GB", "tibbet"), "Tibbet");
    ASSERT_NE(names.nameOrNull("ru", "mossa"), nullptr);
    EXPECT_EQ(*names.nameOrNull("ru", "mossa"), "Мосса");
    // A locale with a good row still gives null for a character the file has no column for.
    EXPECT_EQ(names.nameOrNull("ru", "lunket"), nullptr);
    // A bad row is refused as a whole: fr has a sound first name, yet gives none.
    for (const char* unusable : {"fr", "de", "it", "nl"}) {
        EXPECT_EQ(names.nameOrNull(unusable, "mossa"), nullptr) << unusable;
    }
    // One error for each bad row, in file order. The repeated en-GB row is reported, but the
    // locale keeps its names, as checked above. The long name is one byte over MAX_NAME_BYTES, the
    // shortest that must be refused.
    const std::vector<std::string> expected{
        "row 5: not a locale and two names split by tabs",
        "row 6: a second row for en-GB",
        "row 7: bytes that are not UTF-8",
        "row 8: a name longer than 64 bytes",
        "row 9: not a locale and two names split by tabs",
    };
    EXPECT_EQ(names.errors(), expected);
}

TEST(CaptionNames, GivesOneErrorForAFileThatCannotBeRead) {
    // A new folder of its own, so the file named below is sure not to exist.
    const ::testkit::ScratchFolder scratch;
    const CaptionNames names = CaptionNames::read(scratch.root() / "missing.txt");
    ASSERT_EQ(names.errors().size(), 1U);
    EXPECT_NE(names.errors().front().find("missing.txt"), std::string::npos);
    EXPECT_TRUE(names.isEmpty());
}

// A letter here is what a reader sees as one, not a byte or a code point: a combining accent stays
// with its base, and a leading jamo stays with its vowel. Text that is not valid UTF-8 gives no
// letters at all, not the good part before the bad byte.
TEST(CaptionArt, CutsNamesIntoGraphemeClusters) {
    struct Case {
        const char* text;
        std::vector<std::string> letters;
    };
    const std::vector<Case> cases{
        {"Mossa", {"M", "o", "s", "s", "a"}},
        {"Тиббет", {"Т", "и", "б", "б", "е", "т"}},
        {"莫莎", {"莫", "莎"}},
        {"모사", {"모", "사"}},
        {"Mo\xcc\x81ssa", {"M", "o\xcc\x81", "s", "s", "a"}}, // o with a combining acute
        {"\xe1\x84\x86\xe1\x85\xa9\xe1\x84\x89\xe1\x85\xa1",
         {"\xe1\x84\x86\xe1\x85\xa9", "\xe1\x84\x89\xe1\x85\xa1"}}, // 모사 in jamo
        {"Mo\xff", {}},
        {"", {}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CaptionArt::lettersOf(c.text), c.letters) << c.text;
    }
}

TEST(CaptionArt, PopsTheLettersInThenBouncesAndSettlesOnTheLastFrame) {
    struct Case {
        const char* what;
        int frameCount;
        int letterCount;
        std::vector<std::size_t> shown; // letters shown in each frame
    };
    // The last two frames are kept for the bounce and the rest pose, so the letters arrive over
    // frameCount - 2 frames. The counts match (frame + 1) * letters / (frameCount - 2), rounded up
    // and capped at the letter count. For 5 letters in 4 frames the first frame gives 5 / 2 = 2.5,
    // so 3, and the second all 5. A single frame shows the whole name at once.
    const std::vector<Case> cases{
        {"a letter a frame", 7, 5, {1, 2, 3, 4, 5, 5, 5}},
        {"the longer clip", 8, 6, {1, 2, 3, 4, 5, 6, 6, 6}},
        {"two letters spread out", 7, 2, {1, 1, 2, 2, 2, 2, 2}},
        {"more letters than frames", 4, 5, {3, 5, 5, 5}},
        {"one frame", 1, 3, {3}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Starts at zero so that the letters of the first frame count as new.
        std::size_t before = 0;
        for (int frame = 0; frame < c.frameCount; ++frame) {
            const CaptionPose pose = CaptionArt::poseAt(frame, c.frameCount, c.letterCount);
            ASSERT_EQ(pose.letters.size(), c.shown[std::size_t(frame)]) << "frame " << frame;
            const bool isLast = frame == c.frameCount - 1;
            // A clip of one or two frames has no bounce, as there is no frame to spare for it.
            const bool isBounce = !isLast && frame == c.frameCount - 2 && c.frameCount > 2;
            // The pop is expected only when the count has grown. With two letters in seven frames
            // that is frames 0 and 2; frame 1 still shows one letter and is not checked.
            if (!isLast && !isBounce && pose.letters.size() > before) {
                EXPECT_GT(pose.letters.back().scale, 1)
                    << "the newest letter pops, frame " << frame;
            }
            // Compares two truths, so it fails both when the bounce is missing and when the word
            // is enlarged in some other frame.
            EXPECT_EQ(pose.wordScale > 1, isBounce) << "frame " << frame;
            if (isLast) {
                // A default LetterPose is a letter at rest.
                EXPECT_TRUE(std::all_of(pose.letters.begin(), pose.letters.end(),
                                        [](const LetterPose& p) { return p == LetterPose{}; }));
                EXPECT_EQ(pose.wordLift, 0);
            }
            before = pose.letters.size();
        }
    }
}

// The caption frames drawn as the atlas writer draws them, at half size.
class CaptionFrames : public ::testing::Test {
protected:
    static constexpr double SCALE = 0.5;

    static std::shared_ptr<native::BitmapData> render(const CaptionArt& art,
                                                      const TextureSpec& spec) {
        // Starts fully transparent, so any pixel that is not 0 afterwards was drawn.
        auto bitmap =
            native::BitmapData::create(int(spec.width * SCALE), int(spec.height * SCALE), true, 0);
        cairo_t* cr = cairo_create(bitmap->surface());
        // Lets both drawing calls keep working in full-size units.
        cairo_scale(cr, SCALE, SCALE);
        drawTexture(cr, spec);
        // Has to follow drawTexture, or the bubble would be painted over the letters.
        art.drawName(cr, spec);
        cairo_destroy(cr);
        // Cairo may hold back drawing until the surface is flushed, and the pixels are read
        // directly afterwards.
        cairo_surface_flush(bitmap->surface());
        return bitmap;
    }

    // Where the letters' own colour shows: pink for the lead character, blue for the other.
    struct Ink {
        int pixels = 0;
        int left = 0;
        int right = -1;
        // Means something only when `pixels` is above 0. For a bitmap W wide without ink, inkOf
        // leaves left at W and right at -1, which gives -W.
        int width() const { return right - left + 1; }
    };
    static Ink inkOf(const native::BitmapData& bitmap, bool isMossa) {
        Ink ink;
        ink.left = bitmap.width();
        for (int y = 0; y < bitmap.height(); ++y) {
            for (int x = 0; x < bitmap.width(); ++x) {
                const std::uint32_t p = bitmap.getPixel32(x, y);
                if ((p >> 24) < 0xC0) {
                    continue; // the faint rim of the bubble, whose unpremultiplied colour means
                              // little
                }
                const int r = int((p >> 16) & 0xFF);
                const int g = int((p >> 8) & 0xFF);
                const int b = int(p & 0xFF);
                // Tests the lean of the colour, not an exact value, so softened letter edges still
                // count. White, grey and black give 0 either way; a pink of 255, 120, 180 gives
                // 135 by the first test and -75 by the second.
                if (isMossa ? r - g > 60 : b - r > 60) {
                    ++ink.pixels;
                    ink.left = std::min(ink.left, x);
                    ink.right = std::max(ink.right, x);
                }
            }
        }
        return ink;
    }
};

TEST_F(CaptionFrames, EndOnTheWholeNameInTheCharactersColourInEveryLocale) {
    const CaptionArt art = CaptionArt::load(MT_TEXT_FONTS_DIR, NAMES_FILE);
    EXPECT_TRUE(art.errors().empty()) << art.errors().front();
    for (const std::string& locale : atlasLocales()) {
        const std::vector<TextureSpec> specs = localeTextures(locale);
        for (const char* clip : {"home_mossa_intro_txt", "home_tibbet_intro_txt"}) {
            SCOPED_TRACE(locale + " " + clip);
            // Points into `specs`, which must stay unchanged while these are used. The frames keep
            // the table's order, so front is taken as the first frame and back as the last.
            std::vector<const TextureSpec*> frames;
            for (const TextureSpec& spec : specs) {
                if (spec.name.starts_with(clip)) {
                    frames.push_back(&spec);
                }
            }
            // With one frame, first and last would be the same picture and the width comparison at
            // the end could not hold.
            ASSERT_GE(frames.size(), 2U);
            const bool isMossa = std::string(clip).find("mossa") != std::string::npos;
            const auto first = render(art, *frames.front());
            const auto last = render(art, *frames.back());
            const Ink firstInk = inkOf(*first, isMossa);
            const Ink lastInk = inkOf(*last, isMossa);
            // The whole name stands in the middle of the bubble, across a good part of it.
            EXPECT_GT(lastInk.pixels, last->width() * last->height() / 30);
            EXPECT_GT(lastInk.width(), last->width() / 4);
            EXPECT_LT(lastInk.left, last->width() / 2);
            EXPECT_GT(lastInk.right, last->width() / 2);
            // The first frame shows only the first letter.
            EXPECT_GT(firstInk.pixels, 0);
            // One letter must be narrower than the whole name, which shows that the name really
            // builds up.
            EXPECT_LT(firstInk.width(), lastInk.width());
        }
    }
}

TEST_F(CaptionFrames, WithoutTheFontsFolderSayWhyOnceAndDrawTheBubbleAlone) {
    const ::testkit::ScratchFolder scratch;
    const fs::path missing = scratch.root() / "no-fonts";
    // The names file is the real one, so the missing folder is the only cause of an error.
    const CaptionArt art = CaptionArt::load(missing, NAMES_FILE);
    ASSERT_EQ(art.errors().size(), 1U);
    EXPECT_NE(art.errors().front().find(missing.string()), std::string::npos)
        << art.errors().front();
    const std::vector<TextureSpec> specs = localeTextures("en-GB");
    const auto last = std::find_if(specs.begin(), specs.end(), [](const TextureSpec& s) {
        return s.name == "home_mossa_intro_txt0007";
    });
    // find_if gives end() when nothing matches, and that must not be dereferenced.
    ASSERT_NE(last, specs.end());
    const auto frame = render(art, *last);
    // This frame would show the name at rest if there were fonts, so zero ink means that no letter
    // was drawn.
    EXPECT_EQ(inkOf(*frame, true).pixels, 0);
    EXPECT_NE(frame->getPixel32(frame->width() / 2, frame->height() / 2), 0U)
        << "the bubble is drawn";
}

TEST(CaptionArt, NamesTheLocalesItHasNoNamesForInOneLine) {
    // Built without the first part, which adds no error of its own: the single line expected below
    // is about names alone.
    const CaptionArt art(std::nullopt,
                         CaptionNames::parse("en-GB\tMossa\tTibbet\nfr\tMossa\tTibbet\n"));
    // en-GB and fr have rows and so are absent. The text is compared exactly, so the order of the
    // locales matters, and a new locale without a row here would have to be added.
    const std::vector<std::string> expected{
        "no caption names for es, es-MX, de, it, nl, pl, pt, ru, zh-CHT, zh-TW, ko-KR"};
    EXPECT_EQ(art.errors(), expected);
}

} // namespace
} // namespace datagen
