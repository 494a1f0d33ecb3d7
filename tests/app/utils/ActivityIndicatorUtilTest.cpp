/*
 * Checks that the static spinner calls show and hide the live Spinner, and that they do nothing
 * once it has been destroyed.
 */
#include "app/utils/ActivityIndicatorUtil.h"

#include "app/assets/clips/ui/SpinnerFC.h"
#include "app/view/surface/spinner/Spinner.h"
#include "platform/tween/Clock.h"

#include <gtest/gtest.h>

namespace app {
namespace {

TEST(ActivityIndicatorUtil, ShowsAndHidesTheSpinnerAndDestroyingOnlyHidesIt) {
    tween::Clock clock;
    Spinner spinner(clock);
    spinner.init({-960, -720, 1920, 1440});
    struct Step {
        void (*call)();
        bool isShowing;
    };
    int i = 0;
    // The order matters, as the steps share one spinner: the last show after destroySpinner proves
    // that the spinner survived and can be shown again.
    for (const Step& step : {Step{&ActivityIndicatorUtil::initSpinner, false},
                             Step{&ActivityIndicatorUtil::showSpinner, true},
                             Step{&ActivityIndicatorUtil::hideSpinner, false},
                             Step{&ActivityIndicatorUtil::showSpinner, true},
                             Step{&ActivityIndicatorUtil::destroySpinner, false},
                             Step{&ActivityIndicatorUtil::showSpinner, true}}) {
        SCOPED_TRACE(i++);
        step.call();
        EXPECT_EQ(spinner.isShowing(), step.isShowing);
        EXPECT_EQ(spinner.wheel()->visible(), step.isShowing);
    }
}

TEST(ActivityIndicatorUtil, DoesNothingWithoutASpinner) {
    tween::Clock clock;
    { Spinner gone(clock); }
    // The spinner made in the inner scope is already destroyed, so this confirms that no instance
    // is left before the calls are tried.
    ASSERT_EQ(Spinner::instance(), nullptr);
    ActivityIndicatorUtil::showSpinner();
    ActivityIndicatorUtil::hideSpinner();
    ActivityIndicatorUtil::destroySpinner();
    // Neither the destroyed spinner nor the three calls may leave a frame listener on the clock.
    EXPECT_EQ(clock.onFrame.numListeners(), 0u);
}

} // namespace
} // namespace app
