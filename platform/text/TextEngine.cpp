#include "platform/text/TextEngine.h"

#include "platform/text/FontFamilies.h"
#include "platform/text/HtmlMarkup.h"
#include "platform/text/HtmlValues.h"

#include <fontconfig/fontconfig.h>
#include <pango/pangocairo.h>
#include <pango/pangofc-fontmap.h>

#include <algorithm>
#include <cmath>
#include <memory>

namespace text {

namespace {

// The layout resolution at which a point is a pixel.
constexpr double POINTS_PER_INCH = 72;

// Bold and italic of a font that has no such face are drawn by slanting and emboldening the
// regular one, as a desktop's fontconfig set-up does; an empty configuration has no such rules.
constexpr const char* SYNTHETIC_STYLES = R"(<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "urn:fontconfig:fonts.dtd">
<fontconfig>
  <match target="font">
    <test name="slant"><const>roman</const></test>
    <test target="pattern" name="slant" compare="not_eq"><const>roman</const></test>
    <edit name="matrix" mode="assign">
      <times><name>matrix</name>
        <matrix><double>1</double><double>0.2</double><double>0</double><double>1</double></matrix>
      </times>
    </edit>
    <edit name="slant" mode="assign"><const>oblique</const></edit>
  </match>
  <match target="font">
    <test name="weight" compare="less_eq"><const>medium</const></test>
    <test target="pattern" name="weight" compare="more_eq"><const>bold</const></test>
    <edit name="embolden" mode="assign"><bool>true</bool></edit>
    <edit name="weight" mode="assign"><const>bold</const></edit>
  </match>
</fontconfig>
)";

struct FcConfigRelease {
    void operator()(FcConfig* c) const { FcConfigDestroy(c); }
};
struct AttrListRelease {
    void operator()(PangoAttrList* l) const { pango_attr_list_unref(l); }
};
struct FontDescriptionRelease {
    void operator()(PangoFontDescription* d) const { pango_font_description_free(d); }
};

// Adds the font files of the folder, in name order, and gives how many fontconfig took. File by
// file, because adding a whole folder makes fontconfig try to write a cache (and complain
// on stderr when it cannot); files that are not fonts are passed over.
int addFonts(FcConfig* config, const std::filesystem::path& folder) {
    std::vector<std::filesystem::path> files;
    std::error_code ec;
    for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end;
         it.increment(ec)) {
        if (it->is_regular_file(ec)) {
            files.push_back(it->path());
        }
    }
    std::sort(files.begin(), files.end());
    int added = 0;
    for (const std::filesystem::path& file : files) {
        const std::string name = file.string();
        if (FcConfigAppFontAddFile(config, reinterpret_cast<const FcChar8*>(name.c_str()))) {
            ++added;
        }
    }
    return added;
}

// Plain text with its line breaks as "\n" and no control characters but tabs.
std::string cleanPlain(std::string_view plain) {
    const std::string valid = validUtf8(plain.substr(0, std::min(plain.size(), MAX_TEXT_BYTES)));
    std::string out;
    out.reserve(valid.size());
    for (std::size_t i = 0; i < valid.size(); ++i) {
        const char c = valid[i];
        if (c == '\r') {
            out += '\n';
            if (i + 1 < valid.size() && valid[i + 1] == '\n') {
                ++i;
            }
        } else if (!htmlvalues::isDroppedControl(uint8_t(c))) {
            out += c;
        }
    }
    return out;
}

// The font map never lets go of its configuration on its own, and with it every font it read;
// so, as the map itself goes, it is shut down and given none. Not sooner: Pango matches fonts on
// threads of its own, each holding the map until its last touch of the map's tables, and a map
// shut down under one of them has those tables destroyed while the thread still reads them.
// This runs on whichever thread lets go of the map last, when nothing else can reach it.
void releaseFontMap(gpointer /*data*/, GObject* fontMap) {
    pango_fc_font_map_shutdown(PANGO_FC_FONT_MAP(fontMap));
    pango_fc_font_map_set_config(PANGO_FC_FONT_MAP(fontMap), nullptr);
}

std::unique_ptr<PangoFontDescription, FontDescriptionRelease> describe(const TextFormat& format) {
    std::unique_ptr<PangoFontDescription, FontDescriptionRelease> d(pango_font_description_new());
    pango_font_description_set_family(d.get(), familyList(format.family).c_str());
    const double size = std::isfinite(format.size)
                            ? std::clamp(format.size, MIN_FONT_SIZE, MAX_FONT_SIZE)
                            : MIN_FONT_SIZE;
    pango_font_description_set_size(d.get(), int(std::lround(size * PANGO_SCALE)));
    pango_font_description_set_weight(d.get(),
                                      format.bold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
    pango_font_description_set_style(d.get(),
                                     format.italic ? PANGO_STYLE_ITALIC : PANGO_STYLE_NORMAL);
    return d;
}

PangoAlignment toPango(Align align) {
    switch (align) {
    case Align::Center:
        return PANGO_ALIGN_CENTER;
    case Align::Right:
        return PANGO_ALIGN_RIGHT;
    case Align::Left:
        break;
    }
    return PANGO_ALIGN_LEFT;
}

} // namespace

