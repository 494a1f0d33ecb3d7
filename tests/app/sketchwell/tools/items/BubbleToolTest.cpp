/*
 * Follows bubbles from their creation through the wait to the pop, and checks what a bake takes of
 * them. Strokes, taps and time come from the items fixture, which also counts draw starts and ends
 * and records the sounds played. Two measures have to be told apart: bindingCount() drops as soon
 * as a bubble starts to pop, while the bubble stays in its chain until its pop has played out.
 * Some tests therefore look at the chain, others at the count.
 */
#include "app/sketchwell/tools/items/BubbleTool.h"

#include "tests/app/sketchwell/tools/items/ItemsFixture.h"

#include "app/model/ids/SndId.h"

#include <gtest/gtest.h>

namespace app {
namespace {

using sketchwell::testkit::isBlank;

class BubbleToolTest : public testkit::ItemsFixture {
protected:
    void SetUp() override {
        addSounds({SndId::TOOL_BUBBLES_CREATE, SndId::TOOL_BUBBLES_POP});
        use(tool);
    }
    // Small bubbles, 40 apart.
    void useSmallBubbles() {
        tool.setSize(0.25);
        // The spacing is threshold times size, 156 × 0.25 = 39, so a point 40 away lies just
        // beyond it.
        tool.setNewItemThreshold(156);
    }
    std::shared_ptr<clips::MovieClip> bubble(std::size_t index) const {
        // Looks in the first chain, so that chain must exist and hold more than index items.
        return (*tool.chains()[0])[index]->item();
    }
    int count(std::string_view id) const {
        const auto ids = playedIds();
        return int(std::count(ids.begin(), ids.end(), std::string(id)));
    }
    // Length of a pop at 24 frames a second: a clip of 12 frames takes 500 ms.
    double popMs(const clips::MovieClip& clip) const { return clip.totalFrames() * 1000.0 / 24; }

