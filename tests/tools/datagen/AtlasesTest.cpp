/*
 * Draws the texture atlases of every multiplier into a scratch folder, then reads the XML indexes
 * and page images back to check what was written. The suite's shared folder is filled once before
 * the first test, and the tests find their atlases through the same folder layout the writer uses.
 * Most checks go through one map, which merges the shared atlases with those of a single locale
 * and notes names met twice. Two tests stand outside the suite: one compares the files of two
 * separate runs byte for byte, the other checks the shelf packer on small hand-made cases.
 */
#include "tools/datagen/AtlasPacker.h"
#include "tools/datagen/AtlasWriter.h"
#include "tools/datagen/CaptionArt.h"
#include "tools/datagen/TextureTable.h"

#include "app/model/ids/GfxId.h"
#include "framework/assets/AtlasIndex.h"
#include "platform/image/ImageCodec.h"
#include "tests/support/ScratchFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace datagen {
namespace {

using ::testkit::ScratchFolder;
namespace fs = std::filesystem;

// The atlases seen together with any locale. A shared atlas left out of this list makes its
// textures count as missing in the name test.
const std::vector<std::string> SHARED_ATLASES{"default", "scene_home", "scene_draw", "scene_end"};

// The captions as the build writes them: the app's fonts and the hand-written names.
CaptionArt realCaptions() {
    const fs::path dataSource = fs::path(MT_TEST_DATA_DIR) / ".." / ".." / "data-src";
    return CaptionArt::load(MT_TEXT_FONTS_DIR, dataSource / "captions.txt");
}

// True for a name that stands for a run of numbered frames. Such a name has no region of its own,
// so the name test leaves it out; END_ROOM_CHAIR is compared by itself, next to the table of
// families.
bool isSequenceBase(std::string_view name) {
    const auto families = app::GfxId::frameFamilies();
    return name == app::GfxId::END_ROOM_CHAIR ||
           std::any_of(families.begin(), families.end(),
                       [name](const app::GfxFrameFamily& f) { return f.base == name; });
}

// Region name → its atlas (relative path of the index without ".xml") and rectangle.
struct Placed {
    // For example "scene_home", or "loc/fr" for a locale's own atlas.
    std::string atlas;
    // In pixels of its page. The page is not recorded, so the rectangles of two entries cannot be
    // compared for overlap.
    native::IntRect rect;
};

// The atlases of all three multipliers are drawn once for the whole suite: drawing them is the
// slow part, and every test only reads them.
class Atlases : public ::testing::Test {
protected:
    // The messages call front() on lists that are empty when all is well. That is sound because
    // gtest evaluates the streamed part only after a check has failed.
    static void SetUpTestSuite() {
        _scratch = std::make_unique<ScratchFolder>();
        const OutputFolder folder(_scratch->root());
        const CaptionArt captions = realCaptions();
        EXPECT_TRUE(captions.errors().empty()) << captions.errors().front();
        for (const Multiplier& multiplier : AtlasWriter::multipliers()) {
            const std::vector<std::string> errors =
                AtlasWriter::write(folder, multiplier, {}, captions);
            EXPECT_TRUE(errors.empty()) << errors.front();
        }
    }
    // gtest makes a new fixture object for each test, so the folder lives in a static and has to
    // be released here rather than in a destructor.
    static void TearDownTestSuite() { _scratch.reset(); }

    // Must match the place where AtlasWriter::write puts its files below the output root.
    static fs::path atlasFolder(const std::string& multiplier) {
        return _scratch->root() / "data/gfx" / multiplier / "atlas";
    }

    // The atlas name may hold a folder: "@2x" with "loc/fr" reads data/gfx/@2x/atlas/loc/fr.xml.
    static assets::AtlasIndex indexOf(const std::string& multiplier, const std::string& atlas) {
        return assets::AtlasIndex::read(atlasFolder(multiplier) / (atlas + ".xml"));
    }

