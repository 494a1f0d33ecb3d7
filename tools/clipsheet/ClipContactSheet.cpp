/*
 * Goes through the clip twice at the same moments. The first pass only gathers the union of its
 * bounds, from which one scale and one centre follow; the second poses the clip again and draws it
 * into a cell of its own, over checks and with its frame number below.
 */
#include "tools/clipsheet/ClipContactSheet.h"

#include "tools/contact/ContactLabel.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace clipsheet {

namespace {

constexpr int CELL = 220;
constexpr int PICTURE = 200;
constexpr int LABEL_SCALE = 2;
constexpr int TITLE_HEIGHT = 24;
constexpr int FOOTER_HEIGHT = 18;

// The frame a timeline of `frames` shows at `t` of the way through.
int frameAt(int frames, double t) {
    return 1 + int(std::lround(t * double(frames - 1)));
}

// Looks at the children in place at the time of the call, at any depth, so a one-frame clip
// holding a 30-frame child counts as 30.
int longestTimeline(const clips::MovieClip& clip) {
    int longest = clip.totalFrames();
    for (int i = 0; i < clip.numChildren(); ++i) {
        if (auto child = std::dynamic_pointer_cast<clips::MovieClip>(clip.getChildAt(i))) {
            longest = std::max(longest, longestTimeline(*child));
        }
    }
    return longest;
}

// The parent first: its frame may place or replace its children.
void showAt(clips::MovieClip& clip, double t) {
    clip.gotoAndStop(frameAt(clip.totalFrames(), t));
    for (int i = 0; i < clip.numChildren(); ++i) {
        if (auto child = std::dynamic_pointer_cast<clips::MovieClip>(clip.getChildAt(i))) {
            showAt(*child, t);
        }
    }
}

void drawChecks(native::BitmapData& sheet, int x, int y) {
    constexpr int CHECK = 20;
    for (int cy = 0; cy < PICTURE; cy += CHECK) {
        for (int cx = 0; cx < PICTURE; cx += CHECK) {
            const bool dark = (cx / CHECK + cy / CHECK) % 2 == 1;
            sheet.fillRect({x + cx, y + cy, CHECK, CHECK}, dark ? 0xFFB9B3C2 : 0xFFCFCAD6);
        }
    }
}

} // namespace

std::shared_ptr<native::BitmapData> drawClipContactSheet(const app::ClipEntry& entry) {
    const std::shared_ptr<clips::MovieClip> clip = entry.make();
    const int samples = std::min(MAX_SAMPLES, longestTimeline(*clip));
    std::vector<double> moments;
    native::Rectangle bounds;
    for (int i = 0; i < samples; ++i) {
        // A single sample would divide zero by zero, so it takes the start. Five samples give 0,
        // 0.25, 0.5, 0.75 and 1.
        moments.push_back(samples == 1 ? 0.0 : double(i) / double(samples - 1));
        showAt(*clip, moments.back());
        bounds = bounds.unite(clip->getBounds(clip.get()));
    }
    // The floor of 1 keeps the division below valid for a clip with empty bounds.
    const double extent = std::max({bounds.width, bounds.height, 1.0});
    // Leaves 4 pixels free on each side along the longer dimension: an extent of 400 gives 192 /
    // 400 = 0.48.
    const double fit = double(PICTURE - 8) / extent;
    auto sheet = native::BitmapData::create(CELL * samples, TITLE_HEIGHT + CELL + FOOTER_HEIGHT,
                                            false, 0xFFF4F0F6);
    const std::string title = std::string(entry.name) + " " + std::to_string(clip->totalFrames());
    contact::drawLabel(*sheet, title, 6, 6, LABEL_SCALE);
    for (int i = 0; i < samples; ++i) {
        const int left = i * CELL + (CELL - PICTURE) / 2;
        const int top = TITLE_HEIGHT;
        drawChecks(*sheet, left, top);
        // The first pass left the clip at its last moment, so it has to be posed again for each
        // cell.
        showAt(*clip, moments[std::size_t(i)]);
        // Puts the centre of the united bounds, not of this frame's own, on the centre of the
        // picture, so movement between cells stays visible.
        const double originX = left + PICTURE / 2.0 - (bounds.x + bounds.width / 2) * fit;
        const double originY = top + PICTURE / 2.0 - (bounds.y + bounds.height / 2) * fit;
        const native::Matrix place{fit, 0, 0, fit, originX, originY};
        const native::Rectangle cellClip{double(left), double(top), double(PICTURE),
                                         double(PICTURE)};
        sheet->draw(*clip, &place, nullptr, &cellClip, true);
        // The outer clip's own frame, so the number repeats across cells when a nested timeline is
        // the longer one.
        const std::string frame =
            std::to_string(frameAt(clip->totalFrames(), moments[std::size_t(i)]));
        contact::drawLabel(*sheet, frame, left, top + PICTURE + 4, LABEL_SCALE);
    }
    return sheet;
}

} // namespace clipsheet
