/*
 * Checks that the two lead characters look the same wherever they are drawn, and that the
 * character animations move properly. The colour test reduces each picture to its most common
 * opaque colour and compares that with CharacterPen's body colour, for atlas regions, a sticker
 * and a frame of a clip. It reads atlases written once for its suite at a single multiplier. The
 * sequence test needs no atlas files: it draws each frame straight from the texture table, looks
 * for drawing cut off at the border, and compares frames by their mean channel difference.
 */
#include "tools/datagen/ArtPainter.h"
#include "tools/datagen/ArtSizes.h"
#include "tools/datagen/AtlasWriter.h"
#include "tools/datagen/CaptionArt.h"
#include "tools/datagen/StickerImages.h"
#include "tools/datagen/TextureArt.h"
#include "tools/datagen/TextureTable.h"

#include "app/assets/clips/ClipPen.h"
#include "app/assets/clips/characters/CharacterPen.h"
#include "app/assets/clips/characters/MossaMotivationAnimationFC.h"
#include "app/assets/clips/characters/TibbetMotivationAnimationFC.h"
#include "app/model/ids/GfxId.h"
#include "framework/assets/AtlasIndex.h"
#include "platform/image/ImageCodec.h"
#include "tests/support/ScratchFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace datagen {
namespace {

namespace fs = std::filesystem;
using app::Character;
using Bitmap = std::shared_ptr<native::BitmapData>;

// The most common colour among the fully opaque pixels of `rect`: a character's body outweighs
// its eyes, mouth, edge and the soft pixels along every edge.
std::uint32_t bodyColourIn(const native::BitmapData& bitmap, const native::IntRect& rect) {
    // Keyed by red, green and blue without the alpha byte, which is 0xFF for all the pixels
    // counted.
    std::map<std::uint32_t, int> counts;
    for (int y = rect.y; y < rect.bottom(); ++y) {
        for (int x = rect.x; x < rect.right(); ++x) {
            const std::uint32_t pixel = bitmap.getPixel32(x, y);
            // Partly transparent pixels are left out because their colour is affected by blending
            // and rounding.
            if (pixel >> 24 == 0xFF) {
                ++counts[pixel & 0xFFFFFF];
            }
        }
    }
    // On a tie max_element keeps the first, which in this ordered map is the smaller colour value.
    const auto most =
        std::max_element(counts.begin(), counts.end(),
                         [](const auto& a, const auto& b) { return a.second < b.second; });
    // 0 means that there was no opaque pixel, but a black body would give the same value.
    return most == counts.end() ? 0 : most->first;
}

std::uint32_t bodyColourIn(const native::BitmapData& bitmap) {
    return bodyColourIn(bitmap, bitmap.rect());
}

// Searches the shared textures only, so a caption frame of a locale is not found. Returns a copy,
// which stays valid whatever becomes of the list.
std::optional<TextureSpec> specNamed(std::string_view name) {
    for (const TextureSpec& spec : sharedTextures()) {
        if (spec.name == name) {
            return spec;
        }
    }
    return std::nullopt;
}

// The texture as the atlas writer draws it at full size, one pixel a stage unit.
Bitmap drawn(const TextureSpec& spec) {
    // Starts fully transparent; touchesTheEdge relies on this to tell drawn pixels from untouched
    // ones.
    Bitmap bitmap = native::BitmapData::create(spec.width, spec.height, true, 0);
    cairo_t* cr = cairo_create(bitmap->surface());
    drawTexture(cr, spec);
    cairo_destroy(cr);
    // Pending drawing must reach the bitmap before its pixels are read.
    cairo_surface_flush(bitmap->surface());
    return bitmap;
}

// One row for each lead. `name` is used to build texture names and to find the sticker group, so
// it must match both spellings; `cheer` makes a new clip on each call, and `cheerFrame` is the
// frame to show of it.
struct Lead {
    const char* name;
    Character who;
    std::uint32_t clipColour;
    std::function<std::shared_ptr<clips::MovieClip>()> cheer;
    int cheerFrame;
};

const std::vector<Lead>& leads() {
    // Built on the first call and kept, so the returned reference stays valid.
    static const std::vector<Lead> table{
        {"mossa", Character::Mossa, app::clippen::MOSSA_PINK,
         [] { return std::make_shared<app::MossaMotivationAnimationFC>(); },
         app::MossaMotivationAnimationFC::VOICE_FRAME},
        {"tibbet", Character::Tibbet, app::clippen::TIBBET_BLUE,
         [] { return std::make_shared<app::TibbetMotivationAnimationFC>(); },
         app::TibbetMotivationAnimationFC::VOICE_FRAME},
    };
    return table;
}

// The smallest multiplier's atlases, as the build writes them, once for the suite.
class CharacterLooks : public ::testing::Test {
protected:
    // One multiplier is enough here, as only colours are read from the pages and not sizes.
    static void SetUpTestSuite() {
        _scratch = std::make_unique<::testkit::ScratchFolder>();
        const fs::path dataSource = fs::path(MT_TEST_DATA_DIR) / ".." / ".." / "data-src";
        const CaptionArt captions =
            CaptionArt::load(MT_TEXT_FONTS_DIR, dataSource / "captions.txt");
        const std::vector<std::string> errors = AtlasWriter::write(
            OutputFolder(_scratch->root()), AtlasWriter::multipliers().front(), {}, captions);
        EXPECT_TRUE(errors.empty()) << errors.front();
    }
    static void TearDownTestSuite() { _scratch.reset(); }

