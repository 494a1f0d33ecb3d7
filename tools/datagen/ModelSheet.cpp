/*
 * Paints one large sheet on which the characters stand side by side as the various drawing paths
 * render them: the pen's model, textures, outline pages, stickers, the launch picture and clip
 * frames. Small helpers each render one picture into a bitmap of its own and return it as a
 * labelled cell; the row builders group the cells, and drawModelSheet() lays them out. A name that
 * cannot be found gives a cell without a picture, or a layer left out, so the sheet is still made.
 * writeModelSheet() encodes the sheet and stores it next to the application folder.
 */
#include "tools/datagen/ModelSheet.h"

#include "app/assets/clips/ClipCatalogue.h"
#include "app/assets/clips/characters/CharacterPen.h"
#include "platform/image/ImageCodec.h"
#include "tools/contact/ContactLabel.h"
#include "tools/datagen/ArtDrawings.h"
#include "tools/datagen/ArtPainter.h"
#include "tools/datagen/ArtSizes.h"
#include "tools/datagen/LaunchImages.h"
#include "tools/datagen/StickerImages.h"
#include "tools/datagen/TextureArt.h"
#include "tools/datagen/TextureTable.h"
#include "tools/datagen/VectorPaint.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>

namespace datagen {
namespace {

using Bitmap = std::shared_ptr<native::BitmapData>;
using app::Character;

// A cell is the 240 pixel picture plus a 20 pixel gap. A row of the sheet is 30 + 260 + 22 = 312
// pixels high.
constexpr int CELL = 260;
constexpr int PICTURE = 240;
constexpr int LABEL_HEIGHT = 22;
constexpr int TITLE_HEIGHT = 30;
// Must be no less than the longest row, which is the model row with its nine cells; the sheet's
// width comes from this number, and further cells would fall off the right edge.
constexpr int COLUMNS = 9;
constexpr int LABEL_SCALE = 2;
constexpr std::uint32_t SHEET_GROUND = 0xFFF4F0F6;
constexpr std::uint32_t CELL_GROUND = 0xFFE4DEEA;

// A null picture stands for something not found: drawCell() then paints the ground alone, and the
// label says what is missing.
struct Cell {
    std::string label;
    Bitmap picture;
    bool onWhite = false; // an outline page, which shows only over white
};

struct Row {
    std::string title;
    std::vector<Cell> cells;
};

// The character from the front in one of the poses the clips and atlases use.
Cell pen(Character who, const std::string& label,
         const std::function<void(app::CharacterPose&)>& pose) {
    constexpr int SIDE = 480;
    app::CharacterPose standing;
    standing.x = SIDE / 2.0;
    standing.y = SIDE * 0.9;
    standing.size = 300;
    // The callback runs after the defaults are set, so a pose names just what differs from
    // standing at rest, and it may override the place and size too.
    pose(standing);
    native::Graphics drawing;
    // This records vector shapes only; paintVectors() below turns them into pixels.
    app::CharacterPen(drawing).draw(who, standing);
    Bitmap bitmap = native::BitmapData::create(SIDE, SIDE, true, 0);
    cairo_t* cr = cairo_create(bitmap->surface());
    paintVectors(cr, drawing, app::CharacterInk::Colour);
    cairo_destroy(cr);
    return {label, bitmap};
}

// Takes the first exact match and returns a copy, so callers hold nothing that belongs to the
// table.
std::optional<TextureSpec> specNamed(const std::string& name) {
    for (const TextureSpec& spec : sharedTextures()) {
        if (spec.name == name) {
            return spec;
        }
    }
    return std::nullopt;
}

Cell texture(const std::string& name) {
    const std::optional<TextureSpec> spec = specNamed(name);
    if (!spec) {
        return {name + " missing", nullptr};
    }
    // Drawn at the texture's own size; drawCell() does the fitting, so small textures appear
    // enlarged on the sheet.
    Bitmap bitmap = native::BitmapData::create(spec->width, spec->height, true, 0);
    cairo_t* cr = cairo_create(bitmap->surface());
    drawTexture(cr, *spec);
    cairo_destroy(cr);
    return {name, bitmap};
}

Cell picture(const std::string& label, StageSize size, double scale, Ink ink,
             void (*draw)(ArtPainter&)) {
    // The pixel size and the painter's scale come from the same factor, so the whole picture fits
    // however small it is made: 1000 x 600 units at 0.3 give 300 x 180 pixels.
    ArtPainter painter(int(size.width * scale), int(size.height * scale), true, scale, ink);
    draw(painter);
    return {label, painter.finish(), ink == Ink::Outline};
}

Cell drawing(const std::string& file) {
    for (const ArtPicture& art : artDrawings()) {
        // Matches the end of the file's path, so folders need not be given. The first match wins,
        // so a short name can also catch a longer one that ends the same way.
        if (art.file.ends_with(file)) {
            return picture(file, DRAWING_SIZE, 0.3, Ink::Outline, art.draw);
        }
    }
    return {file + " missing", nullptr};
}

// The first sticker of a character's group is its face.
Cell sticker(std::string_view group) {
    for (const StickerDesign& design : stickerDesigns()) {
        if (design.group == group) {
            return picture("sticker " + std::string(group), STICKER_SIZE, 1, Ink::Colour,
                           design.draw);
        }
    }
    return {"no sticker", nullptr};
}

Cell launchImage() {
    constexpr int WIDTH = 1024;
    constexpr int HEIGHT = 768;
    ArtPainter painter(WIDTH, HEIGHT, false, 1, Ink::Colour);
    drawLaunchPicture(painter, WIDTH, HEIGHT);
    return {"launch image", painter.finish()};
}

void showFrame(clips::MovieClip& clip, int frame) {
    // The frame is clamped for each clip on its own: frame 40 shows the last frame of a child that
    // has just 12. The clip moves before its children are walked, so those visited are the ones it
    // holds on that frame.
    clip.gotoAndStop(std::clamp(frame, 1, clip.totalFrames()));
    for (int i = 0; i < clip.numChildren(); ++i) {
        // Children that are not movie clips have no timeline to set, and the walk does not go
        // below them.
        if (auto child = std::dynamic_pointer_cast<clips::MovieClip>(clip.getChildAt(i))) {
            showFrame(*child, frame);
        }
    }
}

// One frame of a clip, around `focus` (clip units) or the whole of it.
Cell clipFrame(std::string_view name, int frame, std::optional<native::Rectangle> focus = {}) {
    for (const app::ClipEntry& entry : app::clipCatalogue()) {
        if (entry.name != name) {
            continue;
        }
        const auto clip = entry.make();
        showFrame(*clip, frame);
        const native::Rectangle area = focus ? *focus : clip->getBounds(clip.get());
        constexpr double SIDE = 480;
        // The longer side becomes 480 pixels, and the 1.0 guards against dividing by zero when the
        // bounds are empty.
        const double fit = SIDE / std::max({area.width, area.height, 1.0});
        Bitmap bitmap = native::BitmapData::create(int(std::ceil(area.width * fit)),
                                                   int(std::ceil(area.height * fit)), true, 0);
        // Brings the corner of the area to the bitmap's origin. A focus of {-1000, -20, 960, 600}
        // gives a fit of 0.5, a bitmap of 480 x 300 and an offset of (500, 10); what lies outside
        // the focus falls off the bitmap.
        const native::Matrix place{fit, 0, 0, fit, -area.x * fit, -area.y * fit};
        bitmap->draw(*clip, &place, nullptr, nullptr, true);
        return {std::string(name) + " " + std::to_string(frame), bitmap};
    }
    return {std::string(name) + " missing", nullptr};
}

// Textures laid over each other as a screen shows them: each centred at (x, y) of a picture
// `width` x `height`, at `scale`.
struct Layer {
    std::string name;
    double x;
    double y;
    double scale;
};

// Layers are painted in the order given, later ones on top, so a background has to come first. A
// name without a texture is skipped and leaves no note in the label.
Cell onScreen(const std::string& label, int width, int height, const std::vector<Layer>& layers) {
    Bitmap bitmap = native::BitmapData::create(width, height, true, 0);
    cairo_t* cr = cairo_create(bitmap->surface());
    for (const Layer& layer : layers) {
        const std::optional<TextureSpec> spec = specNamed(layer.name);
        if (!spec) {
            continue;
        }
        cairo_save(cr);
        // Cairo applies the last transform first: the texture is centred on the origin, then
        // scaled, then moved into place. So x and y are not multiplied by the layer's scale, and a
        // texture 300 wide at 1/0.75 placed at 380 spans 180 to 580.
        cairo_translate(cr, layer.x, layer.y);
        cairo_scale(cr, layer.scale, layer.scale);
        cairo_translate(cr, -spec->width / 2.0, -spec->height / 2.0);
        drawTexture(cr, *spec);
        cairo_restore(cr);
    }
    cairo_destroy(cr);
    return {label, bitmap};
}

// The home screen's character buttons (the character over its splat, shown at 1/0.75, Mossa's
// 50 units left) and the done side menu's (the character over its disc; Tibbet's standing
// 15 units right of the disc's middle and 15 above its bottom).
Row screensRow() {
    // The positions are in pixels of the cell's own picture: 380 is the middle of 760, and 120 the
    // middle of 240.
    constexpr double SHOWN = 1 / 0.75;
    return {"on the screens",
            {
                onScreen("home button mossa", 760, 760,
                         {{"home_btn_mossa_bg", 380, 380, SHOWN},
                          {"char_mossa_snort0001", 380 - 50, 380, SHOWN}}),
                onScreen("home button tibbet", 760, 760,
                         {{"home_btn_tibbet_bg", 380, 380, SHOWN},
                          {"char_tibbet_snort0001", 380, 380, SHOWN}}),
                onScreen("side menu mossa", 240, 240,
                         {{"settings_btn_mossa_bg", 120, 120, 1},
                          {"settings_btn_mossa_ani0001", 120, 120, 1}}),
                onScreen("side menu tibbet", 240, 240,
                         {{"settings_btn_tibbet_bg", 120, 120, 1},
                          {"settings_btn_tibbet_ani0001", 120 + 15, 120 - 15, 1}}),
            }};
}

void raiseArms(app::CharacterPose& pose) {
    pose.leftArm = 150;
    pose.rightArm = 150;
}

// Gives one of a character's two rows, chosen by `art`. The name is built into the texture names
// and is also the sticker group, so it has to be spelled as those tables spell it.
Row leadRow(Character who, const std::string& name, bool art) {
    if (!art) {
        return {name + " - the model and the atlases",
                {
                    pen(who, "at rest", [](app::CharacterPose&) {}),
                    pen(who, "waving",
                        [](app::CharacterPose& p) {
                            p.rightArm = 150;
                            p.lookX = -0.4;
                        }),
                    pen(who, "cheering",
                        [](app::CharacterPose& p) {
                            raiseArms(p);
                            p.mouthOpen = 0.8;
                        }),
                    texture("char_" + name + "_snort0001"),
                    texture("char_" + name + "_snort0009"),
                    texture("end_room_chars_" + name + "0001"),
                    texture("end_room_chars_" + name + "0011"),
                    texture("settings_btn_" + name + "_ani0001"),
                    texture("settings_btn_" + name + "_ani0013"),
                }};
    }
    // These file and clip names do not follow from `name`, so they are picked by character. The
    // last cell differs in kind as well: a texture for Mossa, a clip frame for Tibbet.
    const bool mossa = who == Character::Mossa;
    return {name + " - the art and the clips",
            {
                drawing(mossa ? "mossa_popcorn.png" : "tibbet.png"),
                sticker(name),
                launchImage(),
                clipFrame("IntroAnimationFC", 115, native::Rectangle{-1000, -20, 960, 600}),
                clipFrame(mossa ? "MossaMotivationAnimationFC" : "TibbetMotivationAnimationFC", 40),
                clipFrame("LogoFC", 1),
                clipFrame("SplashLogosFC", 1, native::Rectangle{10, -130, 500, 380}),
                mossa ? texture("end_room_logo") : clipFrame("TrainFC", 31),
            }};
}

Row friendsRow() {
    Row row{"the done room friends", {}};
    // The loop variable is a std::string on purpose: the list holds plain literals, which could
    // not be joined with + below.
    for (const std::string name : {"fizzet", "dallop", "lunket"}) {
        row.cells.push_back(texture("end_room_chars_" + name + "0001"));
        row.cells.push_back(texture("end_room_chars_" + name + "0010"));
    }
    return row;
}

void drawCell(cairo_t* cr, const Cell& cell, double x, double y) {
    cairo_rectangle(cr, x, y, PICTURE, PICTURE);
    // The colour is packed as 0xAARRGGBB and cairo wants fractions: in 0xFFE4DEEA the red part is
    // 0xE4, so 228 / 255 or about 0.89. The alpha is ignored.
    const std::uint32_t ground = cell.onWhite ? 0xFFFFFFFF : CELL_GROUND;
    cairo_set_source_rgb(cr, double((ground >> 16) & 0xFF) / 255,
                         double((ground >> 8) & 0xFF) / 255, double(ground & 0xFF) / 255);
    cairo_fill(cr);
    if (!cell.picture) {
        return;
    }
    const native::BitmapData& p = *cell.picture;
    // The tighter side decides, so the proportions stay and the rest is shared out evenly: a 480 x
    // 300 picture is drawn 240 x 150 with 45 pixels above and below.
    const double fit = std::min(double(PICTURE) / p.width(), double(PICTURE) / p.height());
    cairo_save(cr);
    cairo_translate(cr, x + (PICTURE - p.width() * fit) / 2, y + (PICTURE - p.height() * fit) / 2);
    cairo_scale(cr, fit, fit);
    cairo_set_source_surface(cr, p.surface(), 0, 0);
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
    cairo_paint(cr);
    cairo_restore(cr);
}

} // namespace

std::shared_ptr<native::BitmapData> drawModelSheet() {
    // All pictures are rendered before the sheet exists, because its height follows from the
    // number of rows: six rows give 6 * 312 = 1872 pixels, at a width of 9 * 260 + 10 = 2350.
    const std::vector<Row> rows{leadRow(Character::Mossa, "mossa", false),
                                leadRow(Character::Mossa, "mossa", true),
                                leadRow(Character::Tibbet, "tibbet", false),
                                leadRow(Character::Tibbet, "tibbet", true),
                                friendsRow(),
                                screensRow()};
    const int rowHeight = TITLE_HEIGHT + CELL + LABEL_HEIGHT;
    Bitmap sheet = native::BitmapData::create(COLUMNS * CELL + 10, int(rows.size()) * rowHeight,
                                              false, SHEET_GROUND);
    cairo_t* cr = cairo_create(sheet->surface());
    for (std::size_t r = 0; r < rows.size(); ++r) {
        for (std::size_t c = 0; c < rows[r].cells.size(); ++c) {
            drawCell(cr, rows[r].cells[c], 10 + double(c) * CELL,
                     double(r) * rowHeight + TITLE_HEIGHT);
        }
    }
    cairo_destroy(cr);
    // The labels below go to the bitmap and not through the cairo context. Cairo may hold back
    // drawing until a flush, so the pictures have to be finished first; that is why cells and
    // labels are two separate passes.
    cairo_surface_flush(sheet->surface());
    for (std::size_t r = 0; r < rows.size(); ++r) {
        const int top = int(r) * rowHeight;
        contact::drawLabel(*sheet, rows[r].title, 10, top + 8, 3);
        for (std::size_t c = 0; c < rows[r].cells.size(); ++c) {
            contact::drawLabel(*sheet, rows[r].cells[c].label, 10 + int(c) * CELL,
                               top + TITLE_HEIGHT + PICTURE + 6, LABEL_SCALE);
        }
    }
    // Called once for the whole sheet, after the last label has been written.
    sheet->markChanged(sheet->rect());
    return sheet;
}

std::vector<std::string> writeModelSheet(const OutputFolder& folder) {
    // Beside the application folder, as the other review sheets; a root given with a trailing
    // slash has an empty last part: step past it first.
    const std::filesystem::path root =
        folder.root().has_filename() ? folder.root() : folder.root().parent_path();
    // For example, both "/a/app" and "/a/app/" lead to "/a/contact"; without the step above, the
    // second would lead to "/a/app/contact".
    const OutputFolder beside(root.parent_path() / "contact");
    // The sheet lives until the end of this statement, which is long enough for the encoder to
    // read it.
    const image::EncodeResult png = image::encodePng(*drawModelSheet());
    if (!png.isOk()) {
        return {"cannot encode the model sheet: " + png.error().message()};
    }
    std::string error = beside.write("characters.png", png.value());
    // An empty text from write() means success, and the caller then gets an empty list; a failure
    // is passed on as its single entry.
    if (error.empty()) {
        return {};
    }
    return {std::move(error)};
}

} // namespace datagen
