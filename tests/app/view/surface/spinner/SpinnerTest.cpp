/*
 * Checks the spinner together with its mediator: where it lies on the stage, when its two children
 * are visible and how far the wheel turns. The fixture builds both over one manual clock, so the
 * wheel moves only when a test calls frames(). One test steps through show and hide calls and
 * compares the angle, the visibility and the clock's listener count after each. The last test
 * needs no mediator and follows the static instance through a spinner's lifetime.
 */
#include "app/view/surface/spinner/SpinnerMediator.h"

#include "app/assets/clips/ui/SpinnerFC.h"
#include "app/model/ResolutionModel.h"
#include "platform/native/Stage.h"
#include "platform/tween/Clock.h"

#include <gtest/gtest.h>

#include <memory>

namespace app {
namespace {

// The spinner and its mediator on a 1920 x 1440 stage, made and initialised as at boot.
class SpinnerTest : public ::testing::Test {
protected:
    SpinnerTest() {
        // The resolution is set before the mediator is initialised, and the centre expected below,
        // 960 x 720, is half of this stage.
        resolution.init({0, 0, 1920, 1440}, 1920, 1280, ResolutionModel::SCALE_SHOW_ALL);
        nativeStage->addChild(view);
        mediator.initialize();
        mediator.transitionIn([] {});
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) {
            clock.tick(16);
        }
    }
    // False as soon as one of the two is hidden.
    bool isSeen() const { return view->dim()->visible() && view->wheel()->visible(); }

    // Declared first because the view takes the clock when it is built and must be destroyed
    // before it.
    tween::Clock clock;
    std::shared_ptr<native::Stage> nativeStage = std::make_shared<native::Stage>(1920, 1440);
    ResolutionModel resolution;
    std::shared_ptr<Spinner> view = std::make_shared<Spinner>(clock);
    SpinnerMediator mediator{view, resolution};
};

TEST_F(SpinnerTest, DimsExactlyTheScreenAndCentresTheWheelBothHidden) {
    EXPECT_EQ(Spinner::instance(), view.get());
    EXPECT_DOUBLE_EQ(view->x(), 960);
    EXPECT_DOUBLE_EQ(view->y(), 720);
    // Measured in the stage's coordinates, so a dim placed relative to the centred view must still
    // start at 0, 0.
    const native::Rectangle dim = view->dim()->getBounds(nativeStage.get());
    EXPECT_DOUBLE_EQ(dim.x, 0);
    EXPECT_DOUBLE_EQ(dim.y, 0);
    EXPECT_DOUBLE_EQ(dim.width, 1920);
    EXPECT_DOUBLE_EQ(dim.height, 1440);
    EXPECT_DOUBLE_EQ(view->wheel()->x(), 0);
    EXPECT_DOUBLE_EQ(view->wheel()->y(), 0);
    EXPECT_EQ(view->getChildIndex(*view->dim()), 0);
    EXPECT_EQ(view->getChildIndex(*view->wheel()), 1);
    EXPECT_FALSE(view->dim()->visible());
    EXPECT_FALSE(view->wheel()->visible());
    EXPECT_TRUE(view->visible()); // the state's view: only show and hide decide
}

TEST_F(SpinnerTest, TurnsSixDegreesAFrameOnlyWhileShownHoweverOftenItIsShown) {
    struct Step {
        void (Spinner::*call)();
        int frames;
        double rotation;
        bool isSeen;
    };
    // The rotation adds up over the steps: 5 frames of 6 degrees give 30, then 60. Hiding keeps
    // the 60, so one frame after the next show gives 66, not 6.
    const Step steps[] = {
        {nullptr, 3, 0, false},         {&Spinner::show, 5, 30, true},
        {&Spinner::show, 5, 60, true}, // not 12 degrees a frame
        {&Spinner::hide, 5, 60, false}, {&Spinner::hide, 5, 60, false},
        {&Spinner::show, 1, 66, true},
    };
    int i = 0;
    for (const Step& step : steps) {
        SCOPED_TRACE(i++);
        if (step.call != nullptr) {
            (view.get()->*step.call)();
        }
        frames(step.frames);
        EXPECT_NEAR(view->wheel()->rotation(), step.rotation, 1e-9);
        EXPECT_EQ(isSeen(), step.isSeen);
        // A second show must not add a second frame listener, and hide must take the one away.
        EXPECT_EQ(clock.onFrame.numListeners(), step.isSeen ? 1u : 0u);
    }
}

TEST(SpinnerInstance, IsTheLiveSpinner) {
    tween::Clock clock;
    {
        Spinner spinner(clock);
        EXPECT_EQ(Spinner::instance(), &spinner);
    }
    EXPECT_EQ(Spinner::instance(), nullptr);
}

} // namespace
} // namespace app
