/*
 * Runs the art generator into a scratch folder once and checks the files it wrote by decoding them
 * again. Each picture is looked up under three multiplier folders, then tested for size and for
 * rough properties such as the share of opaque, dark or colourful pixels, so the drawings may
 * change in detail without breaking a test. The tests share the first run's output and only read
 * it, so their order does not matter. The last one generates a second tree and compares it with
 * the first byte by byte.
 */
#include "tools/datagen/ArtImages.h"

#include "app/model/ids/GfxId.h"
#include "platform/image/ImageCodec.h"
#include "tests/support/ScratchFolder.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace datagen {
namespace {

namespace fs = std::filesystem;
using app::GfxId;
using ::testkit::ScratchFolder;

struct Expected {
    std::string file; // under the graphics folder, or the application folder for launch images
    int width = 0;    // at the largest multiplier; launch images have fixed sizes
    int height = 0;
};

struct Multiplier {
    std::string folder;
    double scale = 1;
};

// Scales are relative to the largest folder, not to the number in the name: a 1504 x 1444 drawing
// becomes 1128 x 1083 in @2x and 376 x 361 in @1x.
const std::vector<Multiplier> MULTIPLIERS{
    {"data/gfx/@4x", 1.0}, {"data/gfx/@2x", 0.75}, {"data/gfx/@1x", 0.25}};

const std::vector<std::string> DRAWINGS{"0000_blank.png", "mossa_popcorn.png", "tibbet.png",
                                        "mossa_skates.png"};
const std::vector<std::string> BACKGROUNDS{"house.jpg", "beach.jpg", "school.jpg"};

// Pads to four digits, so "stickers_common" and 7 give "stickers_common0007".
std::string numbered(const std::string& base, int number) {
    char digits[16];
    std::snprintf(digits, sizeof digits, "%04d", number);
    return base + digits;
}

// Yields 12 + 15 + 12 = 39 names without folder or extension. Numbers start at 1 in each group.
std::vector<std::string> stickerNames() {
    std::vector<std::string> names;
    for (const auto& [group, count] :
         std::vector<std::pair<std::string, int>>{{"common", 12}, {"mossa", 15}, {"tibbet", 12}}) {
        for (int i = 1; i <= count; ++i) {
            names.push_back(numbered("stickers_" + group, i));
        }
    }
    return names;
}

std::uint32_t alphaOf(std::uint32_t argb) {
    return argb >> 24;
}
// Looks at the three colour channels and ignores alpha, so a clear pixel stored as 0 is dark too;
// callers test the alpha themselves.
bool isDark(std::uint32_t argb) {
    return ((argb >> 16) & 0xFF) < 90 && ((argb >> 8) & 0xFF) < 90 && (argb & 0xFF) < 90;
}

// The share of pixels that pass `test`.
template <typename Test> double shareOf(const native::BitmapData& bitmap, Test test) {
    std::int64_t hits = 0;
    for (int y = 0; y < bitmap.height(); ++y) {
        for (int x = 0; x < bitmap.width(); ++x) {
            hits += test(bitmap.getPixel32(x, y)) ? 1 : 0;
        }
    }
    return double(hits) / double(std::int64_t(bitmap.width()) * bitmap.height());
}

class ArtImages : public ::testing::Test {
protected:
    // Generating once for the suite saves repeating the work for each test. The errors are kept so
    // that a test can report them, as this function runs before any test does.
    static void SetUpTestSuite() {
        _scratch = std::make_unique<ScratchFolder>();
        _errors = writeArtImages(OutputFolder(_scratch->root() / "app"), {});
    }
    // Resetting the pointer destroys the scratch folder object, which deletes the generated tree
    // from disk.
    static void TearDownTestSuite() { _scratch.reset(); }

    static fs::path root() { return _scratch->root() / "app"; }

    // A file that fails to decode is recorded as a failure and comes back as null. Callers then go
    // on to the next file, so one run reports each broken picture instead of stopping at the
    // first.
    static std::shared_ptr<native::BitmapData> decode(const fs::path& path) {
        const image::DecodeResult result = image::decodeImageFile(path.string());
        EXPECT_TRUE(result.isOk()) << path << ": " << result.error().message();
        return result.isOk() ? result.value() : nullptr;
    }

