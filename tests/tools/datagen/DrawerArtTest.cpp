// The drawer art as the lists compose it: the tinted layers of the brush and tin, the selected
// twins, and the sticker and art icons against the pictures they stand for.

#include "tools/datagen/ArtDrawings.h"
#include "tools/datagen/ArtPainter.h"
#include "tools/datagen/ArtSizes.h"
#include "tools/datagen/AtlasWriter.h"
#include "tools/datagen/StickerImages.h"
#include "tools/datagen/TextureArt.h"
#include "tools/datagen/TextureTable.h"

#include "app/model/content/StickerModel.h"
#include "app/signals/model/StickerSelectionChanged.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace datagen {
namespace {

using Bitmap = std::shared_ptr<native::BitmapData>;

// The table is static so that the returned reference stays valid after the call. An unknown name
// records a failure and falls back to the first spec, which lets the calling test run on and needs
// a table with at least one entry.
const TextureSpec& specNamed(std::string_view name) {
    static const std::vector<TextureSpec> specs = sharedTextures();
    const auto found = std::find_if(specs.begin(), specs.end(),
                                    [name](const TextureSpec& spec) { return spec.name == name; });
    EXPECT_NE(found, specs.end()) << name;
    return found == specs.end() ? specs.front() : *found;
}

// Unlike specNamed this records no failure, so a test can ask for a name and word its own message.
bool hasTexture(std::string_view name) {
    const std::vector<TextureSpec> specs = sharedTextures();
    return std::any_of(specs.begin(), specs.end(),
                       [name](const TextureSpec& spec) { return spec.name == name; });
}

// The texture as the atlas writer draws it at the multiplier's factor.
Bitmap drawn(std::string_view name, double factor) {
    const TextureSpec& spec = specNamed(name);
    // Sizes round to whole pixels and never fall to zero: a width of 30 at a factor of 0.25 is 7.5
    // and becomes 8.
    const int width = std::max(1, int(std::lround(spec.width * factor)));
    const int height = std::max(1, int(std::lround(spec.height * factor)));
    Bitmap bitmap = native::BitmapData::create(width, height, true, 0);
    cairo_t* cr = cairo_create(bitmap->surface());
    // The scale comes from the rounded size, not from the factor, so the drawing fills the bitmap
    // to its edges. In the example of 30 units on 8 pixels it is 8/30 rather than 0.25.
    cairo_scale(cr, double(width) / spec.width, double(height) / spec.height);
    drawTexture(cr, spec);
    cairo_destroy(cr);
    cairo_surface_flush(bitmap->surface());
    return bitmap;
}

// The factors are read from the atlas writer, so a multiplier added there is tested here without a
// change.
std::vector<double> factors() {
    std::vector<double> all;
    for (const Multiplier& multiplier : AtlasWriter::multipliers()) {
        all.push_back(multiplier.scale);
    }
    return all;
}

// Holds straight colours when it comes from rgbaOf, but premultiplied ones in the result of
// composed. The two must not be mixed without dividing by the alpha.
struct Rgba {
    double r = 0;
    double g = 0;
    double b = 0;
    double a = 0;
};

// Unpremultiplied channels in 0..255.
Rgba rgbaOf(std::uint32_t argb) {
    return {double((argb >> 16) & 0xFF), double((argb >> 8) & 0xFF), double(argb & 0xFF),
            double(argb >> 24)};
}

// A tiny compositor that does what the lists do: each layer, tinted (its colours multiplied by
// the tint's) and moved by whole pixels, laid over the ones before.
struct Layer {
    Bitmap pixels;
    std::uint32_t tint = 0xFFFFFF;
    int dx = 0;
    int dy = 0;
};

// Starts from fully transparent pixels and lays the layers in list order, the last on top. The
// colours in the result are premultiplied, so a reader has to divide by the alpha first, as
// shareShowing does.
std::vector<Rgba> composed(int width, int height, const std::vector<Layer>& layers) {
    std::vector<Rgba> out(std::size_t(width * height));
    for (const Layer& layer : layers) {
        const Rgba tint = rgbaOf(0xFF000000 | layer.tint);
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                // Works back from the target pixel to the layer's own pixel. With dx 10 and dy -10
                // the target (10, 0) reads the layer's (0, 10), and targets the layer does not
                // reach keep what lies there.
                const int sx = x - layer.dx;
                const int sy = y - layer.dy;
                if (sx < 0 || sy < 0 || sx >= layer.pixels->width() ||
                    sy >= layer.pixels->height()) {
                    continue;
                }
                const Rgba s = rgbaOf(layer.pixels->getPixel32(sx, sy));
                const double a = s.a / 255;
                Rgba& d = out[std::size_t(y * width + x)];
                // Source over target: a white pixel at alpha 51 weighs 0.2. Tinted 0x80 it adds
                // 128 * 0.2 = 25.6, and 0.8 of what was below remains.
                d.r = s.r * tint.r / 255 * a + d.r * (1 - a);
                d.g = s.g * tint.g / 255 * a + d.g * (1 - a);
                d.b = s.b * tint.b / 255 * a + d.b * (1 - a);
                d.a = s.a + d.a * (1 - a);
            }
        }
    }
    return out;
}

