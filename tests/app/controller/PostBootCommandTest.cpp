/*
 * Runs the command that ends booting against a fake root, a recording tracker and a real navigator
 * and clock. One execute() call must report the loading time, start the navigator on the splash
 * state and remove the launch image, and the test reads each effect back from the object it landed
 * on.
 */
#include "app/controller/PostBootCommand.h"

#include "framework/model/IDevice.h"
#include "framework/service/RecordingTracker.h"
#include "framework/skyframe/IAppRoot.h"
#include "platform/navigation/StateNavigator.h"
#include "platform/tween/Clock.h"
#include "tests/app/view/MediatorBinding.h"
#include "tests/framework/LogCapture.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace app {
namespace {

class FakeRoot : public framework::IAppRoot {
public:
    // Throws so that a command which starts asking for the device fails here instead of working
    // with a made-up one.
    framework::IDevice& device() override { throw std::logic_error("no device in this test"); }
    bool isReady() const override { return true; }
    void initProgress() override {}
    void updateProgress(double) override {}
    void removeSplash() override { ++removals; }

    int removals = 0;
};

TEST(PostBootCommand, ReportsTheStartStartsTheNavigatorOnTheSplashAndRemovesTheLaunchImage) {
    framework::testkit::LogCapture logs;
    FakeRoot root;
    framework::RecordingTracker tracker;
    navigation::StateNavigator navigator;
    navigation::StateBindingList bindings;
    bindings.push_back(std::make_unique<testkit::EmptyBinding>("/bg/splash/"));
    navigator.setBindings(&bindings);
    tween::Clock clock;
    // The reported timing must equal this clock reading.
    clock.tick(1234);

    PostBootCommand(root, tracker, navigator, clock).execute();

    // An assertion that ends the test, because the lines below index the first timing.
    ASSERT_EQ(tracker.timings.size(), 1u);
    EXPECT_EQ(tracker.timings[0].category, "LOADING");
    EXPECT_EQ(tracker.timings[0].action, "BOOT");
    EXPECT_EQ(tracker.timings[0].value, 1234);
    EXPECT_EQ(navigator.currentState().path(), "/bg/splash/");
    EXPECT_EQ(root.removals, 1);
    EXPECT_TRUE(
        logs.contains("Manually starting application view system by calling navigator.start"));
    EXPECT_TRUE(logs.contains("Removing splash from app root"));
    // The list was declared after the navigator and so is destroyed before it; detaching it keeps
    // the navigator from holding a pointer to a dead list.
    navigator.setBindings(nullptr);
}

} // namespace
} // namespace app