    // Every region the app sees with the given locale's atlas loaded, by name; a name seen
    // twice is recorded in `repeated`.
    static std::map<std::string, Placed> regionsSeen(const std::string& multiplier,
                                                     const std::string& locale,
                                                     std::vector<std::string>& repeated) {
        std::vector<std::string> atlases = SHARED_ATLASES;
        atlases.push_back("loc/" + locale);
        std::map<std::string, Placed> seen;
        for (const std::string& atlas : atlases) {
            const assets::AtlasIndex index = indexOf(multiplier, atlas);
            // An ASSERT would not compile here, since it returns nothing from a function that has
            // a result. After a failure the loop goes on with the pages the index has.
            EXPECT_TRUE(index.isOk()) << multiplier << " " << atlas << ": " << index.error();
            for (const assets::AtlasPageEntry& page : index.pages()) {
                for (const gpu::AtlasRegion& region : page.regions) {
                    // emplace keeps the first placement and reports false for a second one, so the
                    // map holds the earlier atlas while the name goes to `repeated`. That catches
                    // a name twice in one atlas as well as a name in both a shared and a locale
                    // atlas.
                    if (!seen.emplace(region.name, Placed{atlas, region.region}).second) {
                        repeated.push_back(region.name);
                    }
                }
            }
        }
        return seen;
    }

