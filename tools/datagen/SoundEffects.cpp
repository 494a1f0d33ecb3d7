/*
 * Turns a sound id into finished WAV bytes and gives them a place on disk. The id picks a recipe
 * from a table, the recipe draws on a Noise seeded from that same id, and the raw signal is then
 * faded, normalised and encoded. What gets written is decided by SndId's two lists and not by the
 * table, so a new sound needs an entry in both places.
 */
#include "tools/datagen/SoundEffects.h"

#include "app/model/ids/SndId.h"
#include "tools/datagen/FxSounds.h"
#include "tools/datagen/Noise.h"
#include "tools/datagen/StickerSounds.h"
#include "tools/datagen/Wav.h"

#include <algorithm>
#include <array>
#include <span>

namespace datagen {

namespace {

using app::SndId;

constexpr std::string_view SOUND_ROOT = "data/snd";
constexpr std::string_view EXTENSION = ".wav";
// Short enough that no start is heard as a click, long enough at the end for a ringing tail.
constexpr double FADE_IN_SECONDS = 0.004;
constexpr double FADE_OUT_SECONDS = 0.02;

// The maker is a plain function pointer, so a lambda without captures fits too. The trumpets use
// that to pass their index, 0 for TRUMPET1 up to 4 for TRUMPET5, and to ignore the Noise.
struct Recipe {
    std::string_view id;
    Signal (*make)(Noise& noise);
};

constexpr std::array RECIPES{
    Recipe{SndId::BUTTON_MOSSA_SNORT, FxSounds::mossaSnort},
    Recipe{SndId::BUTTON_TIBBET_SNORT, FxSounds::tibbetSnort},
    Recipe{SndId::BUTTON_SPLAT_MOSSA, FxSounds::mossaSplat},
    Recipe{SndId::BUTTON_SPLAT_TIBBET, FxSounds::tibbetSplat},
    Recipe{SndId::ENCOURAGE_MOSSA, FxSounds::mossaEncourage},
    Recipe{SndId::ENCOURAGE_TIBBET, FxSounds::tibbetEncourage},
    Recipe{SndId::SEESAW_OOOOH, FxSounds::seeSawOoh},
    Recipe{SndId::PAINT_SPLODGE1, FxSounds::paintSplodgeStart},
    Recipe{SndId::PAINT_SLODGE_LONG, FxSounds::paintSmear},
    Recipe{SndId::PAINT_SPLODGE2, FxSounds::paintSplodgeEnd},
    Recipe{SndId::TOOL_BUBBLES_CREATE, FxSounds::bubblesCreate},
    Recipe{SndId::TOOL_BUBBLES_POP, FxSounds::bubblesPop},
    Recipe{SndId::TRUMPET1, [](Noise&) { return FxSounds::trumpet(0); }},
    Recipe{SndId::TRUMPET2, [](Noise&) { return FxSounds::trumpet(1); }},
    Recipe{SndId::TRUMPET3, [](Noise&) { return FxSounds::trumpet(2); }},
    Recipe{SndId::TRUMPET4, [](Noise&) { return FxSounds::trumpet(3); }},
    Recipe{SndId::TRUMPET5, [](Noise&) { return FxSounds::trumpet(4); }},
    Recipe{SndId::WAND_TOOL, FxSounds::wand},
    Recipe{SndId::TITLE_SPLATS, FxSounds::titleSplats},
    Recipe{SndId::JACKINBOX_BOING, StickerSounds::jackInBoxBoing},
    Recipe{SndId::MOSSA_SPLAT_MUDDY_PUDDLE, StickerSounds::muddyPuddle},
    Recipe{SndId::STICKER_DUCK, StickerSounds::duck},
    Recipe{SndId::STICKER_HAT, StickerSounds::hat},
    Recipe{SndId::STICKER_TRAIN, StickerSounds::train},
    Recipe{SndId::FLOWER_GROWING, StickerSounds::flowerGrowing},
    Recipe{SndId::SWISHY_FISH_JUMP_OUT_AND_IN, StickerSounds::fishJump},
    Recipe{SndId::KITE, StickerSounds::kite},
};

// The pointer leads into the constant table and stays valid for the whole run. Were an id entered
// twice, the first entry would win.
const Recipe* recipeOrNull(std::string_view id) {
    const auto found =
        std::find_if(RECIPES.begin(), RECIPES.end(), [id](const Recipe& r) { return r.id == id; });
    return found == RECIPES.end() ? nullptr : &*found;
}

bool lists(std::span<const std::string_view> ids, std::string_view id) {
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

} // namespace

std::optional<Signal> SoundEffects::make(std::string_view id) {
    const Recipe* recipe = recipeOrNull(id);
    if (recipe == nullptr) {
        return std::nullopt;
    }
    // A fresh Noise for each call makes the result depend on the id alone: making a sound twice,
    // or in another order, gives the same signal.
    Noise noise(Noise::seedFor(id));
    Signal signal = recipe->make(noise);
    // Fading comes first so that the peak is measured on what the fades leave. The other way
    // round, a sound whose loudest sample lies in its first 4 ms would end up below PEAK_DB.
    Synth::fadeEnds(signal, FADE_IN_SECONDS, FADE_OUT_SECONDS);
    Synth::normalise(signal, PEAK_DB);
    return signal;
}

std::optional<std::vector<std::uint8_t>> SoundEffects::render(std::string_view id) {
    const std::optional<Signal> signal = make(id);
    if (!signal) {
        return std::nullopt;
    }
    return Wav::encode(*signal);
}

std::optional<std::filesystem::path> SoundEffects::fileOf(std::string_view id) {
    const std::string name = std::string(id) + std::string(EXTENSION);
    const std::filesystem::path fx = std::filesystem::path(SOUND_ROOT) / SndId::FX;
    // The fx list is asked first, so an id in both lists would go to the fx folder itself.
    if (lists(SndId::fxSounds(), id)) {
        return fx / name;
    }
    if (lists(SndId::stickerSounds(), id)) {
        return fx / SndId::STICKERS / name;
    }
    return std::nullopt;
}

std::vector<std::string> SoundEffects::writeAll(const OutputFolder& folder) {
    std::vector<std::string> errors;
    for (const auto ids : {SndId::fxSounds(), SndId::stickerSounds()}) {
        for (const std::string_view id : ids) {
            const std::optional<std::vector<std::uint8_t>> bytes = render(id);
            if (!bytes) {
                errors.push_back("no recipe for the sound " + std::string(id));
                // A missing recipe or a failed write is noted and the loop carries on, so one run
                // reports all the trouble.
                continue;
            }
            // Dereferencing is sound here because the id comes from the same lists that fileOf
            // searches.
            std::string error = folder.write(*fileOf(id), *bytes);
            if (!error.empty()) {
                errors.push_back(std::move(error));
            }
        }
    }
    return errors;
}

} // namespace datagen