    BubbleTool tool{clock.tweens(), sounds};
};

TEST_F(BubbleToolTest, ANewBubbleGrowsSinksAndWaits) {
    stroke({{80, 60}});
    const auto clip = bubble(0);
    EXPECT_EQ(playedIds(), std::vector<std::string>{"tool_bubbles_create"});
    EXPECT_DOUBLE_EQ(clip->scaleX(), 0.5);
    EXPECT_EQ(clip->currentFrame(), 1);
    EXPECT_FALSE(clip->isPlaying());
    EXPECT_EQ(tool.bindingCount(), 1);

    run(2000);
    EXPECT_GE(clip->scaleX(), 0.5);
    EXPECT_LT(clip->scaleX(), 1.0);
    EXPECT_EQ(clip->scaleY(), clip->scaleX());
    run(3000);
    // Five seconds in, the sinking has ended at exactly this distance. The bubble still shows
    // frame 1, as time alone does not pop it.
    EXPECT_DOUBLE_EQ(clip->y(), 60 + BubbleTool::SINK_DISTANCE);
    EXPECT_EQ(clip->currentFrame(), 1);
    EXPECT_EQ(count(SndId::TOOL_BUBBLES_POP), 0);
}

TEST_F(BubbleToolTest, ATapPopsABubbleOnceAndThePoppedBubbleLeavesNoTrace) {
    useSmallBubbles();
    stroke({{40, 60}});
    stroke({{100, 60}});
    run(500);
    const auto clip = (*tool.chains()[0])[0]->item();
    const int starts = drawStarts;
    const int ends = drawEnds;

    ASSERT_TRUE(tapOn(*clip));
    EXPECT_EQ(count(SndId::TOOL_BUBBLES_POP), 1);
    EXPECT_EQ(drawStarts, starts + 1); // the pop's, and no stroke
    // Two bubbles were waiting; the tapped one stops counting at the tap, long before it
    // disappears.
    EXPECT_EQ(tool.bindingCount(), 1);
    run(popMs(*clip) / 2);
    EXPECT_GT(clip->currentFrame(), 1);
    // The bubble still takes touches in the middle of its pop, but a second tap must not start the
    // pop or its sound again.
    ASSERT_TRUE(tapOn(*clip));
    EXPECT_EQ(count(SndId::TOOL_BUBBLES_POP), 1);

    run(popMs(*clip) / 2 + TICK_MS);
    EXPECT_EQ(clip->parent(), nullptr);
    // The popped bubble was alone in its chain, so the chain went with it and the second stroke's
    // is left.
    ASSERT_EQ(tool.chains().size(), 1u);
    EXPECT_GT(drawEnds, ends);
    const auto layer = tool.layer();
    tool.flatten();
    EXPECT_FALSE(isBlank(*layer->bitmapData()));
    // Columns around the popped bubble at 40; the other one, at 100, is what made the bitmap
    // non-blank.
    for (int x = 20; x < 60; ++x) {
        EXPECT_EQ(layer->bitmapData()->getPixel32(x, 60), 0u) << x;
    }
}

TEST_F(BubbleToolTest, TheFifteenthWaitingBubblePopsTheOldestWaitingOne) {
    tool.setSize(0.25);
    tool.setNewItemThreshold(20); // 5 apart
    painting.press(10, 60);
    painting.frames(1);
    for (int i = 1; i < 20; ++i) {
        // Steps of 6 exceed the spacing of 20 × 0.25 = 5, so each move lays one bubble.
        painting.moveTo(10 + 6 * i, 60);
        painting.frames(1);
        const int made = i + 1;
        SCOPED_TRACE(made);
        // At most 14 wait. Bubble 15 pops one, and by bubble 20 six have popped.
        EXPECT_EQ(tool.bindingCount(), std::min(made, BubbleTool::MAX_BINDINGS - 1));
        EXPECT_EQ(count(SndId::TOOL_BUBBLES_POP),
                  std::max(0, made - (BubbleTool::MAX_BINDINGS - 1)));
    }
    painting.release(10 + 6 * 19, 60);
    std::vector<std::shared_ptr<clips::MovieClip>> newest;
    // The popping bubbles are still in the chain at indexes 0 to 5, so the waiting ones are 6 to
    // 19. After the pops they move down to 0 to 13.
    for (std::size_t i = 6; i < 20; ++i) {
        newest.push_back(bubble(i));
    }
    run(1000);
    // The six oldest popped and went; the newest fourteen wait.
    ASSERT_EQ(tool.chains()[0]->size(), 14u);
    for (std::size_t i = 0; i < newest.size(); ++i) {
        EXPECT_EQ(bubble(i), newest[i]);
        EXPECT_EQ(bubble(i)->currentFrame(), 1);
    }
    EXPECT_EQ(tool.bindingCount(), 14);

    // Clearing must also empty the list of waiting bubbles, or the next one would pop a bubble
    // that is gone.
    tool.clear();
    EXPECT_EQ(tool.bindingCount(), 0);
    stroke({{80, 60}});
    EXPECT_EQ(tool.bindingCount(), 1);
}

TEST_F(BubbleToolTest, AFlattenDuringAPopBakesItsCurrentFrameAndThePopsEndOnlyReportsADrawEnd) {
    useSmallBubbles();
    stroke({{80, 60}});
    run(2000);
    const auto clip = bubble(0);
    ASSERT_TRUE(tapOn(*clip));
    run(popMs(*clip) / 2);
    const int frame = clip->currentFrame();
    ASSERT_GT(frame, 1);
    const auto layer = tool.layer();
    // Rendered before the flatten empties the container, as the picture the bake has to match.
    const auto live = sketchwell::testkit::rendered(layer->graphicContainer(), 160, 120);

    tool.flatten();
    EXPECT_EQ(sketchwell::testkit::alphaPicture(*layer->bitmapData()),
              sketchwell::testkit::alphaPicture(*live));
    EXPECT_EQ(tool.bindingCount(), 0);
    const int ends = drawEnds;
    // A copy, because the layer's own bitmap could be changed in place by a late bake.
    const auto baked = layer->bitmapData()->clone();
    run(1000);
    EXPECT_EQ(drawEnds, ends + 1);
    EXPECT_EQ(sketchwell::testkit::alphaPicture(*layer->bitmapData()),
              sketchwell::testkit::alphaPicture(*baked));
}

} // namespace
} // namespace app