// The share of the composed pixels that show `rgb` (opaque, each channel within 24).
double shareShowing(const std::vector<Rgba>& pixels, std::uint32_t rgb) {
    const Rgba want = rgbaOf(rgb);
    const auto shows = [&want](const Rgba& p) {
        // Only nearly opaque pixels count, which also keeps the divisions below away from an alpha
        // of zero.
        if (p.a < 250) {
            return false;
        }
        const double r = p.r * 255 / p.a;
        const double g = p.g * 255 / p.a;
        const double b = p.b * 255 / p.a;
        return std::abs(r - want.r) < 24 && std::abs(g - want.g) < 24 && std::abs(b - want.b) < 24;
    };
    // The share is of the whole bitmap, transparent surroundings included, which is why the tests
    // ask for only a few per cent.
    return double(std::count_if(pixels.begin(), pixels.end(), shows)) / double(pixels.size());
}

TEST(DrawerArt, TheTintedLayersOfTheBrushAndTinAreLightAndNeutralAtEveryMultiplier) {
    // A tint multiplies, so it can only darken. A layer must be near white and grey for the tint's
    // own colour to come out, hence the counts of coloured and dark pixels.
    for (const char* name : {"drawer_lower_tools_brush_fill_fill", "drawer_lower_tools_bucket0003",
                             "drawer_lower_tools_bucket0004"}) {
        for (const double factor : factors()) {
            SCOPED_TRACE(std::string(name) + " at " + std::to_string(factor));
            const Bitmap layer = drawn(name, factor);
            int inked = 0;
            int coloured = 0;
            int dark = 0;
            for (int y = 0; y < layer->height(); ++y) {
                for (int x = 0; x < layer->width(); ++x) {
                    const Rgba p = rgbaOf(layer->getPixel32(x, y));
                    // Faint edge pixels are left out, since their colour is unreliable once it has
                    // been through a low alpha.
                    if (p.a < 128) {
                        continue;
                    }
                    ++inked;
                    const double lo = std::min({p.r, p.g, p.b});
                    // A spread of up to 6 between the strongest and weakest channel still passes
                    // as neutral: 250, 248, 245 spreads by 5. Any channel below 192 makes the
                    // pixel dark.
                    coloured += std::max({p.r, p.g, p.b}) - lo > 6 ? 1 : 0;
                    dark += lo < 0xC0 ? 1 : 0;
                }
            }
            // At least something must be drawn: on 100 x 100 pixels more than 250 have to be
            // inked. The dark limit below uses whole numbers, so 300 inked pixels allow at most 14
            // dark ones.
            EXPECT_GT(inked, layer->width() * layer->height() / 40);
            EXPECT_EQ(coloured, 0);
            EXPECT_LT(dark, inked / 20);
        }
    }
}

