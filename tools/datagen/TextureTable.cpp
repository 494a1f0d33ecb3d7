#include "tools/datagen/TextureTable.h"

#include "app/model/ids/GfxId.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace datagen {
namespace {

using S = TextureStyle;
using G = AtlasGroup;

// A name rule: every texture whose name begins with `prefix` (the first rule that matches
// wins) gets this size in stage units (of the 1920 × 1440 stage), group and drawing. The
// glyph names what the drawing shows; an empty glyph takes it from the name.
struct Rule {
    std::string_view prefix;
    int width;
    int height;
    G group;
    S style;
    std::string_view glyph;
};

constexpr std::array RULES{
    // The home screen.
    Rule{"char_mossa_snort", 480, 480, G::SceneHome, S::CharacterFace, "mossa"},
    Rule{"char_tibbet_snort", 480, 480, G::SceneHome, S::CharacterFace, "tibbet"},
    Rule{"home_btn_mossa_bg", 540, 540, G::SceneHome, S::Splat, "pink"},
    Rule{"home_btn_tibbet_bg", 540, 540, G::SceneHome, S::Splat, "blue"},
    Rule{"corner_splat_blue", 420, 420, G::SceneHome, S::Splat, "blue"},
    Rule{"corner_splat_pink", 420, 420, G::SceneHome, S::Splat, "pink"},
    Rule{"corner_splat_yellow", 420, 420, G::SceneHome, S::Splat, "yellow"},
    Rule{"splash_blue", 360, 300, G::SceneHome, S::Splat, "blue"},
    Rule{"splash_pink", 360, 300, G::SceneHome, S::Splat, "pink"},
    Rule{"gen_brush_pink", 280, 110, G::SceneHome, S::BrushShape, "long"},
    Rule{"gen_pen_pink", 280, 90, G::SceneHome, S::Pencil, ""},
    // The help screen loads the home and the painting groups; its art lies in the first.
    Rule{"help_bar_bottom", 1920, 40, G::SceneHome, S::Panel, "bar"},
    Rule{"help_arrow01", 140, 140, G::SceneHome, S::RoundButton, "left"},
    Rule{"help_arrow02", 140, 140, G::SceneHome, S::RoundButton, "right"},
    Rule{"help_page_dot", 40, 40, G::SceneHome, S::Dot, ""},
    // The settings modal and the side menu show over screens of every scene group.
    Rule{"settings_bg", 900, 700, G::Default, S::Panel, "modal"},
    Rule{"settings_btn_gen_bg", 820, 180, G::Default, S::Panel, "plate"},
    Rule{"settings_btn_home", 140, 140, G::Default, S::RoundButton, "home"},
    Rule{"settings_btn_help", 140, 140, G::Default, S::RoundButton, "help"},
    Rule{"settings_btn_sound0001", 140, 140, G::Default, S::RoundButton, "sound_off"},
    Rule{"settings_btn_sound0002", 140, 140, G::Default, S::RoundButton, "sound_on"},
    Rule{"settings_btn_mossa_bg", 200, 200, G::Default, S::Panel, "pink"},
    Rule{"settings_btn_tibbet_bg", 200, 200, G::Default, S::Panel, "blue"},
    Rule{"settings_btn_mossa_ani", 200, 200, G::Default, S::CharacterFace, "mossa"},
    Rule{"settings_btn_tibbet_ani", 200, 200, G::Default, S::CharacterFace, "tibbet"},
    Rule{"gen_small_arrow_up", 64, 64, G::Default, S::RoundButton, "up"},
    // The done screen and its gallery room.
    Rule{"done_menu_btn_back", 180, 180, G::SceneEnd, S::RoundButton, "back"},
    Rule{"done_menu_btn_save", 180, 180, G::SceneEnd, S::RoundButton, "save"},
    Rule{"done_menu_btn_bg", 220, 220, G::SceneEnd, S::Panel, "shadow"},
    Rule{"done_menu_char_bg", 260, 520, G::SceneEnd, S::Panel, "column"},
    Rule{"end_room_chars_mossa", 240, 340, G::SceneEnd, S::CharacterFace, "mossa"},
    Rule{"end_room_chars_tibbet", 240, 340, G::SceneEnd, S::CharacterFace, "tibbet"},
    Rule{"end_room_chars_fizzet", 220, 300, G::SceneEnd, S::CharacterFace, "fizzet"},
    Rule{"end_room_chars_dallop", 220, 300, G::SceneEnd, S::CharacterFace, "dallop"},
    Rule{"end_room_chars_lunket", 220, 300, G::SceneEnd, S::CharacterFace, "lunket"},
    Rule{"end_room_chair", 200, 260, G::SceneEnd, S::Chair, ""},
    Rule{"end_room_frame", 900, 700, G::SceneEnd, S::PictureFrame, ""},
    Rule{"end_room_logo", 500, 200, G::SceneEnd, S::Logo, ""},
    Rule{"end_room_table", 600, 200, G::SceneEnd, S::Table, ""},
    // The painting screen: drawers, their items, stickers and art.
    Rule{"drawer_tools_done", 160, 160, G::SceneDraw, S::RoundButton, "done"},
    Rule{"drawer_tools_", 160, 160, G::SceneDraw, S::DrawerIcon, ""},
    Rule{"drawer_gen_btn_arrow", 120, 120, G::SceneDraw, S::ArrowPart, ""},
    Rule{"drawer_gen_btn_border", 140, 140, G::SceneDraw, S::Panel, "ring"},
    Rule{"drawer_lower_btn_up_border", 140, 140, G::SceneDraw, S::Panel, "edge"},
    // The done screen's side menu is drawn with the drawers' curves too, and the painting
    // screen's group is released there: the curves stay loaded with the default group.
    Rule{"drawer_lower_curve_fill", 1920, 120, G::Default, S::Curve, ""},
    Rule{"drawer_lower_curve_line", 1920, 40, G::Default, S::CurveLine, ""},
    Rule{"drawer_lower_handle", 200, 60, G::SceneDraw, S::Handle, ""},
    Rule{"drawer_lower_tools_brush_fill_rainbow", 140, 140, G::SceneDraw, S::BrushLayer, "rainbow"},
    Rule{"drawer_lower_tools_brush_fill_fill", 140, 140, G::SceneDraw, S::BrushLayer, "fill"},
    Rule{"drawer_lower_tools_brush_shape", 140, 140, G::SceneDraw, S::BrushLayer, "shape"},
    Rule{"drawer_lower_tools_bucket", 140, 140, G::SceneDraw, S::TinLayer, ""},
    Rule{"interactive_", 160, 160, G::SceneDraw, S::Sticker, "special"},
    Rule{"stickers_icon_", 160, 160, G::SceneDraw, S::Sticker, ""},
    Rule{"stickers_", 160, 160, G::SceneDraw, S::DrawerIcon, "stickers"},
    Rule{"art_icon", 200, 150, G::SceneDraw, S::ArtIcon, ""},
};

// Searches from the top, so the table's order decides between overlapping prefixes. The pointer
// leads into the constant table and stays valid for the whole run; null means that no prefix fits.
const Rule* ruleFor(std::string_view name) {
    for (const Rule& rule : RULES) {
        if (name.starts_with(rule.prefix)) {
            return &rule;
        }
    }
    return nullptr;
}

// Sequence bases name clips, not pictures: only their numbered frames are drawn.
bool isSequenceBase(std::string_view name) {
    // The chair's base is tested here by itself, beside the families. The whole name is compared,
    // so a longer name that merely begins with it is still drawn.
    if (name == app::GfxId::END_ROOM_CHAIR) {
        return true;
    }
    const auto families = app::GfxId::frameFamilies();
    return std::any_of(families.begin(), families.end(),
                       [name](const app::GfxFrameFamily& f) { return f.base == name; });
}

// The family a numbered frame belongs to, with its counter; frame 0 of 1 otherwise.
void placeInFamily(TextureSpec& spec) {
    for (const app::GfxFrameFamily& family : app::GfxId::frameFamilies()) {
        // A frame's name is its base plus exactly four characters. The length test keeps a short
        // base from claiming a longer name that only shares its beginning.
        if (spec.name.size() == family.base.size() + 4 && spec.name.starts_with(family.base)) {
            // Names count from 1 and specs from 0: the ending "0012" is read as decimal 12 and
            // gives frame 11. std::stoi throws if the ending does not start with a number, so a
            // name that passes the test above must end in digits.
            spec.frame = std::stoi(spec.name.substr(family.base.size())) - 1;
            spec.frameCount = family.frameCount;
            return;
        }
    }
}

// The rule sets the look and placeInFamily the frame, independently of each other, so the frames
// of one family can share a single rule and still be told apart.
TextureSpec specFor(std::string_view name) {
    TextureSpec spec;
    spec.name = std::string(name);
    const Rule* rule = ruleFor(name);
    if (rule != nullptr) {
        spec.width = rule->width;
        spec.height = rule->height;
        spec.group = rule->group;
        spec.style = rule->style;
        // The full name is used here, prefix and frame digits included, not just the part that
        // follows the rule's prefix.
        spec.glyph = rule->glyph.empty() ? std::string(name) : std::string(rule->glyph);
    } else {
        // Without a rule the texture is a square of 160 units, and its group and style stay at the
        // spec's own initial values, Default and Panel.
        spec.width = 160;
        spec.height = 160;
        spec.glyph = spec.name;
    }
    placeInFamily(spec);
    return spec;
}

bool isLocaleText(std::string_view name) {
    return name.starts_with(app::GfxId::HOME_MOSSA_INTRO_TXT) ||
           name.starts_with(app::GfxId::HOME_TIBBET_INTRO_TXT);
}

} // namespace

