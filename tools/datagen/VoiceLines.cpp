/*
 * Speaks the app's voice lines in each locale and writes them as WAV files. For each entry of
 * LOCALES the text file is read and parsed, its ids are compared with those the app plays, and
 * each wanted line is spoken part by part, placed in time, mixed, levelled and written. Problems
 * travel as strings, an empty one meaning success, and are collected so that one bad line or
 * locale does not stop the rest. Only a speaker that cannot run at all ends the work early.
 */
#include "tools/datagen/VoiceLines.h"

#include "app/model/ids/SndId.h"
#include "tools/datagen/SoundEffects.h"
#include "tools/datagen/VoiceScript.h"
#include "tools/datagen/Wav.h"

#include <algorithm>
#include <array>
#include <fstream>
#include <iterator>
#include <optional>

namespace datagen {

namespace {

using app::SndId;

// Joined under the data source folder, so the lines of "es-MX" are read from voice/es-MX.txt.
constexpr std::string_view SOURCE_FOLDER = "voice";
constexpr std::string_view SOURCE_EXTENSION = ".txt";
constexpr std::string_view LOCALE_ROOT = "data/loc";
constexpr std::string_view EXTENSION = ".wav";
// As the sound effects: no click at the start, a soft end after the last word.
constexpr double FADE_IN_SECONDS = 0.004;
constexpr double FADE_OUT_SECONDS = 0.02;

// The bounce moments are those of the locale files. Where the speech command has no voice of
// a locale's own variety the closest one speaks: Brazilian Portuguese for "pt" (whose texts
// are Brazilian), Mandarin read from pinyin for both Chinese locales.
constexpr std::array LOCALES{
    VoiceLocale{"en-GB", "en-gb", 3.0, 4.0},
    VoiceLocale{"es", "es", 3.0, 4.0},
    VoiceLocale{"es-MX", "es-419", 4.0, 3.0},
    VoiceLocale{"fr", "fr-fr", 4.0, 3.0},
    VoiceLocale{"de", "de", 2.0, 3.0},
    VoiceLocale{"it", "it", 2.3, 2.7},
    VoiceLocale{"nl", "nl", 3.0, 4.0},
    VoiceLocale{"pl", "pl", 3.0, 4.0},
    VoiceLocale{"pt", "pt-br", 2.0, 2.5},
    VoiceLocale{"ru", "ru", 2.0, 3.0},
    VoiceLocale{"zh-CHT", "cmn-latn-pinyin", 3.0, 4.0},
    VoiceLocale{"zh-TW", "cmn-latn-pinyin", 3.0, 4.0},
    VoiceLocale{"ko-KR", "ko", 3.0, 4.0},
};

// The signal counts only while the error is empty. The flag separates a speaker that cannot run,
// which would fail for the other lines too, from a fault of this one line.
struct Rendered {
    Signal signal;
    std::string error;
    bool cannotRun = false;
};

// A file that cannot be opened gives no value, while an empty file gives an empty string and goes
// on to the parser. Binary mode hands over the bytes without line end translation.
std::optional<std::string> readText(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return std::nullopt;
    }
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Each part's moment on the line's own time axis, for a part with a cue.
std::vector<std::optional<double>> cueMoments(const VoiceLocale& locale, const VoiceLine& line) {
    std::vector<std::optional<double>> moments;
    for (const VoicePart& part : line.parts) {
        if (part.cue == VoiceLines::LEAD_CUE) {
            // Both bounce moments lose the same delay, so their distance and order stay as in the
            // table: the 4.0 and 3.0 of "es-MX" come out one second apart, in the opposite order
            // to the 3.0 and 4.0 of "en-GB".
            moments.emplace_back(locale.leadBounceSeconds - VoiceLines::INVITATION_DELAY_SECONDS);
        } else if (part.cue == VoiceLines::SECOND_CUE) {
            moments.emplace_back(locale.secondBounceSeconds - VoiceLines::INVITATION_DELAY_SECONDS);
        } else {
            // A part without a cue still takes up an entry, which keeps the moments in step with
            // the parts and their lengths.
            moments.emplace_back();
        }
    }
    return moments;
}

// The invitation names both characters once each, at their cues; no other line has cues.
std::string checkCues(const VoiceLine& line) {
    std::vector<std::string> cues;
    for (const VoicePart& part : line.parts) {
        if (!part.cue.empty() && part.cue != VoiceLines::LEAD_CUE &&
            part.cue != VoiceLines::SECOND_CUE) {
            return "the unknown cue {" + part.cue + "}";
        }
        if (!part.cue.empty()) {
            cues.push_back(part.cue);
        }
    }
    // Sorting lets the text name the characters in either order, while a missing or doubled cue
    // still fails the comparison. It relies on LEAD_CUE sorting before SECOND_CUE, the order of
    // the wanted list.
    std::sort(cues.begin(), cues.end());
    const std::vector<std::string> wanted =
        line.id == VoiceLines::invitationId()
            ? std::vector<std::string>{std::string(VoiceLines::LEAD_CUE),
                                       std::string(VoiceLines::SECOND_CUE)}
            : std::vector<std::string>{};
    if (cues != wanted) {
        return wanted.empty() ? "cues, which only the invitation has"
                              : "not the cues {mossa} and {tibbet} once each";
    }
    return {};
}

Rendered render(const VoiceLocale& locale, const VoiceLine& line, const VoiceSpeaker& speaker) {
    Rendered rendered;
    rendered.error = checkCues(line);
    if (!rendered.error.empty()) {
        return rendered;
    }
    std::vector<Signal> parts;
    std::vector<double> lengths;
    for (const VoicePart& part : line.parts) {
        Speech speech = speaker.speak(locale.voice, part.text);
        if (!speech.isOk()) {
            return {{}, speech.error, speech.cannotRun};
        }
        // The length is taken before the signal is moved away on the next line.
        lengths.push_back(Synth::seconds(speech.signal.size()));
        parts.push_back(std::move(speech.signal));
    }
    const VoicePlacement placement = VoiceScript::place(lengths, cueMoments(locale, line));
    if (!placement.isOk()) {
        rendered.error = placement.error;
        return rendered;
    }
    for (std::size_t i = 0; i < parts.size(); ++i) {
        Synth::mixInto(rendered.signal, parts[i], placement.starts[i]);
    }
    Synth::fadeEnds(rendered.signal, FADE_IN_SECONDS, FADE_OUT_SECONDS);
    // The level is set last, on the mixed and faded signal, so that neither step can shift the
    // peak afterwards.
    Synth::normalise(rendered.signal, SoundEffects::PEAK_DB);
    return rendered;
}

struct LocaleResult {
    std::vector<std::string> errors;
    bool cannotRun = false;
};

LocaleResult writeLocale(const OutputFolder& folder, const std::filesystem::path& dataSource,
                         const VoiceLocale& locale, const VoiceSpeaker& speaker) {
    LocaleResult result;
    const std::filesystem::path sourcePath =
        dataSource / SOURCE_FOLDER / (std::string(locale.locale) + std::string(SOURCE_EXTENSION));
    const std::optional<std::string> text = readText(sourcePath);
    if (!text) {
        result.errors.push_back("cannot read the voice lines " + sourcePath.string());
        return result;
    }
    const VoiceSource source = VoiceScript::parse(*text);
    for (const std::string& error : source.errors) {
        result.errors.push_back(sourcePath.string() + ", " + error);
    }
    const std::vector<std::string> ids = VoiceLines::lineIds();
    // Lines the app does not play are reported but not spoken, because the loop below walks the
    // wanted ids and not the file.
    for (const VoiceLine& line : source.lines) {
        if (std::find(ids.begin(), ids.end(), line.id) == ids.end()) {
            result.errors.push_back(sourcePath.string() + ": the line " + line.id +
                                    " is not one the app plays");
        }
    }
    for (const std::string& id : ids) {
        const VoiceLine* line = source.lineOrNull(id);
        if (line == nullptr) {
            result.errors.push_back(sourcePath.string() + ": no line " + id);
            continue;
        }
        const Rendered rendered = render(locale, *line, speaker);
        if (rendered.cannotRun) {
            // The result holds this one message alone, in place of a similar failure for each line
            // that follows.
            return {{rendered.error + "; no voice lines written"}, true};
        }
        // Only a line rendered without an error is encoded and written; otherwise the error gets
        // the source path and the id in front.
        const std::string error =
            rendered.error.empty()
                ? folder.write(VoiceLines::fileOf(locale.locale, id), Wav::encode(rendered.signal))
                : sourcePath.string() + ", line " + id + ": " + rendered.error;
        if (!error.empty()) {
            result.errors.push_back(error);
        }
    }
    return result;
}

} // namespace

std::span<const VoiceLocale> VoiceLines::locales() {
    return LOCALES;
}

// This order is also the order of speaking and of the error messages, whatever the order in the
// text files.
std::vector<std::string> VoiceLines::lineIds() {
    return {SndId::M(55), SndId::R(29), invitationId(), SndId::R(58), SndId::R(67), SndId::R(68)};
}

std::string VoiceLines::invitationId() {
    return SndId::I(60);
}

// For the locale "fr" the path begins with data/loc/fr/snd, followed by the voice folder and the
// id with its extension.
std::filesystem::path VoiceLines::fileOf(std::string_view locale, std::string_view id) {
    return std::filesystem::path(LOCALE_ROOT) / locale / "snd" / SndId::VOICE /
           (std::string(id) + std::string(EXTENSION));
}

std::vector<std::string> VoiceLines::write(const OutputFolder& folder,
                                           const std::filesystem::path& dataSource,
                                           const VoiceSpeaker& speaker) {
    std::vector<std::string> errors;
    for (const VoiceLocale& locale : LOCALES) {
        LocaleResult result = writeLocale(folder, dataSource, locale, speaker);
        // Stops before the next locale and returns just the speaker's message; errors gathered
        // from earlier locales are left out.
        if (result.cannotRun) {
            return result.errors;
        }
        errors.insert(errors.end(), result.errors.begin(), result.errors.end());
    }
    return errors;
}

std::vector<std::string> writeVoiceLines(const OutputFolder& folder,
                                         const std::filesystem::path& dataSource) {
    return VoiceLines::write(folder, dataSource, VoiceSpeaker());
}

} // namespace datagen
