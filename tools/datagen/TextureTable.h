#pragma once
// What the atlases hold: every texture the app asks for by name, with its design size in
// stage units, the atlas it lies in and the drawing that makes it. The atlas writer renders
// each entry at every multiplier and packs it; the drawings are in TextureArt.

#include <string>
#include <vector>

namespace datagen {

// The atlases of one multiplier. A texture lies in the atlas of the screens that show it; one
// that shows on screens of different scene groups lies in the always-loaded default atlas, and
// texts drawn into pictures lie in the locale atlas.
enum class AtlasGroup { Default, SceneHome, SceneDraw, SceneEnd, Locale };

enum class TextureStyle {
    RoundButton,   // a round button with a glyph
    ArrowPart,     // one tinted layer of the lower drawer's scroll arrow
    DrawerIcon,    // a drawer category or tool icon
    ArtIcon,       // an art item's card
    CharacterFace, // one of the characters, animated over the frames
    Splat,         // a paint splat
    Panel,         // a rounded backing panel
    PictureFrame,
    Chair,
    Table,
    Logo,
    Curve,     // the lower drawer's wavy edge, filled
    CurveLine, // the same edge as a line
    Handle,
    Dot,
    Caption,    // a speech bubble with written words
    Sticker,    // a sticker's icon
    BrushShape, // a paintbrush lying flat
    BrushLayer, // one layer of the lower drawer's brush icon
    TinLayer,   // one layer of the lower drawer's paint-tin icon
    Pencil,
};

struct TextureSpec {
    std::string name;
    int width = 0; // stage units
    int height = 0;
    AtlasGroup group = AtlasGroup::Default;
    TextureStyle style = TextureStyle::Panel;
    std::string glyph; // what the drawing shows, for the styles that draw several things
    int frame = 0;     // 0-based frame of a numbered family, else 0
    int frameCount = 1;
};

// Every texture of every atlas but the locale one, in a fixed order.
std::vector<TextureSpec> sharedTextures();
// The texts drawn into pictures for one locale.
std::vector<TextureSpec> localeTextures(const std::string& locale);
// The locales that have a locale atlas.
std::vector<std::string> atlasLocales();

} // namespace datagen
