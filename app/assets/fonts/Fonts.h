#pragma once
// The three fonts the app embeds, under the family names its texts use (FntId): "mossa", the
// display font (Comic Neue Bold stands in for the brand's), "calibri_Bold" (Carlito Bold) and
// "notoSansCJKtcRegular" (Noto Sans CJK TC Regular, for the CJK locales). The build copies the
// files into the "fonts" folder of the application folder (mt_copy_fonts); `load` makes the
// text engine over that folder alone, so every text field looks the same on every machine.
// The font boot step refers to it before any text is made.

#include "app/model/ids/FntId.h"
#include "platform/runtime/File.h"
#include "platform/text/TextEngine.h"

#include <array>
#include <string_view>

namespace app {

class Fonts {
public:
    Fonts() = delete;

    static constexpr std::string_view FOLDER_NAME = "fonts";

    struct EmbeddedFont {
        std::string_view family; // the app's family name
        std::string_view file;   // in FOLDER_NAME
    };
    static constexpr std::array<EmbeddedFont, 3> EMBEDDED = {{
        {FntId::Name_Mossa, "ComicNeue-Bold.otf"},
        {FntId::Name_Calibri_Bold, "Carlito-Bold.ttf"},
        {FntId::Name_NotoSansCJKtcRegular, "NotoSansCJK-Regular.ttc"},
    }};

    static runtime::File folderIn(const runtime::File& applicationFolder) {
        return applicationFolder.resolve(FOLDER_NAME);
    }
    // The text engine over the embedded fonts, or why it could not be made (no such folder, no
    // font in it).
    static text::TextEngineResult load(const runtime::File& applicationFolder) {
        return text::TextEngine::create(folderIn(applicationFolder).path());
    }
};

} // namespace app
