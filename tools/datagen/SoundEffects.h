#pragma once
// The app's sound effects, each made in code from its recipe. main writes them into the
// application folder, where the asset service files each sound under its group by folder:
// the "fx" group's sounds in data/snd/fx/, its "stickers" group's in data/snd/fx/stickers/,
// one <id>.wav each.
//
// The ids come from SndId's lists, so a sound the app expects and no recipe makes is an error
// of the generator, not a silent gap in the data.

#include "tools/datagen/OutputFolder.h"
#include "tools/datagen/Synth.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace datagen {

class SoundEffects {
public:
    SoundEffects() = delete;

    // Every sound ends this far below full scale.
    static constexpr double PEAK_DB = -3.0;

    // The finished sound: made, faded at both ends and normalised; none for an unknown id.
    static std::optional<Signal> make(std::string_view id);
    // The sound as WAV bytes; none for an unknown id.
    static std::optional<std::vector<std::uint8_t>> render(std::string_view id);
    // Where the sound lies under the application folder; none for an id outside the lists.
    static std::optional<std::filesystem::path> fileOf(std::string_view id);

    // Writes every sound of SndId's lists; one error text for each sound not written.
    static std::vector<std::string> writeAll(const OutputFolder& folder);
};

} // namespace datagen
