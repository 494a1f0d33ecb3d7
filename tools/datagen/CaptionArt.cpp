#include "tools/datagen/CaptionArt.h"

#include "app/model/ids/FntId.h"
#include "platform/text/TextFormat.h"
#include "platform/text/TextLayout.h"
#include "tools/datagen/SourceRows.h"

#include <pango/pango.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <numbers>

namespace datagen {

namespace {

constexpr std::uint32_t PINK = 0xF35D9C;
constexpr std::uint32_t BLUE = 0x43AECE;
constexpr std::uint32_t WHITE = 0xFFFFFF;
constexpr std::uint32_t INK = 0x3A2E4A;

// The locales whose scripts only the CJK face has; the app's texts switch to it there too.
constexpr std::array<std::string_view, 3> CJK_LOCALES{"zh-CHT", "zh-TW", "ko-KR"};

// The name is set at this size, then shrunk if it would not fit the middle of the bubble.
constexpr double NAME_SIZE = 120;
constexpr double NAME_CENTRE_Y = 0.425; // of the texture's height: the bubble's middle
constexpr double NAME_WIDTH = 0.8;      // of the texture's width
constexpr double NAME_HEIGHT = 0.56;    // of the texture's height, for the glyphs' ink

// The white outline, as a share of the font size, and the soft dark edge beyond it: rings of
// shadow, fainter the further out, dropped a little below the letters.
constexpr double OUTLINE_EMS = 0.07;
constexpr double SHADOW_DROP = 0.4; // of the outline
struct ShadowRing {
    double radius; // of the outline
    double alpha;
};
constexpr std::array<ShadowRing, 4> SHADOW_RINGS{
    {{2.2, 0.1}, {1.9, 0.12}, {1.6, 0.14}, {1.3, 0.16}}};
// The outlines are the letters stamped around circles, each stamp on whole pixels: enough
// directions that an outline reads as round at the largest multiplier.
constexpr int STAMP_DIRECTIONS = 16;

// A letter pops in large, lifted and tilted, lands a little small, then rests.
constexpr LetterPose POP{1.3, 0.05, 8};
constexpr LetterPose LAND{0.9, 0, 0};
// The whole name bounces once before it settles.
constexpr double BOUNCE_SCALE = 1.1;
constexpr double BOUNCE_LIFT = 0.06;

void setColour(cairo_t* cr, std::uint32_t rgb) {
    cairo_set_source_rgb(cr, double((rgb >> 16) & 0xFF) / 255.0, double((rgb >> 8) & 0xFF) / 255.0,
                         double(rgb & 0xFF) / 255.0);
}

void addStop(cairo_pattern_t* pattern, double offset, std::uint32_t rgb) {
    cairo_pattern_add_color_stop_rgb(pattern, offset, double((rgb >> 16) & 0xFF) / 255.0,
                                     double((rgb >> 8) & 0xFF) / 255.0, double(rgb & 0xFF) / 255.0);
}

std::uint32_t mixed(std::uint32_t rgb, std::uint32_t other, double share) {
    auto mix = [share](std::uint32_t a, std::uint32_t b) {
        return std::uint32_t(std::lround(double(a) + (double(b) - double(a)) * share));
    };
    std::uint32_t out = 0;
    for (int shift : {16, 8, 0}) {
        out |= mix((rgb >> shift) & 0xFF, (other >> shift) & 0xFF) << shift;
    }
    return out;
}

struct Letter {
    text::TextLayout layout;
    double x = 0;       // where it stands in the name
    double advance = 0; // how far the name goes on after it
};

// The name laid out letter by letter: each letter is drawn alone, at the place it has in the
// whole name, so the name reads the same once all its letters have come.
struct Word {
    std::vector<Letter> letters;
    double width = 0;
    double inkTop = 0;
    double inkHeight = 0;

