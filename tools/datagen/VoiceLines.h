#pragma once
// Writes the spoken lines, data/loc/<locale>/snd/voice/<id>.wav, from the lines under
// data-src/voice/<locale>.txt (see VoiceScript for their form). Each line is spoken part by
// part in its locale's language by VoiceSpeaker, the parts are laid out on the line's time
// axis, and the line is faded, normalised and encoded like the sound effects.
//
// The home screen's invitation names the two characters while their buttons bounce: the parts
// cued "{mossa}" and "{tibbet}" are placed at the locale's two bounce moments, which the locale
// file gives counted from the end of the home intro, less the delay with which the line starts.

#include "tools/datagen/OutputFolder.h"
#include "tools/datagen/VoiceSpeaker.h"

#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace datagen {

struct VoiceLocale {
    std::string_view locale;
    std::string_view voice;           // the speech command's voice for the locale's language
    double leadBounceSeconds = 0.0;   // the lead character's (Mossa's) button
    double secondBounceSeconds = 0.0; // the other character's (Tibbet's) button
};

class VoiceLines {
public:
    VoiceLines() = delete;

    // The home screen starts the invitation this long after its intro ends.
    static constexpr double INVITATION_DELAY_SECONDS = 0.5;
    static constexpr std::string_view LEAD_CUE = "mossa";
    static constexpr std::string_view SECOND_CUE = "tibbet";

    // Every locale that has data files, and the lines each of them holds.
    static std::span<const VoiceLocale> locales();
    static std::vector<std::string> lineIds();
    // The line of the home screen's invitation, the one with the two cues.
    static std::string invitationId();
    static std::filesystem::path fileOf(std::string_view locale, std::string_view id);

    // Writes every line of every locale; one error text for each file not written, or a
    // single one when the speech command cannot run at all.
    static std::vector<std::string> write(const OutputFolder& folder,
                                          const std::filesystem::path& dataSource,
                                          const VoiceSpeaker& speaker);
};

// write with the speech command from the PATH.
std::vector<std::string> writeVoiceLines(const OutputFolder& folder,
                                         const std::filesystem::path& dataSource);

} // namespace datagen