TEST(DrawerArt, TheBrushShowsItsColourOnItsBristles) {
    // At one pixel a unit the list's fill offset of 10 is 10 pixels right and up.
    const Bitmap shape = drawn("drawer_lower_tools_brush_shape0001", 1);
    const Bitmap fill = drawn("drawer_lower_tools_brush_fill_fill", 1);
    for (const std::uint32_t colour : {0xF19157u, 0x8AE9F9u, 0xE32317u, 0x7DB955u, 0xFFF068u}) {
        SCOPED_TRACE(colour);
        // The shape goes first and keeps its colours under a white tint; the tinted fill is laid
        // over it with the list's offset, where a positive dy would point down.
        const auto icon = composed(shape->width(), shape->height(),
                                   {{shape, 0xFFFFFF, 0, 0}, {fill, colour, 10, -10}});
        EXPECT_GT(shareShowing(icon, colour), 0.035);
    }
    // Every drop of paint lies on the brush, none in the air beside it.
    int paint = 0;
    int onBrush = 0;
    for (int y = 0; y < fill->height(); ++y) {
        for (int x = 0; x < fill->width(); ++x) {
            // The shift binds tighter than the comparison, so this tests the alpha byte alone.
            if (fill->getPixel32(x, y) >> 24 == 0) {
                continue;
            }
            ++paint;
            // The same shift as in the composed icon: paint at (0, 30) of the fill is looked up at
            // (10, 20) of the shape. Only a fully opaque shape pixel counts as brush, so paint
            // over a soft edge fails the test.
            const int sx = x + 10;
            const int sy = y - 10;
            onBrush += sx < shape->width() && sy >= 0 && shape->getPixel32(sx, sy) >> 24 == 0xFF;
        }
    }
    EXPECT_GT(paint, 0);
    EXPECT_EQ(onBrush, paint);
    // The rainbow brush's paint is the same dab in the rainbow's colours.
    const Bitmap rainbow = drawn("drawer_lower_tools_brush_fill_rainbow", 1);
    int same = 0;
    for (int y = 0; y < fill->height(); ++y) {
        for (int x = 0; x < fill->width(); ++x) {
            // Only the alphas are compared, as the colours are meant to differ. The rainbow is
            // read with the fill's coordinates and so has to have the fill's size.
            const int a = int(fill->getPixel32(x, y) >> 24);
            const int b = int(rainbow->getPixel32(x, y) >> 24);
            same += std::abs(a - b) <= 8 ? 1 : 0;
        }
    }
    // Every pixel has to agree, the empty ones too, so paint outside the plain dab is noticed as
    // well.
    EXPECT_EQ(same, fill->width() * fill->height());
}

TEST(DrawerArt, ATinShowsItsPaintAndItsOutlineInTheirColours) {
    // The two tints of one tin; the back layer is never tinted.
    struct Tin {
        std::uint32_t outline;
        std::uint32_t paint;
    };
    const Bitmap back = drawn("drawer_lower_tools_bucket0001", 1);
    const Bitmap outline = drawn("drawer_lower_tools_bucket0003", 1);
    const Bitmap paint = drawn("drawer_lower_tools_bucket0004", 1);
    for (const Tin tin : {Tin{0xEFBA35, 0xFFF068}, Tin{0x428CCA, 0x26BAE7}, Tin{0x992926, 0xE32417},
                          Tin{0x7F7A78, 0x35312F}}) {
        SCOPED_TRACE(tin.paint);
        // A layer given only its pixels takes the default white tint and no offset. The order
        // matters: the outline and the paint lie over the back, and the shares below are measured
        // on what is still visible.
        const auto icon = composed(back->width(), back->height(),
                                   {{back}, {outline, tin.outline}, {paint, tin.paint}});
        EXPECT_GT(shareShowing(icon, tin.paint), 0.08);
        EXPECT_GT(shareShowing(icon, tin.outline), 0.04);
        // The tin itself keeps its own light metal.
        EXPECT_GT(shareShowing(icon, 0xF4F2F7), 0.05);
    }
}

