/*
 * Runs the background and the two icons of the corner buttons through the same checks, driven by
 * one table. Each row makes a fresh clip and gives the colours and the reach expected of it. The
 * tests stop the clip on frame 1 for pink or frame 2 for blue, render it at scale 1 and count or
 * measure the pixels, so a new clip of this kind needs only a new row.
 */
#include "app/assets/clips/ClipPen.h"
#include "app/assets/clips/ui/BgFC.h"
#include "app/assets/clips/ui/CloseFC.h"
#include "app/assets/clips/ui/SettingsFC.h"
#include "tests/app/assets/ui/UiClipTestKit.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using app::clippen::MOSSA_DEEP_PINK;
using app::clippen::MOSSA_PINK;
using app::clippen::TIBBET_BLUE;
using app::clippen::TIBBET_DEEP_BLUE;

constexpr app::testkit::View VIEW{220, 220, 1, 110, 110};

struct CornerClip {
    const char* name;
    // A factory rather than a clip, so that no test inherits the frame another one stopped on.
    std::function<std::shared_ptr<clips::MovieClip>()> make;
    // The colour each frame shows most: the theme for the background, its deep shade for icons.
    uint32_t pink;
    uint32_t blue;
    // How far from the origin the clip may paint.
    double reach;
};

const CornerClip CLIPS[] = {
    {"BgFC", [] { return std::make_shared<app::BgFC>(); }, MOSSA_PINK, TIBBET_BLUE,
     app::BgFC::DIAMETER / 2},
    // The icons stay well inside the background.
    {"SettingsFC", [] { return std::make_shared<app::SettingsFC>(); }, MOSSA_DEEP_PINK,
     TIBBET_DEEP_BLUE, 62},
    {"CloseFC", [] { return std::make_shared<app::CloseFC>(); }, MOSSA_DEEP_PINK, TIBBET_DEEP_BLUE,
     62},
};

} // namespace

TEST(CornerButtonClips, HaveAPinkFrameAndABlueFrame) {
    for (const CornerClip& c : CLIPS) {
        SCOPED_TRACE(c.name);
        const auto clip = c.make();
        ASSERT_EQ(clip->totalFrames(), 2);
        clip->gotoAndStop(1);
        const auto pink = app::testkit::render(*clip, VIEW);
        clip->gotoAndStop(2);
        const auto blue = app::testkit::render(*clip, VIEW);
        EXPECT_GT(app::testkit::countNear(*pink, c.pink), 400);
        // Zero pixels near the other theme's colour shows that the frames do not mix: a leftover
        // shape from the pink frame would be counted on the blue one.
        EXPECT_EQ(app::testkit::countNear(*pink, c.blue), 0);
        EXPECT_GT(app::testkit::countNear(*blue, c.blue), 400);
        EXPECT_EQ(app::testkit::countNear(*blue, c.pink), 0);
    }
}

TEST(CornerButtonClips, AreDrawnAboutTheirOriginAtTheButtonsSize) {
    for (const CornerClip& c : CLIPS) {
        for (const int frame : {1, 2}) {
            SCOPED_TRACE(::testing::Message() << c.name << " frame " << frame);
            const auto clip = c.make();
            clip->gotoAndStop(frame);
            const native::Rectangle painted =
                app::testkit::paintedBounds(*app::testkit::render(*clip, VIEW), VIEW);
            // The extra unit allows for a softened edge pixel: an icon with reach 62 may paint
            // from -63 to 63.
            EXPECT_GE(painted.x, -c.reach - 1);
            EXPECT_GE(painted.y, -c.reach - 1);
            EXPECT_LE(painted.right(), c.reach + 1);
            EXPECT_LE(painted.bottom(), c.reach + 1);
            EXPECT_LT(std::abs(painted.x + painted.right()), 6);
            EXPECT_LT(std::abs(painted.y + painted.bottom()), 6);
            // Guards against a clip that passes the limits by being tiny: for reach 62 the width
            // must exceed 93.
            EXPECT_GT(painted.width, c.reach * 1.5);
        }
    }
}
