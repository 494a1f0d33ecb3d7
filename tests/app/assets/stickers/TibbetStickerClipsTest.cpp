/*
 * Tests eight sticker clips for changing pictures, for size and position, and for splash and boing
 * frames that fit their sounds. The shared tests build a fresh clip from each table row, then
 * compare its first and last frames as small bitmaps or as bounds. The four magic hats are also
 * compared with one another, so that no two end alike. The timing test turns sound delays into
 * frame numbers and checks that the bounds stay still before that frame and jump on it.
 */
#include "app/assets/clips/stickers/CopterFC.h"
#include "app/assets/clips/stickers/JackInBoxFC.h"
#include "app/assets/clips/stickers/MagicHat01FC.h"
#include "app/assets/clips/stickers/MagicHat02FC.h"
#include "app/assets/clips/stickers/MagicHat03FC.h"
#include "app/assets/clips/stickers/MagicHat04FC.h"
#include "app/assets/clips/stickers/TibbetMuddyPuddleFC.h"
#include "app/assets/clips/stickers/TrainFC.h"

#include "platform/native/BitmapData.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <functional>
#include <memory>
#include <string>

namespace {

struct Sticker {
    const char* name;
    std::function<std::shared_ptr<clips::MovieClip>()> make;
    int frames;
};

// Takes the expected length from the clip's TOTAL_FRAMES, and the first test compares it with what
// a built clip reports.
template <class Clip> Sticker sticker(const char* name) {
    return {name, [] { return std::make_shared<Clip>(); }, Clip::TOTAL_FRAMES};
}

const std::array<Sticker, 8>& stickers() {
    static const std::array<Sticker, 8> table = {
        sticker<app::TibbetMuddyPuddleFC>("TibbetMuddyPuddleFC"),
        sticker<app::JackInBoxFC>("JackInBoxFC"),
        sticker<app::MagicHat01FC>("MagicHat01FC"),
        sticker<app::MagicHat02FC>("MagicHat02FC"),
        sticker<app::MagicHat03FC>("MagicHat03FC"),
        sticker<app::MagicHat04FC>("MagicHat04FC"),
        sticker<app::TrainFC>("TrainFC"),
        sticker<app::CopterFC>("CopterFC"),
    };
    return table;
}

// A quarter-size picture of one frame, the clip's origin in the middle.
constexpr int SIDE = 120;
// With 120 pixels at a quarter size the picture shows 480 units, from -240 to 240 on both axes.
constexpr double SCALE = 0.25;

// Stops the clip on `frame` and leaves it there. The bitmap is new each time, so an earlier
// picture stays valid after the clip moves on.
std::shared_ptr<native::BitmapData> picture(clips::MovieClip& clip, int frame) {
    clip.gotoAndStop(frame);
    auto bitmap = native::BitmapData::create(SIDE, SIDE, true, 0);
    const native::Matrix place{SCALE, 0, 0, SCALE, SIDE / 2.0, SIDE / 2.0};
    bitmap->draw(clip, &place);
    return bitmap;
}

// Pixels whose colour or cover differs clearly between the two pictures.
int differingPixels(const native::BitmapData& a, const native::BitmapData& b) {
    int count = 0;
    for (int y = 0; y < SIDE; ++y) {
        for (int x = 0; x < SIDE; ++x) {
            const uint32_t pa = a.getPixel32(x, y);
            const uint32_t pb = b.getPixel32(x, y);
            // Looks at blue, green, red and alpha in turn. A channel must differ by more than 40,
            // so faint edge differences are ignored, and the break keeps a pixel from being
            // counted more than once.
            for (const int shift : {0, 8, 16, 24}) {
                if (std::abs(int((pa >> shift) & 0xFF) - int((pb >> shift) & 0xFF)) > 40) {
                    ++count;
                    break;
                }
            }
        }
    }
    return count;
}

// Bounds are in the clip's own units, so (0, 0) is the touch point whatever the frame.
native::Rectangle boundsAt(clips::MovieClip& clip, int frame) {
    clip.gotoAndStop(frame);
    return clip.getBounds(&clip);
}

// The frame on screen when a sound starts `ms` after the release, at 24 frames a second.
int frameOnScreenAt(int ms) {
    // Frame 1 is on screen from 0 ms, and the integer division drops the part of a frame not yet
    // finished: 300 ms gives 1 + 7 = 8, and 200 ms gives 1 + 4 = 5.
    return 1 + ms * 24 / 1000;
}

} // namespace