    static std::unique_ptr<ScratchFolder> _scratch;
    static std::vector<std::string> _errors;
};

std::unique_ptr<ScratchFolder> ArtImages::_scratch;
std::vector<std::string> ArtImages::_errors;

TEST_F(ArtImages, WritesEveryContentPictureAtEveryMultiplierScaledFromItsStageSize) {
    // The streamed message is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(_errors.empty()) << _errors.front();
    std::vector<Expected> expected;
    for (const std::string& name : DRAWINGS) {
        expected.push_back({"img/art/drawings/" + name, 1504, 1444});
    }
    for (const std::string& name : BACKGROUNDS) {
        expected.push_back({"img/art/backgrounds/" + name, 1920, 1444});
    }
    for (const std::string& name : stickerNames()) {
        expected.push_back({"img/stickers/" + name + ".png", 256, 256});
    }
    for (const Multiplier& m : MULTIPLIERS) {
        for (const Expected& e : expected) {
            SCOPED_TRACE(m.folder + "/" + e.file);
            const auto bitmap = decode(root() / m.folder / e.file);
            if (!bitmap) {
                continue;
            }
            // The products are whole numbers for the sizes listed here, for example 256 * 0.75 =
            // 192 and 1444 * 0.25 = 361, so the conversion to int cuts nothing off.
            EXPECT_EQ(bitmap->width(), int(e.width * m.scale));
            EXPECT_EQ(bitmap->height(), int(e.height * m.scale));
        }
    }
}

TEST_F(ArtImages, StickerFilesNameExactlyTheStickerIconsOfTheAtlas) {
    // The first and last icon of each group stand for the range: they tie the names built here to
    // the atlas ids.
    const std::set<std::string> icons{
        std::string(GfxId::STICKERS_ICON_COMMON0001), std::string(GfxId::STICKERS_ICON_COMMON0012),
        std::string(GfxId::STICKERS_ICON_MOSSA0001),  std::string(GfxId::STICKERS_ICON_MOSSA0015),
        std::string(GfxId::STICKERS_ICON_TIBBET0001), std::string(GfxId::STICKERS_ICON_TIBBET0012)};
    std::set<std::string> expectedIds;
    for (const std::string& name : stickerNames()) {
        // Swaps the prefix, so "stickers_common0001" becomes "stickers_icon_common0001".
        expectedIds.insert("stickers_icon_" + name.substr(std::string("stickers_").size()));
    }
    for (const std::string& icon : icons) {
        EXPECT_TRUE(expectedIds.contains(icon)) << icon;
    }
    for (const Multiplier& m : MULTIPLIERS) {
        std::set<std::string> ids;
        for (const fs::directory_entry& entry :
             fs::recursive_directory_iterator(root() / m.folder / "img/stickers")) {
            if (entry.is_regular_file()) {
                EXPECT_EQ(entry.path().extension(), ".png");
                ids.insert("stickers_icon_" +
                           entry.path().stem().string().substr(std::string("stickers_").size()));
            }
        }
        // Comparing whole sets catches a surplus sticker file as well as a missing one.
        EXPECT_EQ(ids, expectedIds) << m.folder;
    }
}

TEST_F(ArtImages, StickersAreInkedObjectsOnATransparentGround) {
    for (const Multiplier& m : MULTIPLIERS) {
        for (const std::string& name : stickerNames()) {
            SCOPED_TRACE(m.folder + " " + name);
            const auto bitmap = decode(root() / m.folder / "img/stickers" / (name + ".png"));
            if (!bitmap) {
                continue;
            }
            ASSERT_TRUE(bitmap->transparent());
            // Stickers are square, so the last column index serves as the last row index too.
            const int last = bitmap->width() - 1;
            for (const auto& [x, y] :
                 std::vector<std::pair<int, int>>{{0, 0}, {last, 0}, {0, last}, {last, last}}) {
                EXPECT_EQ(alphaOf(bitmap->getPixel32(x, y)), 0u) << x << "," << y;
            }
            // Counts fully opaque pixels. The bounds reject both a nearly empty picture and one
            // that fills its ground.
            const double opaque =
                shareOf(*bitmap, [](std::uint32_t p) { return alphaOf(p) == 255; });
            EXPECT_GT(opaque, 0.08);
            EXPECT_LT(opaque, 0.95);
        }
    }
}

TEST_F(ArtImages, DrawingsAreDarkOutlinesOverTransparency) {
    for (const Multiplier& m : MULTIPLIERS) {
        for (const std::string& name : DRAWINGS) {
            SCOPED_TRACE(m.folder + " " + name);
            const auto bitmap = decode(root() / m.folder / "img/art/drawings" / name);
            if (!bitmap) {
                continue;
            }
            ASSERT_TRUE(bitmap->transparent());
            // Clear means alpha 0 and ink means alpha above 128. The faint pixels in between
            // belong to neither share, so the two need not add up to 1.
            const double clear = shareOf(*bitmap, [](std::uint32_t p) { return alphaOf(p) == 0; });
            const double ink = shareOf(*bitmap, [](std::uint32_t p) { return alphaOf(p) > 128; });
            const double darkInk =
                shareOf(*bitmap, [](std::uint32_t p) { return alphaOf(p) > 128 && isDark(p); });
            // Both shares divide a count by the same area, so equal counts give exactly equal
            // results.
            EXPECT_DOUBLE_EQ(darkInk, ink) << "every visible pixel is outline black";
            if (name == "0000_blank.png") {
                // The blank page must be clear throughout. It leaves the loop here because the ink
                // minimum below cannot hold for it.
                EXPECT_DOUBLE_EQ(clear, 1.0);
                continue;
            }
            EXPECT_GT(ink, 0.01);
            EXPECT_GT(clear, 0.8) << "an outline page is mostly empty, to colour in";
        }
    }
}

TEST_F(ArtImages, BackgroundsAreOpaqueColourScenesWiderThanTheCanvas) {
    for (const Multiplier& m : MULTIPLIERS) {
        for (const std::string& name : BACKGROUNDS) {
            SCOPED_TRACE(m.folder + " " + name);
            const auto bitmap = decode(root() / m.folder / "img/art/backgrounds" / name);
            if (!bitmap) {
                continue;
            }
            EXPECT_FALSE(bitmap->transparent());
            // The canvas ratio is 1504/1444, about 1.04, and a background of 1920 x 1444 has about
            // 1.33, well beyond the added margin of 0.1.
            EXPECT_GT(double(bitmap->width()) / bitmap->height(), 1504.0 / 1444.0 + 0.1);
            const std::uint32_t top = bitmap->getPixel32(bitmap->width() / 2, 4);
            const std::uint32_t bottom =
                bitmap->getPixel32(bitmap->width() / 2, bitmap->height() - 4);
            // The mask keeps the upper four bits of each channel, so a difference in the lower
            // bits alone does not count as a change of colour.
            EXPECT_NE(top & 0xF0F0F0, bottom & 0xF0F0F0) << "a scene, not a flat colour";
            EXPECT_GT(shareOf(*bitmap,
                              [](std::uint32_t p) {
                                  const int r = int((p >> 16) & 0xFF), g = int((p >> 8) & 0xFF),
                                            b = int(p & 0xFF);
                                  // The gap between the strongest and weakest channel measures how
                                  // colourful a pixel is: a grey gives 0, while 0x6CC3E6 gives 230
                                  // - 108 = 122 and passes.
                                  return std::max({r, g, b}) - std::min({r, g, b}) > 40;
                              }),
                      0.5)
                << "full colour";
        }
    }
}

TEST_F(ArtImages, LaunchImagesHaveTheirScreenSizesAndAreWhiteWithTheCharacters) {
    // These files lie directly in the application folder and have fixed sizes, so the multipliers
    // play no part.
    const std::vector<Expected> launches{{"Default-LandscapeLeft@2x.png", 2048, 1536},
                                         {"Default-Landscape.png", 1024, 768},
                                         {"Default-568h@2x.png", 640, 1136},
                                         {"Default@2x.png", 640, 960},
                                         {"Default.png", 320, 480}};
    for (const Expected& e : launches) {
        SCOPED_TRACE(e.file);
        const auto bitmap = decode(root() / e.file);
        if (!bitmap) {
            continue;
        }
        EXPECT_EQ(bitmap->width(), e.width);
        EXPECT_EQ(bitmap->height(), e.height);
        EXPECT_EQ(bitmap->getPixel32(0, 0), 0xFFFFFFFFu);
        EXPECT_EQ(bitmap->getPixel32(e.width - 1, e.height - 1), 0xFFFFFFFFu);
        // The match on colour is exact, which works because PNG stores pixels without loss.
        // Blended edge pixels do not count, so the 1% must come from flat areas.
        const double pink =
            shareOf(*bitmap, [](std::uint32_t p) { return (p & 0xFFFFFF) == 0xF78FBF; });
        const double blue =
            shareOf(*bitmap, [](std::uint32_t p) { return (p & 0xFFFFFF) == 0x6CC3E6; });
        EXPECT_GT(pink, 0.01);
        EXPECT_GT(blue, 0.01);
    }
}

TEST_F(ArtImages, PutsTheContactSheetBesideTheApplicationFolderNotInIt) {
    // The sheet is a sibling of "app" under the scratch root; the walk below then makes sure that
    // no copy of it lies inside the application folder.
    EXPECT_TRUE(decode(_scratch->root() / "contact/art.png"));
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(root())) {
        EXPECT_NE(entry.path().filename(), "art.png") << entry.path();
    }
}

TEST_F(ArtImages, ASecondRunWritesTheSameBytes) {
    const ScratchFolder again;
    EXPECT_TRUE(writeArtImages(OutputFolder(again.root() / "app"), {}).empty());
    std::size_t compared = 0;
    // Starts at the scratch root, one level above the application folder, so the contact sheet is
    // compared as well.
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(_scratch->root())) {
        if (!entry.is_regular_file()) {
            continue;
        }
        // The path relative to the first root locates the counterpart in the second tree. A
        // counterpart that does not exist reads as no bytes and so differs from a file with
        // content.
        const fs::path relative = fs::relative(entry.path(), _scratch->root());
        EXPECT_EQ(ScratchFolder::bytesOf(entry.path()),
                  ScratchFolder::bytesOf(again.root() / relative))
            << relative;
        ++compared;
    }
    // Without this check, a walk that met no files would pass having compared nothing.
    EXPECT_GT(compared, 0u);
}

} // namespace
} // namespace datagen
