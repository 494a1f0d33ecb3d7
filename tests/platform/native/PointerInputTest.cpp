/*
 * Checks how a Stage routes pointer input: which object a point hits, and how a press, release or
 * click then bubbles from that object through its parents to the stage. The tests build small
 * trees of named boxes and compare either the name returned by hitTarget or the log that a
 * Recorder gathers from its listeners. The last tests cover a listener that removes the target and
 * throws during a dispatch, the enter-frame signal, and the pointer in local coordinates.
 */
#include "platform/native/Bitmap.h"
#include "platform/native/Shape.h"
#include "platform/native/Sprite.h"
#include "platform/native/Stage.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace native;

namespace {

// The rectangle is drawn at (x, y) inside a sprite whose own position is not set, so while no
// parent is moved or scaled the numbers given are also stage coordinates.
std::shared_ptr<Sprite> box(const std::string& name, double x, double y, double w, double h,
                            double alpha = 1) {
    auto s = std::make_shared<Sprite>();
    s->setName(name);
    s->graphics().beginFill(0x808080, alpha);
    s->graphics().drawRect(x, y, w, h);
    return s;
}

// A null target reads as "stage", so a release over nothing is logged as "up:stage<-stage".
std::string nameOf(const DisplayObject* o) {
    return o == nullptr ? "stage" : o->name();
}

// Records every pointer event of the listed objects as "event:currentTarget<-target".
struct Recorder {
    std::vector<std::string> log;
    // The handlers keep this recorder's address, so it must not move or die while a watched object
    // can still dispatch. The label is copied into them, and the event words are string literals,
    // so the stored pointer stays valid.
    void watch(DisplayObject& o, const std::string& as) {
        auto rec = [this, as](const char* what) {
            return [this, as, what](const MouseEvent& e) {
                log.push_back(std::string(what) + ":" + as + "<-" + nameOf(e.target));
            };
        };
        // The key pairs the recorder with a number derived from the label; the added 1, 2 and 3
        // keep the three listeners of one object apart.
        o.onMouseDown().add({this, std::hash<std::string>{}(as) + 1}, rec("down"));
        o.onMouseUp().add({this, std::hash<std::string>{}(as) + 2}, rec("up"));
        o.onClick().add({this, std::hash<std::string>{}(as) + 3}, rec("click"));
    }
};

} // namespace

TEST(Stage, HitsTheTopmostObjectThatTakesInput) {
    Stage stage(100, 100);
    auto bottom = box("bottom", 0, 0, 50, 50);
    auto top = box("top", 20, 20, 50, 50, 0); // alpha 0 is still hit
    auto bitmap = std::make_shared<Bitmap>(BitmapData::create(10, 10, true, 0));
    bitmap->setName("bitmap");
    bitmap->setPosition(80, 80);
    stage.addChild(bottom);
    stage.addChild(top);
    stage.addChild(bitmap);
    // (10, 10) lies only in bottom, which spans 0 to 50. (30, 30) lies in both boxes, and the
    // child added later wins. (75, 75) is past top's end at 70 and before the bitmap's start at
    // 80, so nothing is hit.
    EXPECT_EQ(nameOf(stage.hitTarget(10, 10)), "bottom");
    EXPECT_EQ(nameOf(stage.hitTarget(30, 30)), "top");
    EXPECT_EQ(nameOf(stage.hitTarget(85, 85)), "bitmap"); // a transparent bitmap is hit too
    EXPECT_EQ(stage.hitTarget(75, 75), nullptr);
    top->setVisible(false);
    EXPECT_EQ(nameOf(stage.hitTarget(30, 30)), "bottom");
    top->setVisible(true);
    top->setMouseEnabled(false);
    EXPECT_EQ(nameOf(stage.hitTarget(30, 30)), "bottom"); // passes through
}

TEST(Stage, LetsAContainerTakeThePressesOfChildrenThatTakeNone) {
    Stage stage(100, 100);
    // An invisible box under the whole layer, there to catch whatever the layer lets through.
    auto pad = box("pad", 0, 0, 100, 100, 0);
    auto layer = std::make_shared<Sprite>();
    layer->setName("layer");
    auto content = box("content", 10, 10, 20, 20);
    layer->addChild(content);
    stage.addChild(pad);
    stage.addChild(layer);
    EXPECT_EQ(nameOf(stage.hitTarget(15, 15)), "content");

    // The content's drawing still counts as a hit, but the layer is reported in its place.
    layer->setMouseChildren(false);
    EXPECT_EQ(nameOf(stage.hitTarget(15, 15)), "layer");
    layer->setMouseEnabled(false);
    EXPECT_EQ(nameOf(stage.hitTarget(15, 15)), "pad"); // a plain layer lets presses through

    // The layer draws nothing itself, yet it takes the press at (15, 15) because its disabled
    // child's drawing is there.
    layer->setMouseChildren(true);
    layer->setMouseEnabled(true);
    content->setMouseEnabled(false);
    EXPECT_EQ(nameOf(stage.hitTarget(15, 15)), "layer");
}