std::vector<TextureSpec> sharedTextures() {
    std::vector<TextureSpec> specs;
    for (std::string_view name : app::GfxId::all()) {
        if (isSequenceBase(name) || isLocaleText(name)) {
            continue;
        }
        specs.push_back(specFor(name));
    }
    return specs;
}

// The names are the same for every locale; only the glyph, which carries the locale code, differs.
// The code is not checked against atlasLocales.
std::vector<TextureSpec> localeTextures(const std::string& locale) {
    std::vector<TextureSpec> specs;
    for (std::string_view name : app::GfxId::all()) {
        if (isSequenceBase(name) || !isLocaleText(name)) {
            continue;
        }
        TextureSpec spec = specFor(name);
        // Size, group, style and glyph from specFor are all replaced, so a rule that matched one
        // of these names would have no effect here. Just the name and the frame numbers survive.
        spec.width = 600;
        spec.height = 200;
        spec.group = AtlasGroup::Locale;
        spec.style = TextureStyle::Caption;
        spec.glyph = locale;
        specs.push_back(std::move(spec));
    }
    return specs;
}

std::vector<std::string> atlasLocales() {
    // Every offered locale but "zh-HK", which has no data of its own and falls back.
    return {"en-GB", "es", "es-MX", "fr",     "de",    "it",   "nl",
            "pl",    "pt", "ru",    "zh-CHT", "zh-TW", "ko-KR"};
}

} // namespace datagen
