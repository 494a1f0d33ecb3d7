/*
 * Tests five sticker clips, first against shared rules for length, size and position, then one by
 * one for the movement that makes each of them what it is. The shared tests walk a table whose
 * rows build a fresh clip and carry its allowed range of lengths. Movement is read mostly from the
 * bounds of chosen frames, with y growing downwards, so a smaller y is higher. Where bounds can't
 * tell what is drawn at a spot, the frame is rendered to a small bitmap and its pixels are read.
 */
#include "app/assets/clips/ClipCatalogue.h"
#include "app/assets/clips/stickers/DuckWalkFC.h"
#include "app/assets/clips/stickers/FishBowlFC.h"
#include "app/assets/clips/stickers/KiteFC.h"
#include "app/assets/clips/stickers/MossaMuddyPuddleFC.h"
#include "app/assets/clips/stickers/PotPlantFC.h"

#include "platform/native/BitmapData.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <functional>
#include <memory>
#include <string>

namespace {

// Each sticker with the length its sound asks for.
struct Sticker {
    const char* name;
    std::function<std::shared_ptr<clips::MovieClip>()> make;
    int frames;
    int fewestFrames;
    int mostFrames;
};

// Builds a table row from a clip type, which needs a default constructor and a TOTAL_FRAMES
// constant. The length range is passed in by hand, so a changed constant is still held to the old
// limits.
template <class Clip> Sticker sticker(const char* name, int fewest, int most) {
    return {name, [] { return std::make_shared<Clip>(); }, Clip::TOTAL_FRAMES, fewest, most};
}

// The order matters: the catalogue test compares entry i with row i, so both lists must be changed
// together.
const std::array<Sticker, 5>& stickers() {
    static const std::array<Sticker, 5> table = {
        sticker<app::MossaMuddyPuddleFC>("MossaMuddyPuddleFC", 24, 30),
        sticker<app::PotPlantFC>("PotPlantFC", 36, 48),
        sticker<app::DuckWalkFC>("DuckWalkFC", 40, 48),
        sticker<app::KiteFC>("KiteFC", 36, 48),
        sticker<app::FishBowlFC>("FishBowlFC", 30, 40),
    };
    return table;
}

// Measures in the clip's own coordinates, so the numbers are distances from its origin. The clip
// is left stopped on `frame`.
native::Rectangle boundsAt(clips::MovieClip& clip, int frame) {
    clip.gotoAndStop(frame);
    return clip.getBounds(&clip);
}

// A quarter-size picture of one frame with the clip's origin in the middle.
constexpr int SIDE = 200;
// At this scale 200 pixels show 800 units, from -400 to 400 on both axes, which leaves room around
// the 300 units a sticker may reach.
constexpr double SCALE = 0.25;

// Each call draws into a new bitmap, so pictures of several frames of one clip can be held and
// compared. It moves the clip to `frame` as a side effect.
std::shared_ptr<native::BitmapData> picture(clips::MovieClip& clip, int frame) {
    clip.gotoAndStop(frame);
    auto bitmap = native::BitmapData::create(SIDE, SIDE, true, 0);
    const native::Matrix place{SCALE, 0, 0, SCALE, SIDE / 2.0, SIDE / 2.0};
    bitmap->draw(clip, &place);
    return bitmap;
}

// Takes a point in clip units and tells whether its pixel is more than about half opaque. For
// example (0, 40) reads pixel (100, 110). The point must lie inside the 800 units that the picture
// shows.
bool isPainted(const native::BitmapData& bitmap, double x, double y) {
    return bitmap.getPixel32(int(SIDE / 2.0 + x * SCALE), int(SIDE / 2.0 + y * SCALE)) >> 24 > 0x80;
}

} // namespace

TEST(MossaStickerClips, ListsTheFiveStickersByClassWithTheLengthsTheirSoundsNeed) {
    const auto entries = app::mossaStickerClips();
    // This must stop the test on failure, since the loop uses one index for both lists.
    ASSERT_EQ(entries.size(), stickers().size());
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const Sticker& expected = stickers()[i];
        SCOPED_TRACE(expected.name);
        EXPECT_EQ(entries[i].name, expected.name);
        const auto clip = entries[i].make();
        EXPECT_EQ(clip->totalFrames(), expected.frames);
        EXPECT_GE(clip->totalFrames(), expected.fewestFrames);
        EXPECT_LE(clip->totalFrames(), expected.mostFrames);
    }
}

// Frame 1 sits under the finger; the last frame, which stays in the picture, is a different
// pose of about the same size, still near where the finger let go. No frame grows past the
// size of a sticker.
TEST(MossaStickerClips, RestAroundTheFingerAndEndInAnotherPoseNearIt) {
    for (const Sticker& s : stickers()) {
        SCOPED_TRACE(s.name);
        const auto clip = s.make();
        const native::Rectangle rest = boundsAt(*clip, 1);
        EXPECT_TRUE(rest.contains(0, 0));
        // The resting pose may be much smaller than the later ones: 120 units on its longer side
        // is enough here, while the last frame needs 180.
        EXPECT_GE(std::max(rest.width, rest.height), 120);
        double largest = 0;
        for (int frame = 1; frame <= clip->totalFrames(); ++frame) {
            const native::Rectangle b = boundsAt(*clip, frame);
            largest = std::max({largest, b.width, b.height});
            // Checks how far each side lies from the origin, not the size, so a small pose that
            // drifts away fails too.
            EXPECT_LE(
                std::max({std::abs(b.x), std::abs(b.right()), std::abs(b.y), std::abs(b.bottom())}),
                300)
                << "frame " << frame;
        }
        EXPECT_GE(largest, 240);
        EXPECT_LE(largest, 360);
        const native::Rectangle last = boundsAt(*clip, clip->totalFrames());
        EXPECT_GE(std::max(last.width, last.height), 180);
        // Distance from the origin to the centre of the last pose, taken across both axes
        // together.
        EXPECT_LT(std::hypot(last.x + last.width / 2, last.y + last.height / 2), 160);

        const auto first = picture(*clip, 1);
        const auto end = picture(*clip, clip->totalFrames());
        int differing = 0;
        for (int y = 0; y < SIDE; ++y) {
            for (int x = 0; x < SIDE; ++x) {
                // Exact comparison, so the slightest change of colour or alpha counts. More than
                // 100 of the 40000 pixels must change.
                differing += first->getPixel32(x, y) != end->getPixel32(x, y) ? 1 : 0;
            }
        }
        EXPECT_GT(differing, 100);
    }
}

