#pragma once
// The hand-written voice-line sources and the timing of a line's parts. A source file holds
// one line a row: the line's id, a tab, and its text. Rows starting with "#" are notes and
// blank rows are skipped. A text may be cut into parts with "|"; each part is spoken on its
// own, and a part that begins with a cue, such as "{mossa}", must be heard at that cue's
// moment: VoiceLines knows the moments, VoiceSpeaker speaks the parts, and place puts them
// on the line's time axis.
//
//   I_060	Who will you paint with? | {mossa} Mossa? | {tibbet} Or Tibbet?

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace datagen {

struct VoicePart {
    std::string text;
    std::string cue; // empty when the part simply follows the one before
};

struct VoiceLine {
    std::string id;
    std::vector<VoicePart> parts;
};

struct VoiceSource {
    std::vector<VoiceLine> lines;
    std::vector<std::string> errors; // one for each unusable row, naming the row

    const VoiceLine* lineOrNull(std::string_view id) const;
};

// Where each part of a line starts, in seconds from the line's start.
struct VoicePlacement {
    std::vector<double> starts;
    std::string error; // empty when every cued part is heard at its moment
    bool isOk() const { return error.empty(); }
};

class VoiceScript {
public:
    VoiceScript() = delete;

    // The breath between two parts that follow each other.
    static constexpr double PAUSE_SECONDS = 0.2;
    // The least gap before a cued part when the part before it runs up to its moment.
    static constexpr double JOIN_SECONDS = 0.05;
    // How late a cued part may start when the part before it still sounds at its moment.
    static constexpr double CUE_TOLERANCE_SECONDS = 0.3;

    static VoiceSource parse(std::string_view text);

    // The first part starts at 0, a part without a cue a pause after the one before, and a
    // cued part at its moment, or just after the part before if that one is still sounding.
    // lengths and cueSeconds hold one entry per part; a cued part's entry holds its moment.
    static VoicePlacement place(std::span<const double> lengths,
                                std::span<const std::optional<double>> cueSeconds);
};

} // namespace datagen
