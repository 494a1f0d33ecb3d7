/*
 * Lists the sound names of the two groups in constant arrays, handed out as views that stay valid
 * for the whole run, and builds voice-line ids from a prefix and a padded number.
 */
#include "app/model/ids/SndId.h"

#include "framework/basis/NumUtil.h"

#include <array>

namespace app {

namespace {

constexpr int VOICE_NUMBER_DIGITS = 3;

// The array takes its size from the list, so a new effect needs only its constant and a line here;
// a constant left out is missing from fxSounds().
constexpr std::array FX_SOUNDS{
    SndId::BUTTON_MOSSA_SNORT,
    SndId::BUTTON_TIBBET_SNORT,
    SndId::BUTTON_SPLAT_MOSSA,
    SndId::BUTTON_SPLAT_TIBBET,
    SndId::ENCOURAGE_MOSSA,
    SndId::ENCOURAGE_TIBBET,
    SndId::SEESAW_OOOOH,
    SndId::PAINT_SPLODGE1,
    SndId::PAINT_SLODGE_LONG,
    SndId::PAINT_SPLODGE2,
    SndId::TOOL_BUBBLES_CREATE,
    SndId::TOOL_BUBBLES_POP,
    SndId::TRUMPET1,
    SndId::TRUMPET2,
    SndId::TRUMPET3,
    SndId::TRUMPET4,
    SndId::TRUMPET5,
    SndId::WAND_TOOL,
    SndId::TITLE_SPLATS,
};

constexpr std::array STICKER_SOUNDS{
    SndId::JACKINBOX_BOING,
    SndId::MOSSA_SPLAT_MUDDY_PUDDLE,
    SndId::STICKER_DUCK,
    SndId::STICKER_HAT,
    SndId::STICKER_TRAIN,
    SndId::FLOWER_GROWING,
    SndId::SWISHY_FISH_JUMP_OUT_AND_IN,
    SndId::KITE,
};

} // namespace

std::span<const std::string_view> SndId::fxSounds() {
    return FX_SOUNDS;
}

std::span<const std::string_view> SndId::stickerSounds() {
    return STICKER_SOUNDS;
}

std::string SndId::id(std::string_view prefix, int number) {
    std::string result(prefix);
    result += '_';
    // Three is a minimum width, not a limit: 7 becomes "007".
    result += framework::NumUtil::getString(number, VOICE_NUMBER_DIGITS);
    return result;
}

} // namespace app