TEST(MossaMuddyPuddleFC, SplashesWhenTheBootsLandOnTheSplatFrame) {
    app::MossaMuddyPuddleFC puddle;
    const native::Rectangle rest = boundsAt(puddle, 1);
    // Until the splash frame the puddle may not spread; the 1 unit allows for small differences in
    // the bounds.
    for (int frame = 2; frame < app::MossaMuddyPuddleFC::SPLASH_FRAME; ++frame) {
        EXPECT_LE(boundsAt(puddle, frame).width, rest.width + 1) << "frame " << frame;
    }
    // Three frames after the landing the mud has had time to rise, so the top must be over 40
    // units higher than at rest.
    const native::Rectangle splash = boundsAt(puddle, app::MossaMuddyPuddleFC::SPLASH_FRAME + 3);
    EXPECT_LT(splash.y, rest.y - 40);
    EXPECT_GT(boundsAt(puddle, app::MossaMuddyPuddleFC::TOTAL_FRAMES).width, rest.width + 40);
}

TEST(DuckWalkFC, WalksRightThenQuacksOnTheQuackFrame) {
    app::DuckWalkFC duck;
    const double start = boundsAt(duck, 1).x;
    const int quack = app::DuckWalkFC::QUACK_FRAME;
    // Compares left edges shortly before the quack, when the walk should be complete.
    EXPECT_NEAR(boundsAt(duck, quack - 2).x - start, app::DuckWalkFC::WALK_DISTANCE, 12);
    // Its bill is shut until the quack; then it opens and the shout shows ahead of it.
    EXPECT_GT(boundsAt(duck, quack + 4).right(), boundsAt(duck, quack - 2).right() + 8);
    // The right edge hardly moves from the open-billed pose to the last frame, so that reach is
    // what stays in the picture.
    EXPECT_NEAR(boundsAt(duck, app::DuckWalkFC::TOTAL_FRAMES).right(),
                boundsAt(duck, quack + 4).right(), 3);
}

TEST(KiteFC, RisesHighWithItsStringDownToTheFingerPoint) {
    app::KiteFC kite;
    const native::Rectangle rest = boundsAt(kite, 1);
    const native::Rectangle flying = boundsAt(kite, app::KiteFC::TOTAL_FRAMES);
    EXPECT_LT(flying.y, rest.y - 60);
    for (int frame : {1, app::KiteFC::TOTAL_FRAMES / 2, app::KiteFC::TOTAL_FRAMES}) {
        EXPECT_TRUE(isPainted(*picture(kite, frame), 0, 0)) << "frame " << frame;
    }
    // Halfway up the string, between the spool and the kite, there is string and nothing else
    // nearby: the line is thin, so look along a short row.
    const auto last = picture(kite, app::KiteFC::TOTAL_FRAMES);
    // The kite's flying height is measured from the origin, so half of it is the middle of the
    // string.
    const double midY = app::KiteFC::FLYING_Y / 2;
    bool found = false;
    // A step of 2 units is half a pixel, so the scan from column 85 to column 120 can't jump over
    // a thin string.
    for (double x = -60; x <= 80 && !found; x += 2) {
        found = isPainted(*last, x, midY);
    }
    EXPECT_TRUE(found);
}

TEST(PotPlantFC, GrowsUpOutOfAPotThatStaysPut) {
    app::PotPlantFC plant;
    const native::Rectangle rest = boundsAt(plant, 1);
    const native::Rectangle bloom = boundsAt(plant, app::PotPlantFC::TOTAL_FRAMES);
    EXPECT_LT(bloom.y, rest.y - app::PotPlantFC::STEM_HEIGHT);
    // The bottom edge stands for the pot: growth may move only the top.
    EXPECT_NEAR(bloom.bottom(), rest.bottom(), 1);
    EXPECT_TRUE(isPainted(*picture(plant, app::PotPlantFC::TOTAL_FRAMES), 0, 40));
}

TEST(FishBowlFC, FishLeapsOutAboveTheBowlAndIsBackInAtTheEnd) {
    app::FishBowlFC bowl;
    const native::Rectangle rest = boundsAt(bowl, 1);
    // Halfway between leaving and entering the bowl, where the fish should be well above the rim.
    const int middle = (app::FishBowlFC::LEAVE_FRAME + app::FishBowlFC::ENTER_FRAME) / 2;
    EXPECT_LT(boundsAt(bowl, middle).y, rest.y - 100);
    const native::Rectangle end = boundsAt(bowl, app::FishBowlFC::TOTAL_FRAMES);
    EXPECT_NEAR(end.y, rest.y, 2);
    EXPECT_NEAR(end.width, rest.width, 2);
}