// Every selected twin with its plain twin: the list items' glow skins, the top drawer's
// highlighted categories and the highlighted icons of the registries.
std::vector<std::pair<std::string, std::string>> twins() {
    // The plain name is always first and the selected one second, which the caller's loop relies
    // on. These two and the tabs are listed by hand because their names differ only in the number.
    std::vector<std::pair<std::string, std::string>> pairs{
        {"drawer_lower_tools_brush_shape0001", "drawer_lower_tools_brush_shape0002"},
        {"drawer_lower_tools_bucket0001", "drawer_lower_tools_bucket0002"},
    };
    for (const char* tab :
         {"brush", "teddy", "wand", "dino", "trumpet", "bucket", "art", "eraser"}) {
        const std::string base = std::string("drawer_tools_") + tab;
        pairs.emplace_back(base + "0001", base + "0002");
    }
    constexpr std::string_view SELECTED = "_selected";
    for (const TextureSpec& spec : sharedTextures()) {
        // The marker may stand in the middle of a name, so it is cut out rather than cut off:
        // "interactive_animated_icon_tibbet_selected0004" pairs with
        // "interactive_animated_icon_tibbet0004". Whether the plain name exists shows up later,
        // when specNamed looks for it.
        const std::size_t at = spec.name.find(SELECTED);
        if (at == std::string::npos) {
            continue;
        }
        std::string plain = spec.name;
        plain.erase(at, SELECTED.size());
        pairs.emplace_back(plain, spec.name);
    }
    return pairs;
}

TEST(DrawerArt, ASelectedTwinStandsOutFromItsPlainTwinAndKeepsItsPicture) {
    const auto pairs = twins();
    // The tin, brush and tabs, twelve common, fifteen Mossa and twelve Tibbet sticker icons,
    // three special tools and five animated stickers of each character.
    EXPECT_EQ(pairs.size(), 10u + 39u + 16u);
    for (const auto& [plainName, selectedName] : pairs) {
        for (const double factor : factors()) {
            SCOPED_TRACE(selectedName + " at " + std::to_string(factor));
            const Bitmap plain = drawn(plainName, factor);
            const Bitmap selected = drawn(selectedName, factor);
            // The sizes must agree before the loop starts, because it reads the selected bitmap
            // with the plain one's coordinates.
            ASSERT_EQ(plain->width(), selected->width());
            ASSERT_EQ(plain->height(), selected->height());
            int changed = 0;
            int opaque = 0;
            int kept = 0;
            for (int y = 0; y < plain->height(); ++y) {
                for (int x = 0; x < plain->width(); ++x) {
                    const Rgba a = rgbaOf(plain->getPixel32(x, y));
                    const Rgba b = rgbaOf(selected->getPixel32(x, y));
                    // Colours are weighted by their alpha, so the colour of an invisible pixel
                    // does not count. Full red at alpha 20 against an empty pixel is 255 * 20 /
                    // 255 = 20, too faint for a change.
                    const double far =
                        std::max({std::abs(a.r * a.a - b.r * b.a), std::abs(a.g * a.a - b.g * b.a),
                                  std::abs(a.b * a.a - b.b * b.a)}) /
                        255;
                    // The alpha is compared as well, since opaque black over an empty pixel has a
                    // weighted colour difference of zero.
                    changed += far > 64 || std::abs(a.a - b.a) > 64 ? 1 : 0;
                    // Only fully opaque pixels must keep their colour; through softer ones the
                    // glow may show.
                    if (a.a == 255) {
                        ++opaque;
                        kept += far <= 16 ? 1 : 0;
                    }
                }
            }
            const int area = plain->width() * plain->height();
            // On 100 x 100 pixels more than 1500 must change, so the highlight is visible at a
            // glance at every size.
            EXPECT_GT(changed, area * 15 / 100);
            // The same picture, but for the smoothing of a few edges: in front of the glow the
            // picture is drawn on a layer of its own first.
            EXPECT_GE(kept, opaque * 95 / 100);
        }
    }
}

