/*
 * Both font getters read one shared switch on every call, so names fetched before a switch stay
 * unchanged.
 */
#include "app/model/ids/FntId.h"

namespace app {

bool FntId::_isCjk = false;

std::string_view FntId::Mossa() {
    return _isCjk ? Name_NotoSansCJKtcRegular : Name_Mossa;
}

std::string_view FntId::Calibri_Bold() {
    return _isCjk ? Name_NotoSansCJKtcRegular : Name_Calibri_Bold;
}

void FntId::useCjkFamilies(bool isCjk) {
    _isCjk = isCjk;
}

} // namespace app
