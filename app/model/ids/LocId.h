#pragma once
// The ids of the locale file's entries, each its constant's name in lower case. The text assets
// hand a view an entry by its id; the views choose how to read it (plain, HTML or raw). Two are
// numbers of seconds (the home screen's button bounces); three are read by no view.

#include <span>
#include <string_view>

namespace app {

class LocId {
public:
    LocId() = delete;

    static constexpr std::string_view OPT_HOME = "opt_home";
    static constexpr std::string_view OPT_HELP = "opt_help";
    static constexpr std::string_view OPT_SOUND_ON = "opt_sound_on";
    static constexpr std::string_view OPT_SOUND_OFF = "opt_sound_off";
    static constexpr std::string_view OPT_PAINT_MOSSA = "opt_paint_mossa";
    static constexpr std::string_view OPT_PAINT_TIBBET = "opt_paint_tibbet";
    static constexpr std::string_view DONE_MENU_BACK = "done_menu_back";
    static constexpr std::string_view DONE_MENU_SAVE = "done_menu_save";
    static constexpr std::string_view DONE_PIC_SAVED = "done_pic_saved";
    static constexpr std::string_view DEFAULT_IMAGE_NAME = "default_image_name";
    static constexpr std::string_view HELP_TITLE = "help_title";
    static constexpr std::string_view HELP_PAGE_01 = "help_page_01";
    static constexpr std::string_view HELP_PAGE_02 = "help_page_02";
    static constexpr std::string_view HELP_PAGE_03 = "help_page_03";
    static constexpr std::string_view HELP_PAGE_04 = "help_page_04";
    static constexpr std::string_view SPLASH_01 = "splash_01";
    static constexpr std::string_view HOME_VO_TRIGGER_01 = "home_vo_trigger_01";
    static constexpr std::string_view HOME_VO_TRIGGER_02 = "home_vo_trigger_02";

    // Every id in the order in which a locale file holds them: the two `snd` entries first,
    // then the sixteen `txt` entries.
    static std::span<const std::string_view> all();
    // The ids of the `snd` entries, whose text is a number of seconds.
    static std::span<const std::string_view> soundEntries();
};

} // namespace app