// A picture's look in brief: its inked part (opaque enough and not white paper) cut to its
// bounds and averaged over a grid, over white.
constexpr int GRID = 8;
using Look = std::array<Rgba, GRID * GRID>;

// Two passes: the first finds the bounds of the ink, the second averages what lies inside them,
// paper included. Cutting to the bounds removes position and size, so a small icon can be compared
// with a larger picture. An area without ink gives a look that is white throughout.
Look lookOf(const native::BitmapData& bitmap, native::IntRect area) {
    const auto inked = [&bitmap](int x, int y) {
        const Rgba p = rgbaOf(bitmap.getPixel32(x, y));
        return p.a > 128 && std::min({p.r, p.g, p.b}) < 235;
    };
    // The bounds start inside out, so the first inked pixel sets all four. Without ink they stay
    // so, and the second pass runs no step and never divides by a size of zero or less.
    int left = area.right();
    int top = area.bottom();
    int right = area.x;
    int bottom = area.y;
    for (int y = area.y; y < area.bottom(); ++y) {
        for (int x = area.x; x < area.right(); ++x) {
            if (inked(x, y)) {
                left = std::min(left, x);
                top = std::min(top, y);
                // Right and bottom lie one past the last inked pixel, which makes the width and
                // height at least 1 once ink is found.
                right = std::max(right, x + 1);
                bottom = std::max(bottom, y + 1);
            }
        }
    }
    Look look{};
    std::array<int, GRID * GRID> counts{};
    for (int y = top; y < bottom; ++y) {
        for (int x = left; x < right; ++x) {
            // Row times GRID plus column, in whole numbers. With bounds of 20 x 20, the offset
            // (19, 10) gives row 10 * 8 / 20 = 4 and column 19 * 8 / 20 = 7, so cell 39.
            // Multiplying before dividing matters, as 10 / 20 alone would be 0.
            const std::size_t cell = std::size_t((y - top) * GRID / (bottom - top) * GRID +
                                                 (x - left) * GRID / (right - left));
            const Rgba p = rgbaOf(bitmap.getPixel32(x, y));
            const double a = p.a / 255;
            look[cell].r += p.r * a + 255 * (1 - a);
            look[cell].g += p.g * a + 255 * (1 - a);
            look[cell].b += p.b * a + 255 * (1 - a);
            ++counts[cell];
        }
    }
    for (std::size_t i = 0; i < look.size(); ++i) {
        // Bounds narrower than the grid leave cells empty: at 4 pixels only the columns 0, 2, 4
        // and 6 are filled. Empty cells become white, and the divisor is kept at 1 or more.
        const double n = std::max(1, counts[i]);
        look[i] = counts[i] == 0 ? Rgba{255, 255, 255, 0}
                                 : Rgba{look[i].r / n, look[i].g / n, look[i].b / n, 0};
    }
    return look;
}

// The sum of squares is left without a root, as it is only compared with others. The alpha plays
// no part, being 0 in a finished look.
double distance(const Look& a, const Look& b) {
    double sum = 0;
    for (std::size_t i = 0; i < a.size(); ++i) {
        sum += std::pow(a[i].r - b[i].r, 2) + std::pow(a[i].g - b[i].g, 2) +
               std::pow(a[i].b - b[i].b, 2);
    }
    return sum;
}

// The index of the look in `looks` nearest to `look`.
std::size_t nearest(const Look& look, const std::vector<Look>& looks) {
    std::size_t best = 0;
    double bestDistance = std::numeric_limits<double>::max();
    for (std::size_t i = 0; i < looks.size(); ++i) {
        const double d = distance(look, looks[i]);
        // On a tie the lower index wins, so two pictures with equal looks would make the test of
        // the later one fail.
        if (d < bestDistance) {
            best = i;
            bestDistance = d;
        }
    }
    return best;
}

