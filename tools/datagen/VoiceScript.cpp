/*
 * Turns the text of a voice source into lines of parts, and works out when the parts of a line
 * start. parse has forEachSourceRow feed the rows to parseRow, which adds a line to the source or
 * returns an error text. place works apart from that, on lengths and cue moments alone, and goes
 * through them in order because a start depends on the end of the part before.
 */
#include "tools/datagen/VoiceScript.h"

#include "tools/datagen/SourceRows.h"

#include <algorithm>
#include <cstdio>

namespace datagen {

namespace {

std::string seconds(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.2f s", value);
    return text;
}

// One part: an optional "{cue}" and the words. Empty words make it unusable.
std::optional<VoicePart> parsePart(std::string_view text) {
    VoicePart part;
    text = trimmed(text);
    if (text.starts_with('{')) {
        const std::size_t close = text.find('}');
        if (close == std::string_view::npos || close == 1) {
            return std::nullopt;
        }
        // The cue is kept untrimmed, so "{ mossa}" would keep its space.
        part.cue = std::string(text.substr(1, close - 1));
        text = trimmed(text.substr(close + 1));
    }
    if (text.empty()) {
        return std::nullopt;
    }
    part.text = std::string(text);
    return part;
}

// An empty result means success. The line is added only once all its parts have parsed, so a
// rejected row leaves the source's lines unchanged, and of two rows with the same id the first
// stays.
std::string parseRow(std::string_view row, VoiceSource& source) {
    const std::size_t tab = row.find('\t');
    if (tab == std::string_view::npos) {
        return "no tab between the id and the text";
    }
    VoiceLine line;
    line.id = std::string(trimmed(row.substr(0, tab)));
    if (line.id.empty()) {
        return "no id";
    }
    if (source.lineOrNull(line.id) != nullptr) {
        return "a second line " + line.id;
    }
    std::string_view rest = row.substr(tab + 1);
    for (;;) {
        const std::size_t bar = rest.find('|');
        // Without a further bar this takes all the rest. A bar at the very end leaves an empty
        // part, which rejects the row.
        const std::optional<VoicePart> part = parsePart(rest.substr(0, bar));
        if (!part) {
            return "an empty or unclosed part in " + line.id;
        }
        line.parts.push_back(*part);
        if (bar == std::string_view::npos) {
            break;
        }
        rest = rest.substr(bar + 1);
    }
    source.lines.push_back(std::move(line));
    return {};
}

} // namespace

const VoiceLine* VoiceSource::lineOrNull(std::string_view id) const {
    const auto found = std::find_if(lines.begin(), lines.end(),
                                    [id](const VoiceLine& line) { return line.id == id; });
    // Points into lines, so adding a line may invalidate it.
    return found == lines.end() ? nullptr : &*found;
}

VoiceSource VoiceScript::parse(std::string_view text) {
    VoiceSource source;
    source.errors =
        forEachSourceRow(text, [&source](std::string_view row) { return parseRow(row, source); });
    return source;
}

VoicePlacement VoiceScript::place(std::span<const double> lengths,
                                  std::span<const std::optional<double>> cueSeconds) {
    VoicePlacement placement;
    if (lengths.size() != cueSeconds.size()) {
        placement.error = "a cue for each part is needed";
        return placement;
    }
    double previousEnd = 0.0;
    for (std::size_t i = 0; i < lengths.size(); ++i) {
        double start = i == 0 ? 0.0 : previousEnd + PAUSE_SECONDS;
        if (cueSeconds[i]) {
            const double cue = *cueSeconds[i];
            start = std::max(cue, i == 0 ? 0.0 : previousEnd + JOIN_SECONDS);
            // A cue at 0.9 after a part ending at 1.0 gives a start of 1.05, within the limit of
            // 1.2. An end at 1.2 gives 1.25 and fails, leaving only the earlier starts in the
            // result.
            if (start > cue + CUE_TOLERANCE_SECONDS) {
                placement.error = "part " + std::to_string(i + 1) + " can start only at " +
                                  seconds(start) + ", too long after its cue at " + seconds(cue) +
                                  ": shorten the parts before it";
                return placement;
            }
        }
        placement.starts.push_back(start);
        previousEnd = start + lengths[i];
    }
    return placement;
}

} // namespace datagen
