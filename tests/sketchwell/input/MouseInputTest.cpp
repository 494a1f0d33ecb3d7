/*
 * Drives a MouseInput with pointer events and frames on a native stage and checks the start,
 * update and end signals that come out. The fixture turns each signal into a line of text holding
 * the current point, so a test compares a whole stroke with a list of strings. A press inside the
 * area starts a stroke, an entered frame moves the point and signals an update, and a pointer
 * release ends it. Strokes cut off by deactivating or by removing the pad log no end. The last two
 * tests build their own stages to check what happens when the input or the stage is destroyed
 * first.
 */
#include "sketchwell/input/MouseInput.h"

#include "platform/native/Sprite.h"
#include "platform/native/Stage.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace sketchwell {
namespace {

using native::Point;
using native::Rectangle;

// A pad at (10, 20) on a stage, so pad coordinates differ from stage coordinates.
class MouseInputTest : public ::testing::Test {
protected:
    void SetUp() override {
        pad->setPosition(10, 20);
        // The fill has alpha 0, so it shows nothing, but the drawn 100 by 80 rectangle gives the
        // pad an extent that presses can hit.
        pad->graphics().beginFill(0xFF00FF, 0);
        pad->graphics().drawRect(0, 0, 100, 80);
        pad->graphics().endFill();
        stage->addChild(pad);
        input.onStart().add(signals::ListenerKey(this, 1), [this](int32_t id) {
            log.push_back("start " + std::to_string(id) + at());
        });
        input.onUpdate().add(signals::ListenerKey(this, 2),
                             [this](int32_t) { log.push_back("update" + at()); });
        // The number of points is read inside the end listener because the stroke's point still
        // counts there: the log says 1, while numPoints() is 0 once the release has returned.
        input.onEnd().add(signals::ListenerKey(this, 3), [this](int32_t id, bool isLast) {
            log.push_back("end " + std::to_string(id) + (isLast ? " last" : "") + at() +
                          " points " + std::to_string(input.numPoints()));
        });
        input.activate(pad, area);
    }

    // %g drops trailing zeros, so 24.0 prints as "24" and 29.25 in full, which keeps the expected
    // log lines short. Two such numbers take at most 13 characters each, so the text fits the
    // buffer.
    std::string at() const {
        const Point& p = input.getPoint(1);
        char text[48];
        std::snprintf(text, sizeof text, " %g,%g", p.x, p.y);
        return text;
    }
    // Stage coordinates of a pad point.
    void press(double x, double y) {
        stage->pointerMove(x + 10, y + 20);
        stage->pointerDown(x + 10, y + 20);
    }
    void move(double x, double y) { stage->pointerMove(x + 10, y + 20); }
    // Moves to the spot before letting go, so the pointer position and the release agree.
    void release(double x, double y) {
        stage->pointerMove(x + 10, y + 20);
        stage->pointerUp(x + 10, y + 20);
    }

    // Members are destroyed in reverse order, so the input goes while the pad and the stage it
    // listens to still exist.
    std::shared_ptr<native::Stage> stage = std::make_shared<native::Stage>(160, 120);
    std::shared_ptr<native::Sprite> pad = std::make_shared<native::Sprite>();
    std::shared_ptr<Rectangle> area = std::make_shared<Rectangle>(Rectangle{20, 10, 40, 30});
    MouseInput input;
    std::vector<std::string> log;
};

TEST_F(MouseInputTest, StartsOnlyOnPressesInsideTheAreaCountingItsLeftAndTopEdges) {
    struct Case {
        Point at;
        bool starts;
    };
    // The area spans x 20 to 60 and y 10 to 40. Its left and top edges belong to it, its right and
    // bottom edges do not: x 59.5 starts a stroke and x 60 does not.
    const Case cases[] = {
        {{20, 10}, true},  {{59.5, 39.5}, true}, {{60, 20}, false},
        {{30, 40}, false}, {{19.9, 20}, false},  {{30, 9.9}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.at.x) + "," + std::to_string(c.at.y));
        log.clear();
        press(c.at.x, c.at.y);
        EXPECT_EQ(!log.empty(), c.starts);
        release(c.at.x, c.at.y);
    }
}