TextEngine::TextEngine(GObjectRef<PangoContext> context) : _context(std::move(context)) {}

TextEngineResult TextEngine::create(const std::filesystem::path& fontsFolder) {
    std::error_code ec;
    if (!std::filesystem::is_directory(fontsFolder, ec)) {
        return platform::Error("fonts folder not found: " + fontsFolder.string());
    }
    const std::unique_ptr<FcConfig, FcConfigRelease> config(FcConfigCreate());
    if (!config) {
        return platform::Error("fontconfig could not be set up");
    }
    FcConfigParseAndLoadFromMemory(config.get(), reinterpret_cast<const FcChar8*>(SYNTHETIC_STYLES),
                                   FcFalse);
    if (addFonts(config.get(), fontsFolder) == 0) {
        return platform::Error("no fonts in " + fontsFolder.string());
    }

    const auto fontMap =
        GObjectRef<PangoFontMap>::adopt(pango_cairo_font_map_new_for_font_type(CAIRO_FONT_TYPE_FT));
    if (!fontMap) {
        return platform::Error("the text engine has no FreeType font map");
    }
    // The font map takes its own reference to the configuration.
    pango_fc_font_map_set_config(PANGO_FC_FONT_MAP(fontMap.get()), config.get());
    pango_cairo_font_map_set_resolution(PANGO_CAIRO_FONT_MAP(fontMap.get()), POINTS_PER_INCH);

    g_object_weak_ref(G_OBJECT(fontMap.get()), &releaseFontMap, nullptr);

    auto context = GObjectRef<PangoContext>::adopt(pango_font_map_create_context(fontMap.get()));
    pango_cairo_context_set_resolution(context.get(), POINTS_PER_INCH);
    // Grey antialiasing (no colour fringes in a bitmap that is scaled and tinted) and no hinting,
    // so glyph positions do not depend on the scale a text is drawn at.
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    pango_cairo_context_set_font_options(context.get(), options);
    cairo_font_options_destroy(options);
    // A fixed language, not the environment's, so the same text shapes the same everywhere.
    pango_context_set_language(context.get(), pango_language_from_string("en"));
    return TextEngine(std::move(context));
}

TextLayout TextEngine::layoutText(std::string_view plain, const TextFormat& format,
                                  const TextBox& box) const {
    bool isValid = true;
    validUtf8(plain, &isValid);
    std::string problem = isValid ? "" : "text is not valid UTF-8";
    if (plain.size() > MAX_TEXT_BYTES) {
        problem += std::string(problem.empty() ? "" : "; ") + "text cut at " +
                   std::to_string(MAX_TEXT_BYTES) + " bytes";
    }
    platform::Status status;
    if (!problem.empty()) {
        status = platform::Error(std::move(problem));
    }
    return layout(cleanPlain(plain), nullptr, format, box, std::move(status));
}

TextLayout TextEngine::layoutHtml(std::string_view html, const TextFormat& format,
                                  const TextBox& box) const {
    MarkupResult m = htmlToMarkup(html, format.size);
    PangoAttrList* attributes = nullptr;
    char* shown = nullptr;
    GError* failure = nullptr;
    if (!pango_parse_markup(m.markup.c_str(), int(m.markup.size()), 0, &attributes, &shown, nullptr,
                            &failure)) {
        // The converter writes well-formed markup; this keeps a fault there from showing nothing.
        platform::Error refused("markup refused (" +
                                std::string(failure != nullptr ? failure->message : "?") +
                                "), shown as plain text");
        g_clear_error(&failure);
        return layout(cleanPlain(html), nullptr, format, box, std::move(refused));
    }
    const std::unique_ptr<PangoAttrList, AttrListRelease> owned(attributes);
    const std::string textUtf8(shown);
    g_free(shown);
    return layout(textUtf8, owned.get(), format, box, std::move(m.status));
}

TextLayout TextEngine::layout(std::string_view textUtf8, PangoAttrList* attributes,
                              const TextFormat& format, const TextBox& box,
                              platform::Status status) const {
    auto l = GObjectRef<PangoLayout>::adopt(pango_layout_new(_context.get()));
    pango_layout_set_font_description(l.get(), describe(format).get());
    pango_layout_set_alignment(l.get(), toPango(format.align));
    if (box.wordWrap && box.width > 0 && std::isfinite(box.width)) {
        pango_layout_set_wrap(l.get(), PANGO_WRAP_WORD_CHAR);
        pango_layout_set_width(l.get(), int(std::min(box.width, MAX_BOX_SIDE) * PANGO_SCALE));
    }
    pango_layout_set_text(l.get(), textUtf8.data(), int(textUtf8.size()));
    if (attributes != nullptr) {
        pango_layout_set_attributes(l.get(), attributes);
    }
    return TextLayout(std::move(l), format, box, std::move(status));
}

std::vector<std::string> TextEngine::families() const {
    PangoFontFamily** list = nullptr;
    int count = 0;
    pango_font_map_list_families(pango_context_get_font_map(_context.get()), &list, &count);
    std::vector<std::string> names;
    for (int i = 0; i < count; ++i) {
        names.emplace_back(pango_font_family_get_name(list[i]));
    }
    g_free(list);
    std::sort(names.begin(), names.end());
    return names;
}

} // namespace text
