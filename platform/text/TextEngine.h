#pragma once
// The one text engine of both display layers. It is made once, at start-up, from the fonts
// folder in the application folder; the views ask it to lay out their texts (TextLayout), which
// the GPU layer turns into textures (TextLayout::toBitmap) and the native layer draws
// (TextField).
//
// Its fontconfig sees only the fonts of that folder, never the machine's, so a text looks the
// same everywhere; the app's family names are mapped by FontFamilies.h. Layout runs at 72 dpi
// with unhinted metrics: sizes are pixels, and a layout measures the same at any scale.
//
// A TextEngine is a cheap handle: copies share the same fonts, and whatever it laid out stays
// valid when the engine goes. One thread only.

#include "platform/base/Expected.h"
#include "platform/text/GObjectRef.h"
#include "platform/text/TextFormat.h"
#include "platform/text/TextLayout.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

typedef struct _PangoContext PangoContext;
typedef struct _PangoAttrList PangoAttrList;

namespace text {

class TextEngine;

// The engine, or why it could not be made.
using TextEngineResult = platform::Expected<TextEngine>;

class TextEngine {
public:
    // Reads every font file under `fontsFolder` (the folder mt_copy_fonts fills). Fails when the
    // folder is missing or holds no font.
    static TextEngineResult create(const std::filesystem::path& fontsFolder);

    // Plain text: shown letter for letter, "\n" (also "\r\n", "\r") breaks the line. Invalid UTF-8
    // or an overlong text comes out mended, with a failed status in the layout.
    TextLayout layoutText(std::string_view plain, const TextFormat& format,
                          const TextBox& box = {}) const;
    // The HTML subset of HtmlMarkup.h. Malformed HTML comes out as plain text with a failed
    // status in the layout.
    TextLayout layoutHtml(std::string_view html, const TextFormat& format,
                          const TextBox& box = {}) const;

    // The font families the engine can use, sorted; Pango adds its generic names (Sans, Serif,
    // Monospace, System-ui), which resolve to the same fonts.
    std::vector<std::string> families() const;

private:
    explicit TextEngine(GObjectRef<PangoContext> context);
    TextLayout layout(std::string_view textUtf8, PangoAttrList* attributes,
                      const TextFormat& format, const TextBox& box, platform::Status status) const;

    GObjectRef<PangoContext> _context;
};

} // namespace text
