/*
 * Checks how display objects get their pivot, position and scale from LayoutUtil and restoreScale.
 * An object with a size is pivoted at once; one without waits, either for a frame of its stage or
 * to be added to one, and the PendingPivot tests walk through the changes between those two
 * states. They call enterFrame() by hand, so each step shows which event sets the pivot. The
 * remaining tests cover alignment to another object or to the stage, and the inverse of an asset
 * scale.
 */
#include "framework/skyframe/LayoutUtil.h"
#include "framework/skyframe/RestoreScale.h"

#include "tests/framework/LogCapture.h"

#include "platform/gpu/Quad.h"
#include "platform/gpu/Sprite.h"
#include "platform/gpu/Stage.h"
#include "platform/native/Sprite.h"

#include <gtest/gtest.h>

#include <memory>

namespace framework {
namespace {

// One call of pivot() on a 101 x 40 quad and the pivot it must give. The vertical alignment comes
// before the horizontal one, as in the call, while the results are x first.
struct PivotCase {
    const char* name;
    Align vAlign;
    Align hAlign;
    bool snapping;
    double pivotX;
    double pivotY;
};

TEST(LayoutUtil, PivotsAtTheAlignedPointOfTheObjectsSize) {
    // An alignment is a word or a fraction of the size. The odd width makes rounding visible: half
    // of 101 is 50.5, snapped to 51, and a quarter is 25.25, snapped to 25. Words that are not
    // known count as 0, the top left.
    const PivotCase cases[] = {
        {"defaults", "center", "center", true, 51, 20},
        {"top left", "top", "left", true, 0, 0},
        {"fractions", 1, 1, true, 101, 40},
        {"unsnapped", "center", "center", false, 50.5, 20},
        {"bottom right", "bottom", "right", true, 101, 40},
        {"unknown words", "middle", "centre", true, 0, 0},
        {"a quarter", 0.25, 0.25, true, 25, 10},
    };
    for (const PivotCase& c : cases) {
        SCOPED_TRACE(c.name);
        auto quad = std::make_shared<gpu::Quad>(101, 40);
        LayoutUtil::pivot(*quad, c.vAlign, c.hAlign, c.snapping);
        EXPECT_EQ(quad->pivotX(), c.pivotX);
        EXPECT_EQ(quad->pivotY(), c.pivotY);
    }
}

TEST(LayoutUtil, SnapsHalvesUpward) {
    EXPECT_EQ(LayoutUtil::snap(2.5), 3);
    // Halves go towards positive infinity, not away from zero as std::round would take them, so
    // -2.5 becomes -2 and not -3.
    EXPECT_EQ(LayoutUtil::snap(-2.5), -2);
    EXPECT_EQ(LayoutUtil::snap(-2.6), -3);
    EXPECT_EQ(LayoutUtil::snap(2.49), 2);
}

TEST(LayoutUtil, SetsAnExactPivotRoundedWhenSnapping) {
    auto quad = std::make_shared<gpu::Quad>(10, 10);
    // Snapping is on unless the last argument turns it off. The point may lie outside the object,
    // as -2.5 does here.
    LayoutUtil::pivotExact(*quad, 2.5, -2.5);
    EXPECT_EQ(quad->pivotX(), 3);
    EXPECT_EQ(quad->pivotY(), -2);
    LayoutUtil::pivotExact(*quad, 2.5, -2.5, false);
    EXPECT_EQ(quad->pivotX(), 2.5);
    EXPECT_EQ(quad->pivotY(), -2.5);
}

// A sprite without content has no size yet: its pivot waits for a frame at which it has one.
class PendingPivot : public ::testing::Test {
protected:
    std::shared_ptr<gpu::Stage> stage = std::make_shared<gpu::Stage>(200, 100);
    std::shared_ptr<gpu::Sprite> sprite = std::make_shared<gpu::Sprite>();
};

TEST_F(PendingPivot, WaitsForASizeThenPivotsFromIt) {
    stage->addChild(sprite);
    LayoutUtil::pivot(*sprite);
    // The frame finds the sprite still empty, so the call goes on waiting instead of settling for
    // a pivot of 0.
    stage->enterFrame();
    EXPECT_EQ(sprite->pivotX(), 0);

    sprite->addChild(std::make_shared<gpu::Quad>(101, 40));
    // Gaining a size is not enough by itself; the pivot is set at the next frame.
    EXPECT_EQ(sprite->pivotX(), 0);
    stage->enterFrame();
    EXPECT_EQ(sprite->pivotX(), 51);
    EXPECT_EQ(sprite->pivotY(), 20);

    // Done: a later change of size is not followed.
    sprite->addChild(std::make_shared<gpu::Quad>(300, 300));
    stage->enterFrame();
    EXPECT_EQ(sprite->pivotX(), 51);
}

TEST_F(PendingPivot, ANewerCallReplacesTheWaitingOne) {
    stage->addChild(sprite);
    LayoutUtil::pivot(*sprite, "bottom", "right");
    LayoutUtil::pivotExact(*sprite, 7, 9);
    // The waiting bottom right would give 101, 40 with this quad, so 7, 9 proves that the earlier
    // call was replaced.
    sprite->addChild(std::make_shared<gpu::Quad>(101, 40));
    stage->enterFrame();
    EXPECT_EQ(sprite->pivotX(), 7);
    EXPECT_EQ(sprite->pivotY(), 9);
}

// A pivot set at once, after a call that is still waiting, is the newer one and stays: the
// waiting call is dropped wherever it waits.
TEST_F(PendingPivot, ANewerPivotSetAtOnceDropsTheWaitingOne) {
    struct Case {
        const char* name;
        bool isOnStage;      // when the centre pivot is asked for
        bool leavesTheStage; // before the top-left pivot is set
    };
    const Case cases[] = {
        {"waiting on the stage's frames", true, false},
        {"waiting to be added", false, false},
        {"waiting on frames, then taken off the stage", true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto waiting = std::make_shared<gpu::Sprite>();
        if (c.isOnStage) {
            stage->addChild(waiting);
        }
        LayoutUtil::pivot(*waiting);
        // With this size the next pivot() can act at once, while the centre call from before is
        // still waiting.
        waiting->addChild(std::make_shared<gpu::Quad>(100, 40));
        if (c.leavesTheStage) {
            waiting->removeFromParent();
        }
        LayoutUtil::pivot(*waiting, "top", "left");
        stage->addChild(waiting);
        // These frames give a leftover centre call the chance to run; it would move the pivot to
        // 50, 20.
        stage->enterFrame();
        stage->enterFrame();
        EXPECT_EQ(waiting->pivotX(), 0);
        EXPECT_EQ(waiting->pivotY(), 0);
    }
}

// Only an object held by a shared pointer can wait without being kept alive; any other is
// refused, once and aloud, and left as it is.
TEST_F(PendingPivot, RefusesToDeferThePivotOfAnObjectNoSharedPointerHolds) {
    testkit::LogCapture logs;
    gpu::Sprite unshared;
    LayoutUtil::pivot(unshared);
    LayoutUtil::pivotExact(unshared, 3, 4);
    // One warning for each of the two refused calls.
    EXPECT_EQ(logs.count("WARNING"), 2);
    EXPECT_EQ(logs.lines().size(), 2u);
    // The size arrives too late: nothing was left waiting, so neither 15, 5 nor 3, 4 is applied.
    unshared.addChild(std::make_shared<gpu::Quad>(30, 10));
    stage->enterFrame();
    EXPECT_EQ(unshared.pivotX(), 0);
    EXPECT_EQ(unshared.pivotY(), 0);
}

TEST_F(PendingPivot, AnObjectOffTheStageWaitsToBeAdded) {
    LayoutUtil::pivot(*sprite, "top", "right");
    sprite->addChild(std::make_shared<gpu::Quad>(30, 10));
    EXPECT_EQ(sprite->pivotX(), 0);
    // The size is already there, so being added sets the pivot at once, without a frame.
    stage->addChild(sprite);
    EXPECT_EQ(sprite->pivotX(), 30);
}

TEST_F(PendingPivot, AnObjectWithoutSizeAddedToTheStageGoesOnWaitingThere) {
    LayoutUtil::pivot(*sprite);
    stage->addChild(sprite);
    // Added while still empty, the sprite now waits on frames; this one passes without effect.
    stage->enterFrame();
    sprite->addChild(std::make_shared<gpu::Quad>(30, 10));
    stage->enterFrame();
    EXPECT_EQ(sprite->pivotX(), 15);
    EXPECT_EQ(sprite->pivotY(), 5);
}

TEST_F(PendingPivot, AnObjectThatLeavesTheStageWhileWaitingWaitsToComeBack) {
    stage->addChild(sprite);
    LayoutUtil::pivot(*sprite, "bottom", "left");
    sprite->removeFromParent();
    sprite->addChild(std::make_shared<gpu::Quad>(30, 10));
    // Off the stage, the sprite is not reached by this frame although it has a size now. Coming
    // back is what sets the pivot, to the full height of 10.
    stage->enterFrame();
    EXPECT_EQ(sprite->pivotY(), 0);
    stage->addChild(sprite);
    EXPECT_EQ(sprite->pivotY(), 10);
}

TEST_F(PendingPivot, NeverKeepsItsObjectAlive) {
    stage->addChild(sprite);
    LayoutUtil::pivot(*sprite);
    std::weak_ptr<gpu::Sprite> weak = sprite;
    // The stage holds the sprite too, so it must let go before the reset can drop the last owner.
    sprite->removeFromParent();
    sprite.reset();
    EXPECT_TRUE(weak.expired());
    // The frames that the call was waiting for still run, now without the object.
    stage->enterFrame();
    stage->enterFrame();
}

TEST(LayoutUtil, AlignsATargetToTheReferencesBox) {
    gpu::Quad reference(100, 40);
    reference.setPosition(300, 200);
    reference.setPivot(50, 20);
    gpu::Quad target(5, 5);
    // The reference's box counts its pivot: 300 - 50 = 250 to 350 across and 200 - 20 = 180 to 220
    // down. The default is its centre.
    LayoutUtil::simpleAlign(reference, target);
    EXPECT_EQ(target.x(), 300);
    EXPECT_EQ(target.y(), 200);
    LayoutUtil::simpleAlign(reference, target, "bottom", "right");
    EXPECT_EQ(target.x(), 350);
    EXPECT_EQ(target.y(), 220);
    // Without snapping, 250 + 0.255 * 100 stays 275.5.
    LayoutUtil::simpleAlign(reference, target, "top", 0.255, false);
    EXPECT_DOUBLE_EQ(target.x(), 275.5);
    EXPECT_EQ(target.y(), 180);
}

TEST(LayoutUtil, AlignsToTheStagePlusTheOffsets) {
    auto stage = std::make_shared<gpu::Stage>(1921, 1280);
    auto quad = std::make_shared<gpu::Quad>(10, 10);
    stage->addChild(quad);
    // Half of 1921 is 960.5, which snaps up to 961.
    LayoutUtil::stageAlign(*quad);
    EXPECT_EQ(quad->x(), 961);
    EXPECT_EQ(quad->y(), 640);
    // The offset moves the bottom edge to 1280 - 20.5 = 1259.5, which snaps to 1260.
    LayoutUtil::stageAlign(*quad, "bottom", "left", 10, -20.5);
    EXPECT_EQ(quad->x(), 10);
    EXPECT_EQ(quad->y(), 1260);
    // The stage aligns to its own size.
    LayoutUtil::stageAlign(*stage, "top", "right", 0, 0, false);
    EXPECT_EQ(stage->x(), 1921);
}

TEST(LayoutUtil, LeavesAnObjectOnNoStageWhereItIs) {
    testkit::LogCapture logs;
    gpu::Quad quad(10, 10);
    quad.setPosition(3, 4);
    // Without a stage there is no size to align to, so the call only warns.
    LayoutUtil::stageAlign(quad);
    EXPECT_EQ(quad.x(), 3);
    EXPECT_EQ(quad.y(), 4);
    EXPECT_EQ(logs.count("WARNING"), 1);
}

TEST(RestoreScale, UndoesTheAssetScaleOnEitherLayer) {
    gpu::Quad quad(10, 10);
    restoreScale(0.75, quad);
    EXPECT_NEAR(quad.scaleX(), 1.3333333, 1e-6);
    EXPECT_NEAR(quad.scaleY(), 1.3333333, 1e-6);
    native::Sprite sprite;
    // 1 / 0.25 is exactly 4 in binary, so an exact comparison works here, unlike for 1 / 0.75.
    restoreScale(0.25, sprite);
    EXPECT_EQ(sprite.scaleX(), 4);
    EXPECT_EQ(sprite.scaleY(), 4);
}

TEST(RestoreScale, RefusesAScaleThatIsNotPositive) {
    testkit::LogCapture logs;
    gpu::Quad quad(10, 10);
    // Zero has no inverse and a negative scale would mirror the object, so both calls leave the
    // scale at 1 and warn.
    restoreScale(0, quad);
    restoreScale(-1, quad);
    EXPECT_EQ(quad.scaleX(), 1);
    EXPECT_EQ(quad.scaleY(), 1);
    EXPECT_EQ(logs.count("WARNING"), 2);
}

} // namespace
} // namespace framework
