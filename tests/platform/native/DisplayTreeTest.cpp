/*
 * Builds small trees of sprites and shapes, changes them, and checks the links, coordinates and
 * notifications that follow. A container holds its children by shared pointer while parent() is a
 * plain pointer back, so both must change together on each add, remove, move or destruction. The
 * stage cases register listeners before the change they examine, because the order of the calls
 * and the state seen inside them matter as much as the final tree.
 */
#include "platform/native/Shape.h"
#include "platform/native/Sprite.h"
#include "platform/native/Stage.h"
#include "tests/platform/base/RecordingSink.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace native;

namespace {

std::shared_ptr<Sprite> named(const std::string& name) {
    auto s = std::make_shared<Sprite>();
    s->setName(name);
    return s;
}

std::vector<std::string> names(const DisplayObjectContainer& c) {
    std::vector<std::string> out;
    for (const auto& child : c.children()) {
        out.push_back(child->name());
    }
    return out;
}

// The slack absorbs floating-point error from rotation, where the cosine of 90 degrees need not
// come out as exactly zero.
void expectNear(Point p, double x, double y) {
    EXPECT_NEAR(p.x, x, 1e-9);
    EXPECT_NEAR(p.y, y, 1e-9);
}

} // namespace

TEST(DisplayObjectContainer, KeepsChildrenInOrderAndFindsThem) {
    Sprite root;
    auto a = named("a"), b = named("b"), c = named("c");
    root.addChild(a);
    root.addChild(b);
    root.addChildAt(c, 1);
    EXPECT_EQ(names(root), (std::vector<std::string>{"a", "c", "b"}));
    root.addChildAt(named("d"), 99); // clamped to the end
    root.addChildAt(named("e"), -5); // clamped to the start
    EXPECT_EQ(names(root), (std::vector<std::string>{"e", "a", "c", "b", "d"}));
    EXPECT_EQ(root.getChildIndex(*c), 2);
    EXPECT_EQ(root.getChildByName("b"), b);
    EXPECT_EQ(root.getChildByName("zz"), nullptr);
    EXPECT_EQ(root.getChildAt(7), nullptr);
    // The index counts positions after the child has been taken out: without "a" four children
    // remain, so 4 puts it last.
    root.setChildIndex(*a, 4);
    EXPECT_EQ(names(root), (std::vector<std::string>{"e", "c", "b", "d", "a"}));
    EXPECT_EQ(a->parent(), &root);
}

TEST(DisplayObjectContainer, RemovesWithoutDestroying) {
    Sprite root;
    auto a = named("a");
    std::weak_ptr<Sprite> weak = a;
    root.addChild(a);
    // From here the container holds the one strong reference, so the object outlives its removal
    // only because removeChildAt hands ownership to the caller.
    a.reset();
    std::shared_ptr<DisplayObject> removed = root.removeChildAt(0);
    ASSERT_TRUE(removed);
    EXPECT_FALSE(weak.expired());
    EXPECT_EQ(removed->parent(), nullptr);
    EXPECT_EQ(root.numChildren(), 0);
    EXPECT_EQ(root.removeChild(*removed), nullptr); // no longer a child
    EXPECT_EQ(root.removeChildAt(3), nullptr);
}

TEST(DisplayObjectContainer, AddingAChildThatHasAParentMovesIt) {
    Sprite first, second;
    auto a = named("a");
    first.addChild(a);
    second.addChild(a);
    EXPECT_EQ(first.numChildren(), 0);
    EXPECT_EQ(a->parent(), &second);
    a->removeFromParent();
    EXPECT_EQ(second.numChildren(), 0);
    EXPECT_EQ(a->parent(), nullptr);
}

TEST(DisplayObjectContainer, RefusesToBecomeItsOwnDescendant) {
    auto outer = named("outer"), inner = named("inner");
    outer->addChild(inner);
    // Either call would make a container its own ancestor. Both are dropped without an exception,
    // so inner stays empty and outer keeps inner.
    inner->addChild(outer);
    inner->addChild(inner);
    EXPECT_EQ(inner->numChildren(), 0);
    EXPECT_TRUE(outer->contains(inner.get()));
    EXPECT_TRUE(outer->contains(outer.get()));
    EXPECT_FALSE(inner->contains(outer.get()));
}

TEST(DisplayObjectContainer, ClearsBackPointersWhenDestroyed) {
    auto child = named("child");
    {
        // The parent dies first while the child is still held outside; a parent() left unchanged
        // would dangle.
        Sprite parent;
        parent.addChild(child);
    }
    EXPECT_EQ(child->parent(), nullptr);
}

