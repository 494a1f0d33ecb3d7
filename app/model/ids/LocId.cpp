/*
 * Keeps the locale ids in one fixed array and hands out views of it, so the views stay valid for
 * the whole run and nothing is copied.
 */
#include "app/model/ids/LocId.h"

#include <array>

namespace app {

namespace {

constexpr std::array<std::string_view, 18> IN_FILE_ORDER{
    LocId::HOME_VO_TRIGGER_01, LocId::HOME_VO_TRIGGER_02, LocId::OPT_PAINT_MOSSA,
    LocId::OPT_PAINT_TIBBET,   LocId::OPT_HELP,           LocId::OPT_HOME,
    LocId::OPT_SOUND_ON,       LocId::OPT_SOUND_OFF,      LocId::DONE_PIC_SAVED,
    LocId::DONE_MENU_SAVE,     LocId::DONE_MENU_BACK,     LocId::DEFAULT_IMAGE_NAME,
    LocId::HELP_TITLE,         LocId::HELP_PAGE_01,       LocId::HELP_PAGE_02,
    LocId::HELP_PAGE_03,       LocId::HELP_PAGE_04,       LocId::SPLASH_01,
};

// Counts the entries at the front of the array, so a new sound id must go before OPT_PAINT_MOSSA
// and raise this number.
constexpr std::size_t SOUND_ENTRY_COUNT = 2;

} // namespace

std::span<const std::string_view> LocId::all() {
    return IN_FILE_ORDER;
}

std::span<const std::string_view> LocId::soundEntries() {
    return std::span<const std::string_view>(IN_FILE_ORDER).first(SOUND_ENTRY_COUNT);
}

} // namespace app