TEST(TibbetStickerClips, PlayMoreThanOneFrameAndEndOnAnotherPicture) {
    for (const Sticker& s : stickers()) {
        SCOPED_TRACE(s.name);
        const auto clip = s.make();
        EXPECT_EQ(clip->totalFrames(), s.frames);
        EXPECT_GE(s.frames, 2);
        const auto first = picture(*clip, 1);
        const auto last = picture(*clip, clip->totalFrames());
        // One percent of the picture, which is 144 of 14400 pixels, must change clearly.
        EXPECT_GT(differingPixels(*first, *last), SIDE * SIDE / 100);
    }
}

// Frame 1 is what the finger drags and the last frame what stays: both lie around the touch
// point, at a sticker's size.
TEST(TibbetStickerClips, RestAndEndPosesLieAroundTheOriginAtStickerSize) {
    for (const Sticker& s : stickers()) {
        const auto clip = s.make();
        for (const int frame : {1, clip->totalFrames()}) {
            SCOPED_TRACE(std::string(s.name) + " frame " + std::to_string(frame));
            const native::Rectangle b = boundsAt(*clip, frame);
            EXPECT_TRUE(b.contains(0, 0));
            // The centre may be off by up to 90 units on each axis, since a pose need not be
            // symmetrical about the finger.
            EXPECT_LT(std::abs(b.x + b.width / 2), 90);
            EXPECT_LT(std::abs(b.y + b.height / 2), 90);
            EXPECT_GE(std::max(b.width, b.height), 200);
            EXPECT_LE(std::max(b.width, b.height), 360);
        }
    }
}

TEST(TibbetStickerClips, TheFourMagicHatsEndOnDifferentTricks) {
    const std::array<std::shared_ptr<clips::MovieClip>, 4> hats = {
        std::make_shared<app::MagicHat01FC>(), std::make_shared<app::MagicHat02FC>(),
        std::make_shared<app::MagicHat03FC>(), std::make_shared<app::MagicHat04FC>()};
    std::array<std::shared_ptr<native::BitmapData>, 4> ends;
    // All end pictures are drawn first, so the pair loop below only compares bitmaps. With j
    // starting at i + 1 it meets each of the six pairs once.
    for (std::size_t i = 0; i < ends.size(); ++i) {
        ends[i] = picture(*hats[i], hats[i]->totalFrames());
    }
    for (std::size_t i = 0; i < ends.size(); ++i) {
        for (std::size_t j = i + 1; j < ends.size(); ++j) {
            SCOPED_TRACE("hats " + std::to_string(i + 1) + " and " + std::to_string(j + 1));
            EXPECT_GT(differingPixels(*ends[i], *ends[j]), SIDE * SIDE / 100);
        }
    }
}

// The controllers play the splat 300 ms and the boing 200 ms after the release: the mud must
// not fly out, nor the lid open, before the frame on screen then, and must on it.
TEST(TibbetStickerClips, TheSplashAndTheBoingComeWithTheirSounds) {
    const int splat = frameOnScreenAt(300);
    // Ties the clip's constant to the sound delay: if either changes alone, this fails.
    EXPECT_EQ(app::TibbetMuddyPuddleFC::SPLASH_FRAME, splat);
    app::TibbetMuddyPuddleFC puddle;
    const double restWidth = boundsAt(puddle, 1).width;
    // Frames 2 to 7 must keep the resting width in both directions, so an early splash or a
    // shrinking puddle fails.
    for (int frame = 2; frame < splat; ++frame) {
        EXPECT_NEAR(boundsAt(puddle, frame).width, restWidth, 1) << "frame " << frame;
    }
    // The spread must show on the splat frame itself, not a frame later.
    EXPECT_GT(boundsAt(puddle, splat).width, restWidth + 20);

    const int boing = frameOnScreenAt(200);
    EXPECT_EQ(app::JackInBoxFC::BOING_FRAME, boing);
    app::JackInBoxFC box;
    // The top of the closed box. A lid or figure that rises makes y smaller, so frames 2 to 4 must
    // stay within 1 unit of it.
    const double closedTop = boundsAt(box, 1).y;
    for (int frame = 2; frame < boing; ++frame) {
        EXPECT_NEAR(boundsAt(box, frame).y, closedTop, 1) << "frame " << frame;
    }
    // On frame 5 the top must already be more than 100 units higher.
    EXPECT_LT(boundsAt(box, boing).y, closedTop - 100);
}
