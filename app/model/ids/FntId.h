#pragma once
// The font families of the app's texts. Views read `Mossa()` (labels and body texts) and
// `Calibri_Bold()` (titles and settings labels) when they build their text formats. The font
// step of the boot switches both to the CJK family for the locales whose scripts the other two
// fonts lack, before any view exists; nothing switches them afterwards.

#include <string_view>

namespace app {

class FntId {
public:
    FntId() = delete;

    static constexpr std::string_view Name_Mossa = "mossa";
    static constexpr std::string_view Name_Calibri_Bold = "calibri_Bold";
    static constexpr std::string_view Name_NotoSansCJKtcRegular = "notoSansCJKtcRegular";

    // "mossa", or the CJK family once switched.
    static std::string_view Mossa();
    // "calibri_Bold", or the CJK family once switched.
    static std::string_view Calibri_Bold();

    // True sets both families to the CJK one; false puts both back to their own fonts.
    static void useCjkFamilies(bool isCjk);

private:
    // The one switch behind both families; set once at boot.
    static bool _isCjk;
};

} // namespace app
