/*
 * Follows a pointer from press to release, first on a bare Stage that needs no window, then
 * through a Skyframe that has a native layer above the GPU one. TouchScene builds a stage, group
 * and button whose listeners write to one shared log, so the order of its entries shows the path
 * of each touch. The press picks the target, and later moves and the release go to that target
 * wherever the pointer is. The last test checks the mapping from viewport pixels to stage units.
 */
#include "SceneFixture.h"

#include "platform/gpu/Quad.h"
#include "platform/gpu/Sprite.h"
#include "platform/native/Sprite.h"
#include "platform/native/Stage.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace gpu {
namespace {

// Names currentTarget, the object whose listener is running, so one press on the button gives a
// different entry at each step of the bubbling.
std::string entry(const TouchEvent& e) {
    return std::string(toString(e.phase)) + "@" + e.currentTarget->name();
}

// The listeners capture `this` to reach the log, so a TouchScene has to stay where it was built: a
// copy or a move would leave them writing to the old one.
struct TouchScene {
    TouchScene() {
        stage->setName("stage");
        group->setName("group");
        button->setName("button");
        button->setPosition(10, 10);
        group->addChild(button);
        stage->addChild(group);
        for (DisplayObject* o :
             {static_cast<DisplayObject*>(stage.get()), static_cast<DisplayObject*>(group.get()),
              static_cast<DisplayObject*>(button.get())}) {
            o->onTouch().add(signals::ListenerKey(o, 0),
                             [this](const TouchEvent& e) { log.push_back(entry(e)); });
        }
    }
    std::shared_ptr<Stage> stage = std::make_shared<Stage>(100, 100);
    std::shared_ptr<Sprite> group = std::make_shared<Sprite>();
    // Placed at (10, 10), it covers 10 to 30 on both axes, so (15, 15) hits it and (90, 90)
    // misses.
    std::shared_ptr<Quad> button = std::make_shared<Quad>(20, 20);
    std::vector<std::string> log;
};

TEST(Touch, BeginsOnTheHitObjectAndFollowsItToTheEndBubblingUp) {
    TouchScene s;
    EXPECT_TRUE(s.stage->pointerDown({15, 15}));
    s.stage->pointerMove({90, 90}); // far outside the button: still its touch
    s.stage->pointerUp({90, 90});
    s.stage->pointerMove({15, 15}); // no touch going on
    EXPECT_EQ(s.log, (std::vector<std::string>{"began@button", "began@group", "began@stage",
                                               "moved@button", "moved@group", "moved@stage",
                                               "ended@button", "ended@group", "ended@stage"}));
}

TEST(Touch, GivesTheTouchPointInAnyObjectsCoordinates) {
    TouchScene s;
    s.group->setPosition(5, 0);
    Point local;
    bool isInside = false;
    // The listener sits on the stage but asks for the point in the button's space, so the result
    // does not depend on which object is handling the event.
    s.stage->onTouch().add(signals::ListenerKey(&local, 0), [&](const TouchEvent& e) {
        local = e.locationIn(*s.button);
        isInside = e.interactsWith(*s.group);
    });
    s.stage->pointerDown({20, 12});
    // The button's origin on the stage is (5, 0) + (10, 10) = (15, 10), and (20, 12) less that is
    // (5, 2).
    EXPECT_EQ(local, (Point{5, 2}));
    EXPECT_TRUE(isInside);
}

TEST(Touch, AnUntouchableStageTakesNoNewTouchButEndsTheOneGoingOn) {
    TouchScene s;
    s.stage->pointerDown({15, 15});
    s.stage->setTouchable(false);
    s.stage->pointerUp({15, 15});
    // The refused press adds nothing to the log, which holds only the first touch, from its start
    // to its end.
    EXPECT_FALSE(s.stage->pointerDown({15, 15}));
    EXPECT_EQ(s.log, (std::vector<std::string>{"began@button", "began@group", "began@stage",
                                               "ended@button", "ended@group", "ended@stage"}));
}

TEST(Touch, SurvivesATargetThatRemovesItselfWhenTouched) {
    TouchScene s;
    s.button->onTouch().add(signals::ListenerKey(&s, 9), [&](const TouchEvent& e) {
        if (e.phase == TouchPhase::Began) {
            // The parent lets go of the button in the middle of the event; the scene's own pointer
            // keeps it alive for the release that follows.
            s.button->removeFromParent();
        }
    });
    s.stage->pointerDown({15, 15});
    s.stage->pointerUp({15, 15});
    // The button still gets its end; its former ancestors are no longer on its path.
    EXPECT_EQ(s.log.back(), "ended@button");
}

// A native square over part of a GPU quad: a press on the square belongs to the native layer
// alone, a press beside it reaches the GPU quad; the native stage sees every press.
TEST(Skyframe, OffersThePressToTheNativeLayerFirst) {
    testkit::Scene scene(100, 100);
    ASSERT_TRUE(scene.window.isReady()) << scene.window.error();
    auto quad = std::make_shared<Quad>(100, 100);
    std::vector<std::string> gpuLog;
    quad->onTouch().add(signals::ListenerKey(&gpuLog, 0), [&](const TouchEvent& e) {
        gpuLog.push_back(std::string(toString(e.phase)));
    });
    scene.skyframe->stage().addChild(quad);
    auto square = std::make_shared<native::Sprite>();
    square->graphics().beginFill(0xFF0000);
    square->graphics().drawRect(0, 0, 50, 50);
    native::Stage& nativeStage = scene.skyframe->nativeOverlay().stage();
    nativeStage.addChild(square);
    int nativePresses = 0;
    square->onMouseDown().add(signals::ListenerKey(&nativePresses, 0),
                              [&](const native::MouseEvent&) { ++nativePresses; });

    // The release lands at (80, 80), over the quad alone, yet the quad hears nothing, because the
    // press belonged to the native square.
    scene.skyframe->pointerDown({20, 20});
    scene.skyframe->pointerUp({80, 80});
    EXPECT_EQ(nativePresses, 1);
    EXPECT_TRUE(gpuLog.empty());

    // The reverse case: the press misses the square and begins on the quad, so the move and
    // release at (20, 20) still go to the quad although the square lies there.
    scene.skyframe->pointerDown({80, 80});
    EXPECT_TRUE(nativeStage.isPointerDown());
    scene.skyframe->pointerMove({20, 20});
    scene.skyframe->pointerUp({20, 20});
    EXPECT_FALSE(nativeStage.isPointerDown());
    EXPECT_EQ(nativePresses, 1);
    EXPECT_EQ(gpuLog, (std::vector<std::string>{"began", "moved", "ended"}));
}

// The stage is 400 × 200 units shown in a 100 × 50 viewport at (20, 10), so the scale is 100 / 400
// = 0.25. The pixel (70, 35) is (50, 25) inside the viewport, and dividing by 0.25 gives (200,
// 100).
TEST(Skyframe, MapsViewportPixelsToStageUnits) {
    testkit::Scene scene(200, 100, 400, 200);
    ASSERT_TRUE(scene.window.isReady()) << scene.window.error();
    scene.skyframe->setViewport({20, 10, 100, 50});
    EXPECT_EQ(scene.skyframe->viewportToStage({70, 35}), (Point{200, 100}));
    EXPECT_DOUBLE_EQ(scene.skyframe->contentScaleFactor(), 0.25);
}

} // namespace
} // namespace gpu
