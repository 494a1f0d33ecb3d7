/*
 * Appends the art id to a fixed base as it stands: "art_icon0003" gives
 * "/modal/bg/confirm_art/art_icon0003".
 */
#include "app/model/ids/SecId.h"

namespace app {

namespace {

constexpr std::string_view CONFIRM_ART_MODAL_BASE = "/modal/bg/confirm_art/";

} // namespace

std::string SecId::CONFIRM_ART_MODAL(std::string_view artId) {
    std::string path(CONFIRM_ART_MODAL_BASE);
    path += artId;
    return path;
}

} // namespace app