    double inkMiddle() const { return inkTop + inkHeight / 2; }
};

Word layoutWord(const text::TextEngine& engine, const std::vector<std::string>& letters,
                const text::TextFormat& format) {
    Word word;
    std::string prefix;
    double x = 0;
    for (const std::string& letter : letters) {
        prefix += letter;
        const double next = engine.layoutText(prefix, format).width();
        word.letters.push_back({engine.layoutText(letter, format), x, next - x});
        x = next;
    }
    const text::TextLayout whole = engine.layoutText(prefix, format);
    word.width = whole.width();
    word.inkTop = whole.inkBounds().y;
    word.inkHeight = whole.inkBounds().height;
    return word;
}

text::TextFormat formatFor(std::string_view locale) {
    const bool isCjk =
        std::find(CJK_LOCALES.begin(), CJK_LOCALES.end(), locale) != CJK_LOCALES.end();
    text::TextFormat format;
    format.family =
        std::string(isCjk ? app::FntId::Name_NotoSansCJKtcRegular : app::FntId::Name_Mossa);
    format.size = NAME_SIZE;
    format.bold = true;
    return format;
}

// A user-space offset moved to the nearest whole device pixel: a mask painted at whole
// pixels is a plain copy, where a fraction of a pixel would filter every pixel of it.
void translateToPixel(cairo_t* cr, double dx, double dy) {
    cairo_user_to_device_distance(cr, &dx, &dy);
    dx = std::round(dx);
    dy = std::round(dy);
    cairo_device_to_user_distance(cr, &dx, &dy);
    cairo_translate(cr, dx, dy);
}

// Paints `mask` once at each step around a circle of `radius` about its place.
void stampAround(cairo_t* cr, cairo_pattern_t* mask, double radius) {
    for (int i = 0; i < STAMP_DIRECTIONS; ++i) {
        const double angle = 2 * std::numbers::pi * double(i) / double(STAMP_DIRECTIONS);
        cairo_save(cr);
        translateToPixel(cr, radius * std::cos(angle), radius * std::sin(angle));
        cairo_mask(cr, mask);
        cairo_restore(cr);
    }
}

// The letters of `mask` with their soft dark edge, their white outline and a fill that is
// lighter at the top, like a sweet.
void paintLetters(cairo_t* cr, cairo_pattern_t* mask, const Word& word, std::uint32_t colour) {
    const double outline = NAME_SIZE * OUTLINE_EMS;
    cairo_save(cr);
    translateToPixel(cr, 0, outline * SHADOW_DROP);
    for (const ShadowRing& ring : SHADOW_RINGS) {
        cairo_push_group(cr);
        setColour(cr, INK);
        stampAround(cr, mask, outline * ring.radius);
        stampAround(cr, mask, outline * ring.radius / 2);
        cairo_pop_group_to_source(cr);
        cairo_paint_with_alpha(cr, ring.alpha);
    }
    cairo_restore(cr);

    setColour(cr, WHITE);
    stampAround(cr, mask, outline);
    stampAround(cr, mask, outline / 2);
    cairo_mask(cr, mask);

    cairo_pattern_t* fill =
        cairo_pattern_create_linear(0, word.inkTop, 0, word.inkTop + word.inkHeight);
    addStop(fill, 0, mixed(colour, WHITE, 0.35));
    addStop(fill, 0.55, colour);
    addStop(fill, 1, mixed(colour, 0x000000, 0.15));
    cairo_set_source(cr, fill);
    cairo_mask(cr, mask);
    cairo_pattern_destroy(fill);
}

// Draws the letters of the pose that pop (scaled up) or those that do not, outlined together,
// so the outline runs round a group and never across a letter of it. The work is clipped to
// the group's letters with room for their pose and edges.
void drawLetters(cairo_t* cr, const Word& word, const CaptionPose& pose, bool popping,
                 std::uint32_t colour) {
    std::vector<std::size_t> group;
    for (std::size_t i = 0; i < pose.letters.size() && i < word.letters.size(); ++i) {
        if ((pose.letters[i].scale > 1) == popping) {
            group.push_back(i);
        }
    }
    if (group.empty()) {
        return;
    }
    const double room = NAME_SIZE * (OUTLINE_EMS * 2.5 + 0.3);
    const Letter& first = word.letters[group.front()];
    const Letter& last = word.letters[group.back()];
    cairo_save(cr);
    cairo_rectangle(cr, first.x - room, word.inkTop - room,
                    last.x + last.advance - first.x + 2 * room, word.inkHeight + 2 * room);
    cairo_clip(cr);
    cairo_push_group_with_content(cr, CAIRO_CONTENT_ALPHA);
    for (std::size_t i : group) {
        const LetterPose& p = pose.letters[i];
        const Letter& letter = word.letters[i];
        const double centreX = letter.x + letter.advance / 2;
        cairo_save(cr);
        cairo_translate(cr, centreX, word.inkMiddle() - p.lift * NAME_SIZE);
        cairo_rotate(cr, p.turn * std::numbers::pi / 180);
        cairo_scale(cr, p.scale, p.scale);
        cairo_translate(cr, letter.x - centreX, -word.inkMiddle());
        letter.layout.draw(cr);
        cairo_restore(cr);
    }
    cairo_pattern_t* mask = cairo_pop_group(cr);
    paintLetters(cr, mask, word, colour);
    cairo_pattern_destroy(mask);
    cairo_restore(cr);
}

} // namespace

CaptionArt CaptionArt::load(const std::filesystem::path& fontsFolder,
                            const std::filesystem::path& namesFile) {
    text::TextEngineResult engine = text::TextEngine::create(fontsFolder);
    const bool isMade = engine.isOk();
    CaptionArt art(isMade ? std::optional(std::move(engine).value()) : std::nullopt,
                   CaptionNames::read(namesFile));
    if (!isMade) {
        art._errors.push_back("the captions are drawn without names: " + engine.error().message());
    }
    return art;
}

CaptionArt::CaptionArt(std::optional<text::TextEngine> engine, CaptionNames names)
    : _engine(std::move(engine)), _names(std::move(names)), _errors(_names.errors()) {
    if (_names.isEmpty()) {
        if (_errors.empty()) {
            _errors.emplace_back("no caption names");
        }
        return;
    }
    std::string missing;
    for (const std::string& locale : atlasLocales()) {
        if (_names.nameOrNull(locale, "mossa") == nullptr) {
            missing += (missing.empty() ? "" : ", ") + locale;
        }
    }
    if (!missing.empty()) {
        _errors.push_back("no caption names for " + missing);
    }
}

void CaptionArt::drawName(cairo_t* cr, const TextureSpec& spec) const {
    const bool isMossa = spec.name.find("mossa") != std::string::npos;
    const std::string* name = _names.nameOrNull(spec.glyph, isMossa ? "mossa" : "tibbet");
    if (!_engine || name == nullptr) {
        return;
    }
    const std::vector<std::string> letters = lettersOf(*name);
    const Word word = layoutWord(*_engine, letters, formatFor(spec.glyph));
    if (word.width <= 0 || word.inkHeight <= 0) {
        return;
    }
    const CaptionPose pose = poseAt(spec.frame, spec.frameCount, int(letters.size()));
    const double fit = std::min({1.0, double(spec.width) * NAME_WIDTH / word.width,
                                 double(spec.height) * NAME_HEIGHT / word.inkHeight});
    cairo_save(cr);
    cairo_translate(cr, double(spec.width) / 2,
                    double(spec.height) * NAME_CENTRE_Y - pose.wordLift * NAME_SIZE * fit);
    cairo_scale(cr, fit * pose.wordScale, fit * pose.wordScale);
    cairo_translate(cr, -word.width / 2, -word.inkMiddle());
    const std::uint32_t colour = isMossa ? PINK : BLUE;
    // The letters at rest first, the newest over them as it pops in.
    drawLetters(cr, word, pose, false, colour);
    drawLetters(cr, word, pose, true, colour);
    cairo_restore(cr);
}

CaptionPose CaptionArt::poseAt(int frame, int frameCount, int letterCount) {
    CaptionPose pose;
    const std::size_t count = std::size_t(std::max(0, letterCount));
    const int last = std::max(1, frameCount) - 1;
    const int revealFrames = std::max(1, frameCount - 2);
    if (frame >= last) {
        pose.letters.assign(count, LetterPose{});
        return pose;
    }
    if (frame >= revealFrames) {
        pose.letters.assign(count, LetterPose{});
        pose.wordScale = BOUNCE_SCALE;
        pose.wordLift = BOUNCE_LIFT;
        return pose;
    }
    for (int i = 0; i < int(count); ++i) {
        const int appears = i * revealFrames / int(count);
        if (appears > frame) {
            break;
        }
        const int age = frame - appears;
        LetterPose p = age == 0 ? POP : age == 1 ? LAND : LetterPose{};
        // Neighbours tilt opposite ways as they pop, so the name wobbles in.
        p.turn = i % 2 == 0 ? -p.turn : p.turn;
        pose.letters.push_back(p);
    }
    return pose;
}

std::vector<std::string> CaptionArt::lettersOf(std::string_view text) {
    if (text.empty() || text.size() > std::size_t(std::numeric_limits<int>::max()) ||
        !isUtf8(text)) {
        return {};
    }
    const glong count = g_utf8_strlen(text.data(), gssize(text.size()));
    std::vector<PangoLogAttr> attrs(std::size_t(count) + 1);
    pango_get_log_attrs(text.data(), int(text.size()), -1, pango_language_from_string("en"),
                        attrs.data(), int(attrs.size()));
    std::vector<std::string> letters;
    const char* start = text.data();
    const char* at = start;
    for (std::size_t i = 1; i <= std::size_t(count); ++i) {
        at = g_utf8_next_char(at);
        if (attrs[i].is_cursor_position || i == std::size_t(count)) {
            letters.emplace_back(start, at);
            start = at;
        }
    }
    return letters;
}

} // namespace datagen