TEST(Stage, HitsOnlyInsideMasksAndNeverTheMaskItself) {
    Stage stage(100, 100);
    auto masked = box("masked", 0, 0, 100, 100);
    auto mask = box("mask", 0, 0, 40, 40);
    // The mask is also a child of the object it masks, so without special treatment it would be
    // the topmost hit at (20, 20).
    masked->addChild(mask);
    masked->setMask(mask);
    stage.addChild(masked);
    EXPECT_EQ(nameOf(stage.hitTarget(20, 20)), "masked");
    // (60, 60) is inside the masked box's own drawing but beyond the mask's 40 x 40, so it counts
    // as empty.
    EXPECT_EQ(stage.hitTarget(60, 60), nullptr);
    EXPECT_TRUE(masked->hitTestPoint(20, 20));
    EXPECT_FALSE(masked->hitTestPoint(60, 60));
    EXPECT_FALSE(masked->hitTestPoint(60, 60, false));
    masked->setMask(nullptr);
    EXPECT_EQ(nameOf(stage.hitTarget(20, 20)), "mask"); // an ordinary child again
    EXPECT_EQ(nameOf(stage.hitTarget(60, 60)), "masked");
}

TEST(Stage, BubblesPressesReleasesAndClicksToTheStage) {
    Stage stage(100, 100);
    auto parent = std::make_shared<Sprite>();
    parent->setName("parent");
    auto a = box("a", 0, 0, 10, 10), b = box("b", 20, 0, 10, 10);
    parent->addChild(a);
    parent->addChild(b);
    stage.addChild(parent);
    Recorder r;
    r.watch(*a, "a");
    r.watch(*parent, "parent");
    r.watch(stage, "stage");

    stage.pointerDown(5, 5);
    EXPECT_TRUE(stage.isPointerDown());
    stage.pointerMove(50, 50); // moves only update the pointer
    EXPECT_EQ(stage.pointer(), (Point{50, 50}));
    stage.pointerUp(5, 5);
    // Each event runs its full course from target to stage before the next begins, with the click
    // after the release. The move to (50, 50) in between does not cancel the click, as press and
    // release both hit a.
    EXPECT_EQ(r.log, (std::vector<std::string>{"down:a<-a", "down:parent<-a", "down:stage<-a",
                                               "up:a<-a", "up:parent<-a", "up:stage<-a",
                                               "click:a<-a", "click:parent<-a", "click:stage<-a"}));

    r.log.clear();
    stage.pointerDown(5, 5);
    // (25, 5) is in b, which spans 20 to 30. The parent is common to both boxes but still gets no
    // click.
    stage.pointerUp(25, 5); // released on another object: no click
    stage.pointerDown(5, 5);
    stage.pointerUp(90, 90); // released on nothing: still the stage's
    EXPECT_EQ(r.log,
              (std::vector<std::string>{"down:a<-a", "down:parent<-a", "down:stage<-a",
                                        "up:parent<-b", "up:stage<-b", "down:a<-a",
                                        "down:parent<-a", "down:stage<-a", "up:stage<-stage"}));
}

TEST(Stage, FinishesADispatchWhoseListenerTakesTheTargetAway) {
    Stage stage(100, 100);
    auto parent = std::make_shared<Sprite>();
    parent->setName("parent");
    auto a = box("a", 0, 0, 10, 10);
    parent->addChild(a);
    stage.addChild(parent);
    // Watches a's lifetime without prolonging it.
    std::weak_ptr<Sprite> weakA = a;
    Recorder r;
    r.watch(*parent, "parent");
    r.watch(stage, "stage");
    // Removes the target from the tree in the middle of its own dispatch, then throws. Parent and
    // stage must still be told, and the exception must not leave pointerDown.
    a->onMouseDown().add({&r, 99}, [&](const MouseEvent&) {
        parent->removeChildren();
        throw std::runtime_error("listener fault");
    });
    // Leaves the tree as the remaining owner, so removeChildren gives up the last reference
    // outside the dispatch. The log can still name a as the target, and the object is gone once
    // pointerDown returns.
    a.reset();
    stage.pointerDown(5, 5);
    EXPECT_TRUE(weakA.expired());
    EXPECT_EQ(r.log, (std::vector<std::string>{"down:parent<-a", "down:stage<-a"}));
}

TEST(Stage, DispatchesFramesAndGivesThePointerInLocalCoordinates) {
    Stage stage(100, 100);
    int frames = 0;
    stage.onEnterFrame().add({&frames, 1}, [&] { ++frames; });
    stage.enterFrame();
    stage.enterFrame();
    EXPECT_EQ(frames, 2);
    auto s = std::make_shared<Sprite>();
    s->setPosition(10, 20);
    s->setScale(2);
    stage.addChild(s);
    stage.pointerMove(30, 40);
    // The position is taken off before dividing by the scale: (30 - 10) / 2 = 10 and (40 - 20) / 2
    // = 10.
    EXPECT_DOUBLE_EQ(s->mouseX(), 10);
    EXPECT_DOUBLE_EQ(s->mouseY(), 10);
}
