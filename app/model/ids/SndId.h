#pragma once
// The sound tree's group names, the names under which the asset service files the sounds, and
// the builder of the voice-line ids. Names keep their mixed case and hyphens exactly: they are
// the sound files' names. Effects play from the "fx" group, the animated stickers' sounds from
// its child "stickers", the spoken prompts ("R_029") from "voice".

#include <span>
#include <string>
#include <string_view>

namespace app {

class SndId {
public:
    SndId() = delete;

    static constexpr std::string_view FX = "fx";
    static constexpr std::string_view STICKERS = "stickers";
    static constexpr std::string_view VOICE = "voice";

    // In "fx".
    static constexpr std::string_view BUTTON_MOSSA_SNORT = "button_mossa_snort";
    static constexpr std::string_view BUTTON_TIBBET_SNORT = "button_tibbet_snort";
    static constexpr std::string_view BUTTON_SPLAT_MOSSA = "button_splat_mossa";
    static constexpr std::string_view BUTTON_SPLAT_TIBBET = "button_splat_tibbet";
    static constexpr std::string_view ENCOURAGE_MOSSA = "encourage_mossa";
    static constexpr std::string_view ENCOURAGE_TIBBET = "encourage_tibbet";
    static constexpr std::string_view SEESAW_OOOOH = "SeeSaw_Ooooh";
    static constexpr std::string_view PAINT_SPLODGE1 = "paint_splodge1";
    // "slodge" is the sound file's own spelling.
    static constexpr std::string_view PAINT_SLODGE_LONG = "paint_slodge_long";
    static constexpr std::string_view PAINT_SPLODGE2 = "paint_splodge2";
    static constexpr std::string_view TOOL_BUBBLES_CREATE = "tool_bubbles_create";
    static constexpr std::string_view TOOL_BUBBLES_POP = "tool_bubbles_pop";
    static constexpr std::string_view TRUMPET1 = "trumpet1";
    static constexpr std::string_view TRUMPET2 = "trumpet2";
    static constexpr std::string_view TRUMPET3 = "trumpet3";
    static constexpr std::string_view TRUMPET4 = "trumpet4";
    static constexpr std::string_view TRUMPET5 = "trumpet5";
    static constexpr std::string_view WAND_TOOL = "wand_tool";
    static constexpr std::string_view TITLE_SPLATS = "title_splats";

    // In "stickers".
    static constexpr std::string_view JACKINBOX_BOING = "JackinBox_Boing";
    static constexpr std::string_view MOSSA_SPLAT_MUDDY_PUDDLE = "mossa-splat-muddy-puddle";
    static constexpr std::string_view STICKER_DUCK = "sticker_duck";
    static constexpr std::string_view STICKER_HAT = "sticker_hat";
    static constexpr std::string_view STICKER_TRAIN = "sticker_train";
    static constexpr std::string_view FLOWER_GROWING = "flower_growing";
    static constexpr std::string_view SWISHY_FISH_JUMP_OUT_AND_IN = "swishy_fish_jump_out_and_in";
    static constexpr std::string_view KITE = "kite";

    // The sounds of "fx" and of "stickers", in the order above.
    static std::span<const std::string_view> fxSounds();
    static std::span<const std::string_view> stickerSounds();

    // A voice-line id: the prefix, "_", and the number with leading zeros up to three digits:
    // ("R", 29) gives "R_029", ("R", 1234) "R_1234".
    static std::string id(std::string_view prefix, int number);
    static std::string I(int number) { return id("I", number); }
    static std::string Q(int number) { return id("Q", number); }
    static std::string R(int number) { return id("R", number); }
    static std::string F(int number) { return id("F", number); }
    static std::string M(int number) { return id("M", number); }
};

} // namespace app