TEST_F(MouseInputTest, AChangedAreaGatesTheNextPress) {
    // The input shares this rectangle and looks at it again on a press, so no new activate is
    // needed. The area now ends at x 25, which leaves x 30 outside.
    area->width = 5;
    press(30, 20);
    EXPECT_TRUE(log.empty());
}

TEST_F(MouseInputTest, ThePointClosesInByAQuarterEachFrameAndEndsAtTheExactRelease) {
    press(20, 20);
    // Each frame covers a quarter of the distance left to the pointer: 20 + 16/4 = 24, then 24 +
    // 12/4 = 27, then 27 + 9/4 = 29.25.
    move(36, 36);
    stage->enterFrame();
    stage->enterFrame();
    stage->enterFrame();
    move(90, 70); // outside the area and the pad: the stroke follows
    // No frame runs after the last move, so the point jumps from 29.25 straight to the release.
    // Stage (200, 200) is pad (190, 180).
    stage->pointerUp(200, 200);
    EXPECT_EQ(log, (std::vector<std::string>{
                       "start 1 20,20",
                       "update 24,24",
                       "update 27,27",
                       "update 29.25,29.25",
                       "end 1 last 190,180 points 1",
                   }));
    EXPECT_EQ(input.numPoints(), 0);
}

// Updates come from frames and not from pointer moves, so listeners can count them as time
// passing.
TEST_F(MouseInputTest, AHeldStillFingerStillYieldsAnUpdateEveryFrame) {
    press(30, 30);
    stage->enterFrame();
    stage->enterFrame();
    EXPECT_EQ(log, (std::vector<std::string>{"start 1 30,30", "update 30,30", "update 30,30"}));
}

// The reference is taken before the press and read after the frame, so it must stay valid and show
// the new position: 30 + 4/4 = 31. The id passed to getPoint makes no difference to the object
// returned.
TEST_F(MouseInputTest, GivesOnePointObjectThatMovesInPlace) {
    const Point& first = input.getPoint(1);
    press(30, 30);
    move(34, 30);
    stage->enterFrame();
    EXPECT_EQ(&input.getPoint(7), &first);
    EXPECT_EQ(&input.data(), &first);
    EXPECT_DOUBLE_EQ(first.x, 31);
}

TEST_F(MouseInputTest, AttachingStartsWhereThePointerIsOnlyInsideTheArea) {
    move(25, 15);
    // The pointer was moved but not pressed, so attaching itself begins the stroke at the current
    // position.
    input.attachToExistingInput();
    EXPECT_EQ(log, std::vector<std::string>{"start 1 25,15"});
    input.attachToExistingInput(); // already down: no second start
    release(25, 15);

    log.clear();
    move(5, 5);
    input.attachToExistingInput();
    EXPECT_TRUE(log.empty());
}

TEST_F(MouseInputTest, DeactivatingDuringAStrokeCutsItOff) {
    press(30, 30);
    // Deactivating drops the stroke without an end signal, so the log keeps its one start. Frames,
    // presses and attaching then do nothing until the next activate.
    input.deactivate();
    stage->enterFrame();
    release(30, 30);
    press(30, 30);
    input.attachToExistingInput();
    EXPECT_EQ(log, std::vector<std::string>{"start 1 30,30"});

    // The signal listeners survive deactivate, so the new stroke is logged without adding them
    // again; destroy, in contrast, removes them.
    input.activate(pad, area);
    press(31, 30);
    EXPECT_EQ(log.back(), "start 1 31,30");
}

TEST_F(MouseInputTest, RefusesAPadThatIsNotOnTheStage) {
    MouseInput offStage;
    try {
        offStage.activate(std::make_shared<native::Sprite>(), area);
        FAIL() << "no error";
    } catch (const std::logic_error& error) {
        EXPECT_STREQ(error.what(),
                     "Visual ([object MouseInput]) needs to be placed on stage before calling "
                     "activate.");
    }
}

