/*
 * Turns texture specs into atlas pages at one multiplier. The shared specs are rendered to
 * bitmaps, sorted by atlas group, packed into cells, copied onto pages and written as PNG files
 * beside an XML index; then each locale's specs take the same path into an atlas of their own.
 * Bitmaps and specs are passed on by pointer between these steps, so their containers must outlive
 * the packing and the contact sheet. A failed write or encode adds a text to an error list and the
 * work goes on.
 */
#include "tools/datagen/AtlasWriter.h"

#include "platform/image/ImageCodec.h"
#include "platform/native/BitmapData.h"
#include "tools/contact/ContactLabel.h"
#include "tools/datagen/AtlasPacker.h"
#include "tools/datagen/CaptionArt.h"
#include "tools/datagen/TextureArt.h"
#include "tools/datagen/TextureTable.h"

#include <cairo.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <memory>
#include <span>
#include <sstream>
#include <string_view>

namespace datagen {
namespace {

using Bitmap = std::shared_ptr<native::BitmapData>;

// Ties a finished bitmap to the spec it was drawn from. Copies are cheap, since they share the
// bitmap, but the spec is not owned and must stay in place for as long as the entry is used.
struct Rendered {
    const TextureSpec* spec = nullptr;
    Bitmap pixels;
};

// Pixel size of a stage-unit length at the multiplier, at least one pixel and never beyond a
// page (with its extruded edge).
int pixelsOf(int units, double scale) {
    // Rounds to the nearest pixel, where the function of the same name in ArtSizes.h cuts down:
    // 250 units at 0.75 give 187.5, so 188 here and 187 there.
    const long pixels = std::lround(double(units) * scale);
    // One unit at 0.25 would round to 0, an empty bitmap, so it becomes 1. The upper limit of 4094
    // leaves room for the two edge pixels that writeAtlas adds, which makes 4096, exactly one page
    // side.
    return int(std::clamp(pixels, 1L, long(AtlasWriter::MAX_PAGE_SIDE - 2)));
}

Rendered render(const TextureSpec& spec, double scale, const CaptionArt& captions) {
    const int width = pixelsOf(spec.width, scale);
    const int height = pixelsOf(spec.height, scale);
    Bitmap bitmap = native::BitmapData::create(width, height, true, 0);
    cairo_t* cr = cairo_create(bitmap->surface());
    // The scale comes from the rounded bitmap size, not from the multiplier, so the drawing fills
    // the bitmap to its borders: 101 units at 0.25 make 25 pixels and a factor of 25/101. Spec
    // sizes must not be zero.
    cairo_scale(cr, double(width) / double(spec.width), double(height) / double(spec.height));
    drawTexture(cr, spec);
    // The name goes on after drawTexture, since it has to lie over the bubble, and under the same
    // scale, since both draw in stage units.
    if (spec.style == TextureStyle::Caption) {
        captions.drawName(cr, spec);
    }
    cairo_destroy(cr);
    // Cairo may hold back drawing, so it is flushed before blitExtruded reads the pixels directly.
    cairo_surface_flush(bitmap->surface());
    bitmap->markChanged(bitmap->rect());
    return {&spec, std::move(bitmap)};
}

// Copies the texture into the page with its edge pixels repeated one pixel outwards, so that
// filtering at the region's border samples the texture's own colours, not a neighbour's.
void blitExtruded(native::BitmapData& page, const native::BitmapData& texture, int cellX,
                  int cellY) {
    const int w = texture.width();
    const int h = texture.height();
    const std::uint32_t* source = texture.pixels();
    std::uint32_t* target = page.pixels();
    for (int y = 0; y < h + 2; ++y) {
        // Clamping maps the border cells to the nearest texture pixel: for a height of 4, y runs
        // from 0 to 5 and reads rows 0, 0, 1, 2, 3, 3. The texture itself therefore starts one
        // pixel right of and below the cell's corner.
        const int sy = std::clamp(y - 1, 0, h - 1);
        for (int x = 0; x < w + 2; ++x) {
            const int sx = std::clamp(x - 1, 0, w - 1);
            // Indexing takes rows as packed without padding, and nothing here checks bounds: the
            // cell, two pixels larger than the texture each way, must lie within the page.
            target[std::size_t(cellY + y) * std::size_t(page.width()) + std::size_t(cellX + x)] =
                source[std::size_t(sy) * std::size_t(w) + std::size_t(sx)];
        }
    }
}

// Works in one pass over the input, so the ampersands it inserts are not escaped again.
// Apostrophes stay as they are, which is enough for attributes in double quotes.
std::string escaped(const std::string& text) {
    std::string out;
    for (char c : text) {
        switch (c) {
        case '&':
            out += "&amp;";
            break;
        case '<':
            out += "&lt;";
            break;
        case '>':
            out += "&gt;";
            break;
        case '"':
            out += "&quot;";
            break;
        default:
            out += c;
        }
    }
    return out;
}

// Packs and writes one atlas: "<path>.xml" and "<path>_<n>.png".
void writeAtlas(const OutputFolder& folder, const std::filesystem::path& path,
                const std::vector<const Rendered*>& textures, std::vector<std::string>& errors) {
    std::vector<PackSize> sizes;
    sizes.reserve(textures.size());
    for (const Rendered* texture : textures) {
        // The two extra pixels hold the extruded edge on both sides. Sizes are pushed in texture
        // order because places are later looked up by the same index.
        sizes.push_back({texture->pixels->width() + 2, texture->pixels->height() + 2});
    }
    const PackResult packed = packShelves(sizes, AtlasWriter::MAX_PAGE_SIDE, AtlasWriter::GAP);
    const std::string stem = path.filename().string();

    std::ostringstream xml;
    xml << "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<atlas>\n";
    for (std::size_t page = 0; page < packed.pageWidths.size(); ++page) {
        const std::string file = stem + "_" + std::to_string(page) + ".png";
        Bitmap pixels =
            native::BitmapData::create(packed.pageWidths[page], packed.pageHeights[page], true, 0);
        xml << "  <page file=\"" << escaped(file) << "\">\n";
        // Scans the whole list for each page, so that a page's regions end up nested in its own
        // element whatever order the packer filled the pages in.
        for (std::size_t i = 0; i < textures.size(); ++i) {
            const PackedRect& place = packed.places[i];
            if (place.page != int(page)) {
                continue;
            }
            const native::BitmapData& texture = *textures[i]->pixels;
            blitExtruded(*pixels, texture, place.x, place.y);
            // The index gives the texture without its extruded edge: a cell at 0, 0 yields a
            // region at 1, 1 with the plain texture size.
            xml << "    <region name=\"" << escaped(textures[i]->spec->name) << "\" x=\""
                << place.x + 1 << "\" y=\"" << place.y + 1 << "\" w=\"" << texture.width()
                << "\" h=\"" << texture.height() << "\"/>\n";
        }
        xml << "  </page>\n";
        pixels->markChanged(pixels->rect());
        const image::EncodeResult png = image::encodePng(*pixels);
        const std::string error = png.isOk()
                                      ? folder.write(path.parent_path() / file, png.value())
                                      : "cannot encode " + file + ": " + png.error().message();
        if (!error.empty()) {
            errors.push_back(error);
        }
    }
    xml << "</atlas>\n";
    const std::string text = xml.str();
    // The span only views the string's memory, so the text is kept in a named variable until the
    // write is done.
    const std::span<const std::uint8_t> bytes(reinterpret_cast<const std::uint8_t*>(text.data()),
                                              text.size());
    const std::string error = folder.write(path.string() + ".xml", bytes);
    if (!error.empty()) {
        errors.push_back(error);
    }
}

std::string atlasName(AtlasGroup group) {
    switch (group) {
    case AtlasGroup::Default:
        return "default";
    case AtlasGroup::SceneHome:
        return "scene_home";
    case AtlasGroup::SceneDraw:
        return "scene_draw";
    case AtlasGroup::SceneEnd:
        return "scene_end";
    case AtlasGroup::Locale:
        return "loc";
    }
    return "default";
}

// Every texture shrunk into a cell with its name below, in table order.
void writeContactSheet(const OutputFolder& folder, const std::filesystem::path& relative,
                       const std::vector<Rendered>& textures, std::vector<std::string>& errors) {
    constexpr int CELL_W = 380;
    constexpr int CELL_H = 150;
    constexpr int PICTURE = 124;
    constexpr int COLUMNS = 8;
    constexpr int LABEL_SCALE = 2;
    // Rounds up to whole rows: 17 textures give 24 / 8 = 3. With no textures the sheet is still
    // one pixel high.
    const int rows = (int(textures.size()) + COLUMNS - 1) / COLUMNS;
    Bitmap sheet =
        native::BitmapData::create(CELL_W * COLUMNS, std::max(1, CELL_H * rows), false, 0xFFF4F0F6);
    cairo_t* cr = cairo_create(sheet->surface());
    for (std::size_t i = 0; i < textures.size(); ++i) {
        const native::BitmapData& texture = *textures[i].pixels;
        const double x = double(int(i) % COLUMNS * CELL_W);
        const double y = double(int(i) / COLUMNS * CELL_H);
        // Only shrinks, never enlarges: a 256 pixel square gets 124/256, while a 100 pixel one
        // stays as it is. The picture ends at most 128 pixels down the cell, above the label at
        // 134.
        const double fit =
            std::min(1.0, double(PICTURE) / double(std::max(texture.width(), texture.height())));
        cairo_save(cr);
        cairo_translate(cr, x + (CELL_W - double(texture.width()) * fit) / 2, y + 4);
        cairo_scale(cr, fit, fit);
        cairo_set_source_surface(cr, texture.surface(), 0, 0);
        cairo_paint(cr);
        cairo_restore(cr);
    }
    // Labels are drawn on the bitmap rather than through the context, so cairo's work is finished
    // and flushed first.
    cairo_destroy(cr);
    cairo_surface_flush(sheet->surface());
    for (std::size_t i = 0; i < textures.size(); ++i) {
        contact::drawLabel(*sheet, textures[i].spec->name, int(i) % COLUMNS * CELL_W + 6,
                           int(i) / COLUMNS * CELL_H + CELL_H - 16, LABEL_SCALE);
    }
    sheet->markChanged(sheet->rect());
    const image::EncodeResult png = image::encodePng(*sheet);
    const std::string error =
        png.isOk() ? folder.write(relative, png.value()) : "cannot encode the contact sheet";
    if (!error.empty()) {
        errors.push_back(error);
    }
}

} // namespace

std::vector<Multiplier> AtlasWriter::multipliers() {
    return {{"@1x", 0.25}, {"@2x", 0.75}, {"@4x", 1.0}};
}

// Keeps its working state in locals, as writeAtlases runs it on several threads at once, one for
// each multiplier, with the same output folder.
std::vector<std::string> AtlasWriter::write(const OutputFolder& folder,
                                            const Multiplier& multiplier,
                                            const std::filesystem::path& contactSheet,
                                            const CaptionArt& captions) {
    std::vector<std::string> errors;
    const std::filesystem::path atlasFolder =
        std::filesystem::path("data/gfx") / multiplier.folder / "atlas";
    const std::vector<TextureSpec> specs = sharedTextures();
    std::vector<Rendered> rendered;
    rendered.reserve(specs.size());
    for (const TextureSpec& spec : specs) {
        rendered.push_back(render(spec, multiplier.scale, captions));
    }
    for (AtlasGroup group : {AtlasGroup::Default, AtlasGroup::SceneHome, AtlasGroup::SceneDraw,
                             AtlasGroup::SceneEnd}) {
        std::vector<const Rendered*> members;
        // Members point into the rendered list, so that list must not grow until the shared
        // atlases are written.
        for (const Rendered& texture : rendered) {
            if (texture.spec->group == group) {
                members.push_back(&texture);
            }
        }
        writeAtlas(folder, atlasFolder / atlasName(group), members, errors);
    }

    // The contact sheet keeps pointers to the first locale's specs: they stay in place.
    std::vector<std::vector<TextureSpec>> localeSpecs;
    localeSpecs.reserve(atlasLocales().size());
    for (const std::string& locale : atlasLocales()) {
        localeSpecs.push_back(localeTextures(locale));
        std::vector<Rendered> texts;
        std::vector<const Rendered*> members;
        texts.reserve(localeSpecs.back().size());
        for (const TextureSpec& spec : localeSpecs.back()) {
            texts.push_back(render(spec, multiplier.scale, captions));
        }
        // Pointers are taken only once the list is complete, so its growth cannot invalidate them.
        for (const Rendered& text : texts) {
            members.push_back(&text);
        }
        writeAtlas(folder, atlasFolder / "loc" / locale, members, errors);
        // True only in the first round, so the contact sheet shows one locale's textures after the
        // shared ones. The appended copies share their bitmaps and outlive the local list.
        if (localeSpecs.size() == 1) {
            rendered.insert(rendered.end(), texts.begin(), texts.end());
        }
    }
    if (!contactSheet.empty()) {
        writeContactSheet(folder, contactSheet, rendered, errors);
    }
    return errors;
}

} // namespace datagen