    // The body colour of the region `name` in the generated atlas pages.
    static std::optional<std::uint32_t> atlasBodyColour(const std::string& name) {
        const fs::path folder =
            _scratch->root() / "data/gfx" / AtlasWriter::multipliers().front().folder / "atlas";
        // Only the atlases that hold the textures asked for below. A name from any other atlas
        // gives no value, the same as a name that does not exist.
        for (const std::string atlas : {"default", "scene_home", "scene_end"}) {
            const assets::AtlasIndex index = assets::AtlasIndex::read(folder / (atlas + ".xml"));
            for (const assets::AtlasPageEntry& page : index.pages()) {
                for (const gpu::AtlasRegion& region : page.regions) {
                    if (region.name != name) {
                        continue;
                    }
                    const image::DecodeResult decoded = image::decodeImageFile(page.file.string());
                    if (!decoded.isOk()) {
                        // Recorded here because the caller sees only an empty result and could not
                        // tell a broken page from a missing name.
                        ADD_FAILURE() << page.file << ": " << decoded.error().message();
                        return std::nullopt;
                    }
                    // Limited to the region's rectangle, since other textures share the page and
                    // would outvote the character.
                    return bodyColourIn(*decoded.value(), region.region);
                }
            }
        }
        return std::nullopt;
    }

    static std::unique_ptr<::testkit::ScratchFolder> _scratch;
};

std::unique_ptr<::testkit::ScratchFolder> CharacterLooks::_scratch;

TEST_F(CharacterLooks, EachLeadsBodyIsOneColourInTheAtlasTheStickersAndTheClips) {
    for (const Lead& lead : leads()) {
        SCOPED_TRACE(lead.name);
        const std::uint32_t body = app::CharacterPen::bodyColour(lead.who);
        // Ties the two colour constants together first, so a mismatch there is reported apart from
        // any drawing.
        EXPECT_EQ(body, lead.clipColour);

        // The first frame of three sequences; for mossa these are char_mossa_snort0001,
        // end_room_chars_mossa0001 and settings_btn_mossa_ani0001.
        for (const std::string& texture : {"char_" + std::string(lead.name) + "_snort0001",
                                           "end_room_chars_" + std::string(lead.name) + "0001",
                                           "settings_btn_" + std::string(lead.name) + "_ani0001"}) {
            const std::optional<std::uint32_t> atlas = atlasBodyColour(texture);
            ASSERT_TRUE(atlas.has_value()) << texture;
            EXPECT_EQ(*atlas, body) << texture;
        }

        // The first sticker of each lead's group is its face.
        const auto design =
            std::find_if(stickerDesigns().begin(), stickerDesigns().end(),
                         [&lead](const StickerDesign& d) { return d.group == lead.name; });
        // A lead without a sticker group must stop the test before the iterator is followed.
        ASSERT_NE(design, stickerDesigns().end());
        ArtPainter sticker(STICKER_SIZE.width, STICKER_SIZE.height, true, 1, Ink::Colour);
        design->draw(sticker);
        EXPECT_EQ(bodyColourIn(*sticker.finish()), body) << "sticker";

        const auto clip = lead.cheer();
        // Must come before the draw below, which takes the clip as it stands at that moment.
        clip->gotoAndStop(lead.cheerFrame);
        auto frame = native::BitmapData::create(450, 500, true, 0);
        // No scaling, only a move down by 500. The clip's drawing above its origin has negative y
        // and would otherwise fall outside the bitmap: a point at (100, -200) lands on (100, 300).
        const native::Matrix place{1, 0, 0, 1, 0, 500};
        frame->draw(*clip, &place);
        EXPECT_EQ(bodyColourIn(*frame), body) << "clip";
    }
    // The checks above compare each lead with its own colour, so they would also pass if both
    // leads shared one.
    EXPECT_NE(app::CharacterPen::bodyColour(Character::Mossa),
              app::CharacterPen::bodyColour(Character::Tibbet));
}

// Every character sequence of the atlases and its frame count in the id table.
std::vector<std::pair<std::string, int>> characterSequences() {
    std::vector<std::pair<std::string, int>> sequences;
    for (const app::GfxFrameFamily& family : app::GfxId::frameFamilies()) {
        // The first frame stands for its family: its style decides whether the whole sequence
        // counts as a character. A family whose first frame is not among the shared textures is
        // passed over.
        const std::optional<TextureSpec> first = specNamed(std::string(family.base) + "0001");
        if (first && first->style == TextureStyle::CharacterFace) {
            sequences.emplace_back(family.base, family.frameCount);
        }
    }
    return sequences;
}

// How far apart two pictures are: the mean difference of their channels, 0..255.
double difference(const native::BitmapData& a, const native::BitmapData& b) {
    // Both pictures must have the same size, because the loops take their bounds from the first
    // alone.
    double total = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const std::uint32_t p = a.getPixel32(x, y);
            const std::uint32_t q = b.getPixel32(x, y);
            for (const int shift : {24, 16, 8, 0}) {
                total += std::abs(int((p >> shift) & 0xFF) - int((q >> shift) & 0xFF));
            }
        }
    }
    // The divisor counts four channels a pixel, alpha included. Pictures that differ by 10 in
    // every channel give 10; if only the alpha differs, by 255 everywhere, the result is 255 / 4 =
    // 63.75.
    return total / (4.0 * a.width() * a.height());
}

