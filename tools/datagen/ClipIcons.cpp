/*
 * Draws a drawer icon by building the clip it stands for, posing it and fitting its visible pixels
 * into the requested box. drawClipIcon() reduces the id to its plain form, finds its row in ICONS
 * and has makeClip() create and pose the clip. The clip is first rendered into a large bitmap of
 * its own; inkedPixels() then measures what was really painted, and that part alone is scaled onto
 * the caller's context. The caller's context is touched only in this last step, so the early
 * returns leave it as it was.
 */
#include "tools/datagen/ClipIcons.h"

#include "app/assets/clips/ClipCatalogue.h"
#include "app/assets/clips/tools/MudSplatFC.h"
#include "app/assets/clips/tools/NoteFC.h"
#include "app/assets/clips/tools/SplatFC.h"
#include "app/assets/clips/tools/StarsFC.h"
#include "platform/native/BitmapData.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

namespace datagen {

namespace {

// How an icon shows its clip: which clip, and how far through its own and its children's
// timelines (0 the first frame, 1 the last), with a tint for a child its tool tints.
struct IconClip {
    std::string_view icon;
    std::string_view clip;
    double moment;
    std::string_view child;
    double childMoment;
    std::string_view tintedChild;
    uint32_t tint;
};

// The clip names are matched exactly against the clip catalogue. A name not found there makes
// drawClipIcon() return false, just as an unknown icon id does. An empty child name means that
// there is no child to pose or tint.
constexpr std::array<IconClip, 16> ICONS{{
    {"interactive_icon_mossa0001", "StarsFC", 0, app::StarsFC::SPARKS, 0.45, app::StarsFC::SPARKS,
     0xFFCC00},
    {"interactive_icon_mossa0002", "MudSplatFC", 0, app::MudSplatFC::SPLASH, 1, "", 0},
    {"interactive_icon_mossa0003", "Bubble01FC", 0, "", 0, "", 0},
    {"interactive_icon_tibbet0001", "NoteFC", 0, "", 0, app::NoteFC::NOTE, 0xCC0066},
    {"interactive_icon_tibbet0002", "MudSplatFC", 0.5, app::MudSplatFC::SPLASH, 1, "", 0},
    {"interactive_icon_tibbet0003", "SplatFC", 0, app::SplatFC::SPLASH, 1, app::SplatFC::SPLASH,
     0xF25798},
    {"interactive_animated_icon_mossa0001", "MossaMuddyPuddleFC", 1, "", 0, "", 0},
    {"interactive_animated_icon_mossa0002", "PotPlantFC", 1, "", 0, "", 0},
    {"interactive_animated_icon_mossa0003", "DuckWalkFC", 1, "", 0, "", 0},
    {"interactive_animated_icon_mossa0004", "KiteFC", 1, "", 0, "", 0},
    {"interactive_animated_icon_mossa0005", "FishBowlFC", 1, "", 0, "", 0},
    {"interactive_animated_icon_tibbet0001", "TibbetMuddyPuddleFC", 1, "", 0, "", 0},
    {"interactive_animated_icon_tibbet0002", "JackInBoxFC", 1, "", 0, "", 0},
    {"interactive_animated_icon_tibbet0003", "MagicHat01FC", 1, "", 0, "", 0},
    {"interactive_animated_icon_tibbet0004", "TrainFC", 1, "", 0, "", 0},
    {"interactive_animated_icon_tibbet0005", "CopterFC", 1, "", 0, "", 0},
}};

// The highlighted twin "..._selected0001" shows the same clip as "...0001".
std::string plainId(std::string_view id) {
    std::string plain(id);
    // For example, "interactive_icon_mossa_selected0001" becomes "interactive_icon_mossa0001"; an
    // id without the marker passes through unchanged.
    const std::size_t at = plain.find("_selected");
    if (at != std::string::npos) {
        plain.erase(at, std::string_view("_selected").size());
    }
    return plain;
}

void showAt(clips::MovieClip& clip, double moment) {
    // Frames count from 1, so the moment is spread over totalFrames - 1 steps: in a clip of 21
    // frames, 0 gives frame 1, 0.5 gives frame 11 and 1 gives frame 21.
    clip.gotoAndStop(1 + int(std::lround(moment * double(clip.totalFrames() - 1))));
}

std::shared_ptr<clips::MovieClip> makeClip(const IconClip& icon) {
    for (const app::ClipEntry& entry : app::clipCatalogue()) {
        if (entry.name != icon.clip) {
            continue;
        }
        auto clip = entry.make();
        showAt(*clip, icon.moment);
        // Children are looked up once the clip stands on its own frame. One that is not found is
        // passed over, and the icon is drawn without that pose or tint.
        if (auto child =
                icon.child.empty() ? nullptr : clip->getClipByName(std::string(icon.child))) {
            showAt(*child, icon.childMoment);
        }
        if (auto tinted = icon.tintedChild.empty()
                              ? nullptr
                              : clip->getClipByName(std::string(icon.tintedChild))) {
            tinted->setColorTransform(native::ColorTransform::tint(icon.tint));
        }
        return clip;
    }
    return nullptr;
}

// The pixels that carry any ink; vector bounds count curve control points and run loose.
native::IntRect inkedPixels(const native::BitmapData& bitmap) {
    // The box starts inside out, so the first inked pixel sets all four sides, and right stays -1
    // if there is none. Both ends are inclusive: ink in columns 3 to 7 gives a width of 7 - 3 + 1
    // = 5.
    int left = bitmap.width();
    int top = bitmap.height();
    int right = -1;
    int bottom = -1;
    for (int y = 0; y < bitmap.height(); ++y) {
        for (int x = 0; x < bitmap.width(); ++x) {
            if ((bitmap.getPixel32(x, y) >> 24) != 0) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
        }
    }
    return right < 0 ? native::IntRect{}
                     : native::IntRect{left, top, right - left + 1, bottom - top + 1};
}

} // namespace

bool drawClipIcon(cairo_t* cr, std::string_view iconId, double width, double height) {
    const std::string id = plainId(iconId);
    const auto icon =
        std::find_if(ICONS.begin(), ICONS.end(), [&id](const IconClip& c) { return c.icon == id; });
    if (icon == ICONS.end()) {
        return false;
    }
    const auto clip = makeClip(*icon);
    if (!clip) {
        return false;
    }
    // Rendered large first, then fitted by the pixels it really covers.
    constexpr double RENDER_SIZE = 640;
    const native::Rectangle bounds = clip->getBounds(clip.get());
    // The longer side becomes 640 pixels; the 1.0 keeps empty bounds from dividing by zero. Bounds
    // of 100 x 50 give a scale of 6.4 and a bitmap of 642 x 322, the 2 extra pixels being a
    // margin.
    const double scale = RENDER_SIZE / std::max({bounds.width, bounds.height, 1.0});
    auto picture = native::BitmapData::create(int(std::ceil(bounds.width * scale)) + 2,
                                              int(std::ceil(bounds.height * scale)) + 2, true, 0);
    // Moves the top left corner of the bounds to pixel (1, 1), leaving a pixel free on each side
    // for soft edges.
    const native::Matrix place{scale, 0, 0, scale, 1 - bounds.x * scale, 1 - bounds.y * scale};
    picture->draw(*clip, &place, nullptr, nullptr, true);
    const native::IntRect ink = inkedPixels(*picture);
    // The icon is known but its pose shows nothing, so this still counts as handled.
    if (ink.isEmpty()) {
        return true;
    }
    constexpr double FILL = 0.86;
    // The tighter side decides and 14% of it stays free. Ink of 640 x 320 in a 100 x 100 box gives
    // a fit of 0.134375, so it is drawn 86 x 43, centred with 7 units at the left and 28.5 above.
    const double fit = FILL * std::min(width / ink.width, height / ink.height);
    cairo_save(cr);
    cairo_translate(cr, (width - ink.width * fit) / 2, (height - ink.height * fit) / 2);
    cairo_scale(cr, fit, fit);
    // Shifting the bitmap by the ink's corner brings the ink to the origin, and the rectangle
    // below then covers the ink alone. The filter belongs to the current source, so it has to be
    // set after this call.
    cairo_set_source_surface(cr, picture->surface(), -ink.x, -ink.y);
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
    cairo_rectangle(cr, 0, 0, ink.width, ink.height);
    cairo_fill(cr);
    cairo_restore(cr);
    return true;
}

} // namespace datagen