// The scale is used twice, for the bitmap's size and for the painter, so the draw function keeps
// working in stage units. Fractions of a pixel in the size are cut off.
Bitmap painted(void (*draw)(ArtPainter&), StageSize size, double scale, Ink ink) {
    ArtPainter painter(int(size.width * scale), int(size.height * scale), true, scale, ink);
    draw(painter);
    return painter.finish();
}

TEST(DrawerArt, AStickersIconIsDrawnFromTheStickerItPlaces) {
    // The icons are found as the registry finds them: from the sticker files' names.
    app::StickerSelectionChanged onSelection;
    // The signal is declared before the registry built with it, and so is destroyed after it.
    app::StickerModel registry(onSelection);
    std::map<std::string_view, int> numbers;
    std::vector<Look> stickers;
    std::vector<std::string> icons;
    for (const StickerDesign& design : stickerDesigns()) {
        // Each group counts for itself from 1: the map starts a new group at 0 and the increment
        // comes before the use. The order of the designs therefore decides the file names.
        const std::string file =
            "/data/gfx/@4x/" + stickerFile(design.group, ++numbers[design.group]);
        ASSERT_TRUE(registry.registerSticker(file)) << file;
        // Takes the last id as that of the sticker just registered, so this has to follow its
        // registration directly.
        const std::optional<app::StickerVo> vo = registry.getVo(registry.ids().back());
        ASSERT_TRUE(vo.has_value());
        ASSERT_TRUE(hasTexture(vo->id()) && hasTexture(vo->selectedId())) << file;
        const Bitmap sticker = painted(design.draw, STICKER_SIZE, 0.5, Ink::Colour);
        // The looks and the icon ids are filled in step, so one index means the same sticker in
        // both.
        stickers.push_back(lookOf(*sticker, sticker->rect()));
        icons.push_back(vo->id());
    }
    // Runs only after the first loop, because each icon is compared with the looks of all
    // stickers. It must be closer to its own than to any other, which needs no fixed limit for the
    // distance.
    for (std::size_t i = 0; i < icons.size(); ++i) {
        const Bitmap icon = drawn(icons[i], 1);
        EXPECT_EQ(nearest(lookOf(*icon, icon->rect()), stickers), i) << icons[i];
    }
}

TEST(DrawerArt, AnArtIconShowsThePictureItLays) {
    // The boot's art table: "art_icon0001" to "…0004" are the drawings, then the backgrounds.
    struct Art {
        // Points into the tables of artDrawings and artBackgrounds, which have to stay alive until
        // the last loop is done.
        const ArtPicture* picture;
        StageSize size;
        Ink ink;
    };
    std::vector<Art> art;
    for (const ArtPicture& drawing : artDrawings()) {
        art.push_back({&drawing, DRAWING_SIZE, Ink::Outline});
    }
    for (const ArtPicture& background : artBackgrounds()) {
        art.push_back({&background, BACKGROUND_SIZE, Ink::Colour});
    }
    // The number in an icon's id is its place in this list, so the drawings must come first. The
    // id built below has room for one digit after "000", which seven pictures keep to.
    ASSERT_EQ(art.size(), 7u);
    std::vector<Look> pictures;
    for (const Art& a : art) {
        const Bitmap picture = painted(a.picture->draw, a.size, 0.1, a.ink);
        pictures.push_back(lookOf(*picture, picture->rect()));
    }
    for (std::size_t i = 0; i < art.size(); ++i) {
        const std::string id = "art_icon000" + std::to_string(i + 1);
        const Bitmap icon = drawn(id, 1);
        // Inside the card's edge.
        const native::IntRect inside{icon->width() / 10, icon->height() / 10,
                                     icon->width() * 8 / 10, icon->height() * 8 / 10};
        EXPECT_EQ(nearest(lookOf(*icon, inside), pictures), i)
            << id << " for " << art[i].picture->file;
    }
}

} // namespace
} // namespace datagen