bool touchesTheEdge(const native::BitmapData& bitmap) {
    for (int x = 0; x < bitmap.width(); ++x) {
        // Joining the two pixels with | leaves a non-zero alpha if either has one, so the top and
        // bottom rows are tested in one pass, and the side columns likewise below.
        if ((bitmap.getPixel32(x, 0) | bitmap.getPixel32(x, bitmap.height() - 1)) >> 24 != 0) {
            return true;
        }
    }
    for (int y = 0; y < bitmap.height(); ++y) {
        if ((bitmap.getPixel32(0, y) | bitmap.getPixel32(bitmap.width() - 1, y)) >> 24 != 0) {
            return true;
        }
    }
    return false;
}

TEST(CharacterSequences, MoveFromRestBackToRestInsideTheirTextures) {
    const auto sequences = characterSequences();
    // The snorts, the room's five cheers and the side menu's two buttons.
    ASSERT_EQ(sequences.size(), 9u);
    for (const auto& [base, frames] : sequences) {
        SCOPED_TRACE(base);
        // All frames are kept, as each is compared with the first and the last is needed again at
        // the end.
        std::vector<Bitmap> pictures;
        for (int frame = 1; frame <= frames; ++frame) {
            char digits[16];
            // Frames are numbered from 1 and padded to four digits: frame 7 of char_mossa_snort is
            // char_mossa_snort0007.
            std::snprintf(digits, sizeof digits, "%04d", frame);
            const std::optional<TextureSpec> spec = specNamed(base + digits);
            ASSERT_TRUE(spec.has_value()) << frame;
            pictures.push_back(drawn(*spec));
            EXPECT_FALSE(touchesTheEdge(*pictures.back())) << "frame " << frame << " is cut";
        }
        double furthest = 0;
        // The largest distance from the first frame is taken, because a sequence that ends where
        // it began has almost none at its last frame.
        for (const Bitmap& picture : pictures) {
            furthest = std::max(furthest, difference(*pictures.front(), *picture));
        }
        // The mean runs over the whole picture, still and empty areas included, so 8 out of 255
        // already takes a visible movement.
        EXPECT_GT(furthest, 8) << "the character moves";
        // Leaves room for tiny differences along the edges instead of asking for equal pixels.
        EXPECT_LT(difference(*pictures.front(), *pictures.back()), 0.5)
            << "the last frame is the pose at rest again";
    }
}

} // namespace
} // namespace datagen