TEST(DisplayObject, ComposesPositionScaleAndRotation) {
    Sprite root;
    auto outer = named("outer"), inner = named("inner");
    root.addChild(outer);
    outer->addChild(inner);
    outer->setPosition(10, 20);
    outer->setScaleX(-2); // mirrored
    outer->setScaleY(3);
    inner->setPosition(1, 1);
    inner->setRotation(90); // clockwise: +x goes to +y
    // Inner's origin is (1, 1) in outer, which scales to (-2, 3) and shifts to (8, 23). The point
    // (1, 0) rotates to (0, 1), then becomes (1, 2), (-2, 6) and (8, 26).
    expectNear(inner->localToGlobal({0, 0}), 8, 23);
    expectNear(inner->localToGlobal({1, 0}), 8, 26);
    expectNear(inner->globalToLocal({8, 26}), 1, 0);
    expectNear(outer->localToGlobal({1, 1}), 8, 23);
}

TEST(DisplayObject, BoundsFollowTheSubtreeInAnySpace) {
    Sprite root;
    auto holder = named("holder");
    auto shape = std::make_shared<Shape>();
    shape->graphics().beginFill(0xFF0000);
    shape->graphics().drawRect(0, 0, 10, 5);
    root.addChild(holder);
    holder->addChild(shape);
    holder->setPosition(100, 50);
    shape->setPosition(2, 3);
    shape->setScale(2);
    // With nullptr the bounds come out in the root's coordinates: 10x5 doubled to 20x10, at (2 +
    // 100, 3 + 50).
    EXPECT_EQ(shape->getBounds(nullptr), (Rectangle{102, 53, 20, 10}));
    EXPECT_EQ(shape->getBounds(holder.get()), (Rectangle{2, 3, 20, 10}));
    // localBounds applies the transforms of children but not the object's own, hence (2, 3) here
    // and (0, 0) for the shape.
    EXPECT_EQ(holder->localBounds(), (Rectangle{2, 3, 20, 10}));
    EXPECT_EQ(shape->localBounds(), (Rectangle{0, 0, 10, 5}));
}

TEST(Stage, ReportsAddedAndRemovedForTheWholeSubtreeOnceTheTreeIsConsistent) {
    Stage stage(100, 100);
    auto outer = named("outer"), inner = named("inner");
    outer->addChild(inner);
    std::vector<std::string> log;
    for (auto* o : {outer.get(), inner.get()}) {
        // The suffix " early" marks a call made before the links are settled: an added object must
        // already know its stage and be found from it, and a removed one must already have no
        // stage.
        o->onAddedToStage().add({o, 1}, [&log, o, &stage] {
            log.push_back("added " + o->name() +
                          (o->stage() == &stage && stage.contains(o) ? "" : " early"));
        });
        o->onRemovedFromStage().add({o, 2}, [&log, o] {
            log.push_back("removed " + o->name() + (o->stage() == nullptr ? "" : " early"));
        });
    }
    stage.addChild(outer);
    EXPECT_TRUE(inner->isOnStage());
    auto other = named("other");
    other->addChild(inner); // leaves the stage by moving off it
    stage.removeChild(*outer);
    EXPECT_EQ(log, (std::vector<std::string>{"added outer", "added inner", "removed inner",
                                             "removed outer"}));
    EXPECT_FALSE(outer->isOnStage());
}

TEST(Stage, ReportsAMoveWithinTheStageAsRemovedThenAdded) {
    Stage stage(10, 10);
    auto a = named("a"), b = named("b"), c = named("c");
    stage.addChild(a);
    stage.addChild(b);
    a->addChild(c);
    std::vector<std::string> log;
    c->onRemovedFromStage().add({c.get(), 1}, [&] { log.push_back("removed"); });
    // The new parent must be in place when this runs, or the log reads "early".
    c->onAddedToStage().add({c.get(), 2},
                            [&] { log.push_back(c->parent() == b.get() ? "added" : "early"); });
    b->addChild(c);
    EXPECT_EQ(log, (std::vector<std::string>{"removed", "added"}));
}

TEST(Stage, SurvivesAListenerThatChangesTheTreeOrThrows) {
    Stage stage(10, 10);
    auto a = named("a"), b = named("b");
    a->addChild(b);
    a->onAddedToStage().add({a.get(), 1}, [&] { throw std::runtime_error("listener fault"); });
    // Runs while addChild(a) is still announcing the subtree, after a's listener has thrown. The
    // exception must not stop this call, or a would stay on the stage.
    b->onAddedToStage().add({b.get(), 1}, [&] { stage.removeChild(*a); });
    stage.addChild(a);
    EXPECT_EQ(stage.numChildren(), 0);
    EXPECT_FALSE(b->isOnStage());
}

TEST(Stage, ReportsAThrowingListenerOnceToTheErrorSink) {
    platform::testkit::RecordingSink sink;
    Stage stage(10, 10);
    auto a = named("a");
    a->onAddedToStage().add({a.get(), 1}, [] { throw std::runtime_error("listener fault"); });
    stage.addChild(a);
    EXPECT_EQ(sink.messages,
              std::vector<std::string>{"a display list listener failed: listener fault"});
    // A failing listener does not undo the add.
    EXPECT_TRUE(a->isOnStage());
}