TEST_F(MouseInputTest, DestroyForgetsEveryListener) {
    input.destroy();
    press(30, 30);
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(input.onStart().numListeners(), 0u);
}

TEST_F(MouseInputTest, TakingThePadOffTheStageCutsTheStrokeOff) {
    press(30, 30);
    // Removal from the stage ends the point count at once, though the input was not told to
    // deactivate. The later frame and release must add nothing to the log.
    stage->removeChild(*pad);
    stage->enterFrame();
    stage->pointerUp(40, 50);
    EXPECT_EQ(log, std::vector<std::string>{"start 1 30,30"});
    EXPECT_EQ(input.numPoints(), 0);
}

// The stage and the pad outlive an input destroyed while it waits for a press or draws.
TEST(MouseInputLifetime, AnInputDestroyedLeavesNoListenerOnTheStageOrThePad) {
    for (const bool isDrawing : {false, true}) {
        SCOPED_TRACE(isDrawing ? "during a stroke" : "waiting for a press");
        auto stage = std::make_shared<native::Stage>(40, 40);
        auto pad = std::make_shared<native::Sprite>();
        pad->graphics().beginFill(0, 0);
        pad->graphics().drawRect(0, 0, 20, 20);
        pad->graphics().endFill();
        stage->addChild(pad);
        // Counts the listeners on the signals of both objects that the input uses. Comparing the
        // whole list with the one taken before activation shows that nothing was left behind or
        // removed in excess.
        const auto count = [&] {
            return std::vector<std::size_t>{
                stage->onEnterFrame().numListeners(), stage->onMouseUp().numListeners(),
                pad->onMouseDown().numListeners(), pad->onRemovedFromStage().numListeners()};
        };
        const std::vector<std::size_t> before = count();
        auto input = std::make_unique<MouseInput>();
        input->activate(pad, std::make_shared<Rectangle>(Rectangle{0, 0, 20, 20}));
        if (isDrawing) {
            stage->pointerMove(5, 5);
            stage->pointerDown(5, 5);
            ASSERT_EQ(input->numPoints(), 1);
        }
        EXPECT_NE(count(), before);

        input.reset();
        EXPECT_EQ(count(), before);
        // Sends a frame and a release after the input is gone: a listener left behind would be
        // called with a destroyed object.
        stage->enterFrame();
        stage->pointerUp(5, 5);
    }
}

TEST(MouseInputLifetime, NeverTouchesAStageThatWentAwayDuringAStroke) {
    for (const bool isShared : {true, false}) {
        SCOPED_TRACE(isShared ? "shared stage" : "stage with another owner");
        auto pad = std::make_shared<native::Sprite>();
        pad->graphics().beginFill(0, 0);
        pad->graphics().drawRect(0, 0, 20, 20);
        pad->graphics().endFill();
        MouseInput input;
        {
            // One stage is owned by a shared pointer, the other lives inside an optional with no
            // shared owner, so the input cannot count on shared ownership to learn that its stage
            // is gone.
            std::optional<native::Stage> plain;
            std::shared_ptr<native::Stage> shared;
            native::Stage* stage = nullptr;
            if (isShared) {
                stage = (shared = std::make_shared<native::Stage>(40, 40)).get();
            } else {
                stage = &plain.emplace(40, 40);
            }
            stage->addChild(pad);
            input.activate(pad, std::make_shared<Rectangle>(Rectangle{0, 0, 20, 20}));
            stage->pointerMove(5, 5);
            stage->pointerDown(5, 5);
            ASSERT_EQ(input.numPoints(), 1);
        }
        // The stage was destroyed at the brace above, in the middle of a stroke, while the pad
        // lives on. Deactivating must clean up without reaching for that stage.
        input.deactivate();
    }
}

} // namespace
} // namespace sketchwell