    static std::unique_ptr<ScratchFolder> _scratch;
};

std::unique_ptr<ScratchFolder> Atlases::_scratch;

TEST_F(Atlases, HoldEveryTextureNameExactlyOnceAtEveryMultiplier) {
    std::set<std::string> expected;
    for (std::string_view name : app::GfxId::all()) {
        // What remains is the full list of single textures, numbered frames included.
        if (!isSequenceBase(name)) {
            expected.emplace(name);
        }
    }
    for (const Multiplier& multiplier : AtlasWriter::multipliers()) {
        // Each locale is held to the same set of names, so a texture missing from just one
        // locale's atlas fails here under that locale's name.
        for (const std::string& locale : atlasLocales()) {
            // Declared inside the loop because regionsSeen only appends; an outer list would carry
            // one locale's repeats into the next message.
            std::vector<std::string> repeated;
            const std::map<std::string, Placed> seen =
                regionsSeen(multiplier.folder, locale, repeated);
            EXPECT_TRUE(repeated.empty())
                << multiplier.folder << " " << locale << ": " << repeated.front();
            std::set<std::string> names;
            // Only the keys are compared, in both directions: a missing texture and an unexpected
            // region both make the sets differ.
            for (const auto& [name, placed] : seen) {
                names.insert(name);
            }
            EXPECT_EQ(names, expected) << multiplier.folder << " " << locale;
        }
    }
}

TEST_F(Atlases, PutEachTextureInTheAtlasOfTheScreensThatShowIt) {
    struct Case {
        std::string name;
        std::string atlas;
    };
    const std::vector<Case> cases{
        {"settings_btn_home", "default"},
        {"settings_btn_mossa_ani0007", "default"},
        {"gen_small_arrow_up", "default"},
        {"char_mossa_snort0001", "scene_home"},
        {"corner_splat_pink_01", "scene_home"},
        {"help_page_dot0002", "scene_home"},
        {"drawer_tools_brush0001", "scene_draw"},
        {"stickers_icon_mossa_selected0015", "scene_draw"},
        {"art_icon0007", "scene_draw"},
        {"end_room_chair_05", "scene_end"},
        {"end_room_chars_lunket0045", "scene_end"},
        {"home_tibbet_intro_txt0008", "loc/fr"},
    };
    // Filled by regionsSeen but not checked here; the name test covers repeats.
    std::vector<std::string> repeated;
    const std::map<std::string, Placed> seen = regionsSeen("@2x", "fr", repeated);
    for (const Case& c : cases) {
        // Has to stop the test, because at() below throws for an absent name.
        ASSERT_TRUE(seen.contains(c.name)) << c.name;
        EXPECT_EQ(seen.at(c.name).atlas, c.atlas) << c.name;
    }
}

TEST_F(Atlases, IndexesParseAndRegionsLieApartInsidePagesNoLargerThanTheLimit) {
    for (const Multiplier& multiplier : AtlasWriter::multipliers()) {
        // The walk is recursive so that the locale indexes in the loc folder are checked too.
        for (const auto& entry : fs::recursive_directory_iterator(atlasFolder(multiplier.folder))) {
            if (entry.path().extension() != ".xml") {
                continue;
            }
            const assets::AtlasIndex index = assets::AtlasIndex::read(entry.path());
            ASSERT_TRUE(index.isOk()) << entry.path() << ": " << index.error();
            EXPECT_TRUE(index.skipped().empty()) << entry.path() << ": " << index.skipped().front();
            // Without this an index with no pages would pass, as the loops below would have
            // nothing to check.
            ASSERT_FALSE(index.pages().empty()) << entry.path();
            for (const assets::AtlasPageEntry& page : index.pages()) {
                const image::DecodeResult decoded = image::decodeImageFile(page.file.string());
                ASSERT_TRUE(decoded.isOk()) << page.file << ": " << decoded.error().message();
                // Refers to the bitmap held by `decoded`, which therefore has to stay alive until
                // the end of the loop body.
                const native::BitmapData& pixels = *decoded.value();
                EXPECT_LE(pixels.width(), AtlasWriter::MAX_PAGE_SIDE) << page.file;
                EXPECT_LE(pixels.height(), AtlasWriter::MAX_PAGE_SIDE) << page.file;
                for (std::size_t i = 0; i < page.regions.size(); ++i) {
                    const native::IntRect& r = page.regions[i].region;
                    // right() and bottom() are the first pixels past the region, so this asks for
                    // at least one free pixel on all four sides. On a page 64 wide, a region at x
                    // 1 may be 62 wide (right 63) but not 63 (right 64). The neighbour reads below
                    // need that pixel.
                    EXPECT_TRUE(!r.isEmpty() && r.x >= 1 && r.y >= 1 &&
                                r.right() < pixels.width() && r.bottom() < pixels.height())
                        << page.regions[i].name << " leaves " << page.file;
                    // The extruded edge repeats the region's border pixels just outside it.
                    const int midY = r.y + r.height / 2;
                    EXPECT_EQ(pixels.getPixel32(r.x - 1, midY), pixels.getPixel32(r.x, midY))
                        << page.regions[i].name;
                    // The same on the other side: right() is the first column outside, right() - 1
                    // the last one inside.
                    EXPECT_EQ(pixels.getPixel32(r.right(), midY),
                              pixels.getPixel32(r.right() - 1, midY))
                        << page.regions[i].name;
                    // Comparing with earlier regions only meets each pair once: for three regions
                    // 1-0, 2-0 and 2-1. Regions of different pages are not compared, since each
                    // page has its own coordinates.
                    for (std::size_t j = 0; j < i; ++j) {
                        EXPECT_TRUE(r.intersection(page.regions[j].region).isEmpty())
                            << page.regions[i].name << " overlaps " << page.regions[j].name;
                    }
                }
            }
        }
    }
}

TEST_F(Atlases, ScaleEveryTextureByTheMultipliersFactor) {
    std::vector<std::string> repeated;
    const std::map<std::string, Placed> full = regionsSeen("@4x", "en-GB", repeated);
    // The element type is spelled out so that == below compares text and not pointers.
    for (const std::string multiplier : {"@2x", "@1x"}) {
        const double factor = multiplier == "@2x" ? 0.75 : 0.25;
        const std::map<std::string, Placed> scaled = regionsSeen(multiplier, "en-GB", repeated);
        for (const auto& [name, placed] : full) {
            ASSERT_TRUE(scaled.contains(name)) << multiplier << " " << name;
            const native::IntRect& r = scaled.at(name).rect;
            // lround rounds halves away from zero and max keeps at least one pixel. A width of 140
            // becomes 105 at 0.75 and 35 at 0.25; 10 at 0.25 is 2.5 and becomes 3; 1 at 0.25
            // rounds to 0 and is raised to 1.
            EXPECT_EQ(r.width, std::max(1L, std::lround(double(placed.rect.width) * factor)))
                << multiplier << " " << name;
            EXPECT_EQ(r.height, std::max(1L, std::lround(double(placed.rect.height) * factor)))
                << multiplier << " " << name;
        }
    }
    // At the full multiplier a pixel is a stage unit: the buttons are the size of the table.
    EXPECT_EQ(full.at("settings_btn_home").rect.width, 140);
    EXPECT_EQ(full.at("drawer_tools_brush0001").rect.height, 160);
}

// Runs the writer twice with equal arguments into two fresh folders. Anything that varies between
// runs, such as a time stamp or an unstable order, would show up as differing bytes.
TEST(AtlasWriter, WritesTheSameBytesOnEveryRun) {
    const ScratchFolder first;
    const ScratchFolder second;
    const Multiplier small{"@1x", 0.25};
    const CaptionArt captions = realCaptions();
    ASSERT_TRUE(
        AtlasWriter::write(OutputFolder(first.root()), small, "sheet.png", captions).empty());
    ASSERT_TRUE(
        AtlasWriter::write(OutputFolder(second.root()), small, "sheet.png", captions).empty());
    std::vector<fs::path> files;
    for (const auto& entry : fs::recursive_directory_iterator(first.root())) {
        if (entry.is_regular_file()) {
            // Kept relative to the first root so that the same path can be looked up under the
            // second.
            files.push_back(fs::relative(entry.path(), first.root()));
        }
    }
    // An empty list would let the comparison below pass without comparing anything.
    ASSERT_FALSE(files.empty());
    for (const fs::path& file : files) {
        EXPECT_EQ(ScratchFolder::bytesOf(first.root() / file),
                  ScratchFolder::bytesOf(second.root() / file))
            << file;
    }
}

TEST(AtlasPacker, KeepsRectanglesApartOnPagesNoLargerThanTheSide) {
    struct Case {
        const char* what;
        std::vector<PackSize> sizes;
        int pages;
    };
    // With a side of 12 and a gap of 1, three widths of 5 in one row need 5+1+5+1+5 = 17, so the
    // third starts a new shelf, and two shelves of height 4 still fit one page. Two heights of 6
    // need 6+1+6 = 13, one too many, which forces the second page.
    const std::vector<Case> cases{
        {"one fits", {{10, 10}}, 1},
        {"a row wraps to a new shelf", {{5, 4}, {5, 4}, {5, 4}}, 1},
        {"a full page opens another", {{10, 6}, {10, 6}, {3, 3}}, 2},
        {"mixed heights", {{2, 9}, {5, 2}, {4, 4}, {9, 1}, {1, 1}, {3, 5}}, 2},
    };
    constexpr int SIDE = 12;
    constexpr int GAP = 1;
    for (const Case& c : cases) {
        const PackResult result = packShelves(c.sizes, SIDE, GAP);
        // Places are matched to sizes by index below, so the counts must agree first.
        ASSERT_EQ(result.places.size(), c.sizes.size()) << c.what;
        EXPECT_EQ(int(result.pageWidths.size()), c.pages) << c.what;
        for (std::size_t i = 0; i < c.sizes.size(); ++i) {
            // The result keeps the input order: places[i] belongs to sizes[i], whatever order the
            // packer works in.
            const PackedRect& a = result.places[i];
            EXPECT_LE(a.x + c.sizes[i].width, result.pageWidths[std::size_t(a.page)]) << c.what;
            EXPECT_LE(a.y + c.sizes[i].height, result.pageHeights[std::size_t(a.page)]) << c.what;
            EXPECT_LE(result.pageWidths[std::size_t(a.page)], SIDE) << c.what;
            EXPECT_LE(result.pageHeights[std::size_t(a.page)], SIDE) << c.what;
            for (std::size_t j = 0; j < i; ++j) {
                const PackedRect& b = result.places[j];
                // Apart by the gap: grow one rectangle by it and they still must not meet.
                const bool apart = a.page != b.page || a.x + c.sizes[i].width + GAP <= b.x ||
                                   b.x + c.sizes[j].width + GAP <= a.x ||
                                   a.y + c.sizes[i].height + GAP <= b.y ||
                                   b.y + c.sizes[j].height + GAP <= a.y;
                // Being clear in one direction is enough. With a width of 5 at x 0, a neighbour at
                // x 6 passes (0+5+1 <= 6) and one at x 5 fails unless the two are apart vertically
                // or on different pages.
                EXPECT_TRUE(apart) << c.what << ": " << i << " and " << j;
            }
        }
    }
}

} // namespace
} // namespace datagen
