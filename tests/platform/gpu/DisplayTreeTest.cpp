/*
 * Checks the display tree without drawing anything: child order and parentage, stage
 * notifications, bounds and point conversion, sizing through scale, and hit testing. Small helpers
 * make named quads and join the names of a container's children, so a whole arrangement is
 * compared as one string such as "cab". Expected geometry is in the parent's or the stage's
 * coordinates with y pointing down, so a positive rotation turns clockwise. The tests driven by a
 * table build a new tree for each case, so no state carries over.
 */
#include "platform/gpu/Quad.h"
#include "platform/gpu/Sprite.h"
#include "platform/gpu/Stage.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

namespace gpu {
namespace {

std::shared_ptr<Quad> named(const std::string& name, double w = 10, double h = 10) {
    auto q = std::make_shared<Quad>(w, h);
    q->setName(name);
    return q;
}

// The names are joined without a separator, so callers keep to single letters; "a", "bc" and "ab",
// "c" would look alike.
std::string order(const DisplayObjectContainer& c) {
    std::string out;
    for (const auto& child : c.children()) {
        out += child->name();
    }
    return out;
}

TEST(DisplayObjectContainer, KeepsChildOrderThroughAddAtSetIndexAndRemove) {
    Sprite s;
    auto a = named("a"), b = named("b"), c = named("c"), d = named("d");
    s.addChild(a);
    s.addChild(b);
    s.addChildAt(c, 0);
    EXPECT_EQ(order(s), "cab");
    s.addChildAt(d, 99); // clamped to the end
    EXPECT_EQ(order(s), "cabd");
    // The index counts after the child is taken out: "cabd" without c is "abd", and c at 2 makes
    // "abcd".
    s.setChildIndex(*c, 2);
    EXPECT_EQ(order(s), "abcd");
    // A negative index is clamped to 0, where a already is, so nothing changes.
    s.setChildIndex(*a, -5);
    EXPECT_EQ(order(s), "abcd");
    s.addChildAt(d, 0); // a child already there moves
    EXPECT_EQ(order(s), "dabc");
    EXPECT_EQ(s.removeChild(*b), b);
    EXPECT_EQ(order(s), "dac");
    EXPECT_EQ(b->parent(), nullptr);
    // Removing an object that is no longer a child, or asking for an index past the end, gives
    // null, whereas adding and moving clamp the index.
    EXPECT_EQ(s.removeChild(*b), nullptr);
    EXPECT_EQ(s.removeChildAt(7), nullptr);
    EXPECT_EQ(s.getChildIndex(*c), 2);
    EXPECT_EQ(s.getChildByName("a"), a);
    EXPECT_EQ(s.getChildAt(3), nullptr);
}

TEST(DisplayObjectContainer, MovesAChildFromItsOldParentAndNeverIntoItself) {
    auto first = std::make_shared<Sprite>();
    auto second = std::make_shared<Sprite>();
    auto child = named("x");
    first->addChild(child);
    // A child has one parent at a time, so adding it here must also take it out of the first
    // sprite's list.
    second->addChild(child);
    EXPECT_EQ(first->numChildren(), 0);
    EXPECT_EQ(child->parent(), second.get());

    second->addChild(first);
    // The second sprite already holds the first, so this would make each the other's ancestor. The
    // tree stays as it was, with the second as its root.
    first->addChild(second); // would make a loop: refused
    EXPECT_EQ(second->parent(), nullptr);
    EXPECT_TRUE(second->contains(first.get()));
    EXPECT_FALSE(first->contains(second.get()));
}

TEST(Stage, ReportsAddedAndRemovedForAWholeSubtree) {
    auto stage = std::make_shared<Stage>(100, 100);
    auto group = std::make_shared<Sprite>();
    auto leaf = named("leaf");
    group->addChild(leaf);
    std::vector<std::string> log;
    group->onAddedToStage().add(signals::ListenerKey(&log, 1), [&] { log.push_back("group+"); });
    leaf->onAddedToStage().add(signals::ListenerKey(&log, 2), [&] { log.push_back("leaf+"); });
    leaf->onRemovedFromStage().add(signals::ListenerKey(&log, 3), [&] { log.push_back("leaf-"); });

    // Adding the group logs "group+" and then "leaf+", parent before child. Moving the leaf to
    // another parent logs "leaf-" and "leaf+" although both parents are on the stage, and removing
    // that parent logs the last "leaf-".
    stage->addChild(group);
    EXPECT_EQ(leaf->stage(), stage.get());
    auto other = std::make_shared<Sprite>();
    stage->addChild(other);
    other->addChild(leaf); // from one parent on the stage to another
    stage->removeChild(*other);
    EXPECT_EQ(leaf->stage(), nullptr);
    EXPECT_EQ(log, (std::vector<std::string>{"group+", "leaf+", "leaf-", "leaf+", "leaf-"}));
}

TEST(DisplayObject, BoundsFollowPivotScaleMirrorAndRotation) {
    struct Case {
        const char* what;
        double pivotX, pivotY, scaleX, scaleY, rotation;
        Rectangle expected; // of a 20 × 10 quad at (100, 50), in its parent's coordinates
    };
    // The pivot is the point of the quad that lands on (100, 50). Scaled by 2 and 3 about (10, 5),
    // the left edge lies at 100 - 10 × 2 = 80 and the top at 50 - 5 × 3 = 35. A quarter turn
    // points the quad's x axis down and its y axis left, so its height of 10 runs from x 100 back
    // to 90.
    constexpr std::array<Case, 5> cases{{
        {"plain", 0, 0, 1, 1, 0, {100, 50, 20, 10}},
        {"centred pivot", 10, 5, 1, 1, 0, {90, 45, 20, 10}},
        {"scaled about the pivot", 10, 5, 2, 3, 0, {80, 35, 40, 30}},
        {"mirrored", 0, 0, -1, 1, 0, {80, 50, 20, 10}},
        {"quarter turn clockwise", 0, 0, 1, 1, 90, {90, 50, 10, 20}},
    }};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Sprite parent;
        auto q = std::make_shared<Quad>(20, 10);
        parent.addChild(q);
        q->setPosition(100, 50);
        q->setPivot(c.pivotX, c.pivotY);
        q->setScaleX(c.scaleX);
        q->setScaleY(c.scaleY);
        q->setRotation(c.rotation);
        const Rectangle b = q->getBounds(&parent);
        // Compared with a tolerance because the cosine of 90 degrees does not come out as exactly
        // zero.
        EXPECT_NEAR(b.x, c.expected.x, 1e-9);
        EXPECT_NEAR(b.y, c.expected.y, 1e-9);
        EXPECT_NEAR(b.width, c.expected.width, 1e-9);
        EXPECT_NEAR(b.height, c.expected.height, 1e-9);
        // The quad is the parent's only child, so the parent's own bounds must be just as wide.
        EXPECT_NEAR(parent.localBounds().width, c.expected.width, 1e-9);
    }
}

TEST(DisplayObject, ConvertsPointsBetweenNestedCoordinates) {
    Stage stage(200, 200);
    auto outer = std::make_shared<Sprite>();
    outer->setPosition(50, 20);
    outer->setScale(2);
    auto inner = named("inner");
    inner->setPosition(10, 10);
    inner->setRotation(90);
    outer->addChild(inner);
    stage.addChild(outer);
    // Turned by a quarter, (5, 0) becomes (0, 5); the inner position makes it (10, 15), the outer
    // scale (20, 30) and the outer position (70, 50). The way back undoes these in reverse.
    const Point global = inner->localToGlobal({5, 0});
    EXPECT_NEAR(global.x, 70, 1e-9);
    EXPECT_NEAR(global.y, 50, 1e-9);
    const Point back = inner->globalToLocal(global);
    EXPECT_NEAR(back.x, 5, 1e-9);
    EXPECT_NEAR(back.y, 0, 1e-9);
}

TEST(DisplayObject, SettingASizeScalesAndKeepsAMirror) {
    Sprite parent;
    auto q = std::make_shared<Quad>(40, 20);
    parent.addChild(q);
    q->setScaleX(-1);
    q->setWidth(20);
    q->setHeight(50);
    // Half of 40 gives a scale of 0.5, and the mirror keeps its minus sign; 50 / 20 gives 2.5. The
    // width still reads as a positive 20.
    EXPECT_DOUBLE_EQ(q->scaleX(), -0.5);
    EXPECT_DOUBLE_EQ(q->scaleY(), 2.5);
    EXPECT_DOUBLE_EQ(q->width(), 20);
}

// A 100 × 100 stage: "back" covers it, "box" (10..30) lies in a sprite "group" (untouchable
// in one case), "ghost" at alpha 0 lies at 50..70, "hidden" (invisible) at 80..100, and
// "clipped" lies in a sprite clipped to 0..10 of its own 30-wide child.
TEST(Stage, HitTestFindsTheTopmostVisibleTouchableObject) {
    struct Case {
        const char* what;
        Point point;
        bool isGroupTouchable;
        const char* expected; // "" for none
    };
    // The clip starts at x 40 and lets through 10 units of its 30-wide child. At (60, 5) the child
    // is there but cut off, so the search goes on to the object beneath, as it also does below an
    // untouchable group.
    constexpr std::array<Case, 7> cases{{
        {"a child in a group", {15, 15}, true, "box"},
        {"an untouchable group hides its children", {15, 15}, false, "back"},
        {"alpha 0 still takes touches", {55, 55}, true, "ghost"},
        {"an invisible object does not", {85, 85}, true, "back"},
        {"inside a clip", {45, 5}, true, "clipped"},
        {"outside a clip", {60, 5}, true, "back"},
        {"off the stage", {-5, 5}, true, ""},
    }};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Stage stage(100, 100);
        stage.addChild(named("back", 100, 100));
        auto group = std::make_shared<Sprite>();
        auto box = named("box", 20, 20);
        box->setPosition(10, 10);
        group->addChild(box);
        group->setTouchable(c.isGroupTouchable);
        stage.addChild(group);
        auto ghost = named("ghost", 20, 20);
        ghost->setPosition(50, 50);
        ghost->setAlpha(0);
        stage.addChild(ghost);
        auto hidden = named("hidden", 20, 20);
        hidden->setPosition(80, 80);
        hidden->setVisible(false);
        stage.addChild(hidden);
        auto clip = std::make_shared<Sprite>();
        clip->setPosition(40, 0);
        clip->setClipRect(Rectangle{0, 0, 10, 10});
        clip->addChild(named("clipped", 30, 10));
        stage.addChild(clip);

        DisplayObject* hit = stage.hitTestStage(c.point);
        EXPECT_EQ(hit == nullptr ? std::string() : hit->name(), c.expected);
        // An untouchable stage answers null for each of these points, even where an object was
        // found just before.
        stage.setTouchable(false);
        EXPECT_EQ(stage.hitTestStage(c.point), nullptr);
    }
}

// A scale of 0 cannot be inverted, so a stage point has no counterpart in the quad's own
// coordinates. The point tested lies on the line the quad collapses to, and must still give no
// hit.
TEST(Stage, HitTestSkipsAnObjectScaledToNothing) {
    Stage stage(100, 100);
    auto q = named("flat", 50, 50);
    q->setScaleY(0);
    stage.addChild(q);
    EXPECT_EQ(stage.hitTestStage({10, 0}), nullptr);
}

} // namespace
} // namespace gpu
