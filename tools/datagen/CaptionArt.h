#pragma once
// The words of the home screen's two caption clips. Each locale's atlas holds, for each
// character, a few frames in which the character's name is written in the locale's own script:
// letter by letter (grapheme clusters, so a letter with its marks comes as one), the newest one
// popping in, then the whole name bouncing once and settling on the last frame, where the clip
// stays. The atlas writer draws the bubble of each frame (TextureArt) and then hands the frame
// here; the names come from CaptionNames, the letters from the text engine over the fonts the
// app ships, in the family the app's texts use in that locale.

#include "tools/datagen/CaptionNames.h"
#include "tools/datagen/TextureTable.h"

#include "platform/text/TextEngine.h"

#include <cairo.h>

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace datagen {

// How one letter stands in a frame, about its own centre.
struct LetterPose {
    double scale = 1;
    double lift = 0; // upwards, in ems
    double turn = 0; // degrees, clockwise
    bool operator==(const LetterPose&) const = default;
};

// What a frame shows: the first letters, each in its pose, and the whole name's bounce.
struct CaptionPose {
    std::vector<LetterPose> letters; // one for each letter shown, in order
    double wordScale = 1;            // about the name's centre
    double wordLift = 0;             // upwards, in ems
};

class CaptionArt {
public:
    // The text engine over `fontsFolder` and the names of `namesFile`. Whatever is missing (the
    // fonts, the file, a locale's row) is one line in errors(); the art then still draws every
    // frame, without the names it lacks, so that the atlases stay complete.
    static CaptionArt load(const std::filesystem::path& fontsFolder,
                           const std::filesystem::path& namesFile);

    CaptionArt(std::optional<text::TextEngine> engine, CaptionNames names);

    const std::vector<std::string>& errors() const { return _errors; }

    // Writes the name of a caption frame (a TextureStyle::Caption spec, whose glyph is the
    // locale) over what `cr` holds, in the spec's stage units.
    void drawName(cairo_t* cr, const TextureSpec& spec) const;

    // The pose of 0-based `frame` of a clip of `frameCount` frames writing `letterCount`
    // letters: the letters come over all but the last two frames, the next to last bounces
    // and the last shows the whole name at rest.
    static CaptionPose poseAt(int frame, int frameCount, int letterCount);

    // The grapheme clusters of UTF-8 `text`, in order.
    static std::vector<std::string> lettersOf(std::string_view text);

private:
    std::optional<text::TextEngine> _engine;
    CaptionNames _names;
    std::vector<std::string> _errors;
};

} // namespace datagen
