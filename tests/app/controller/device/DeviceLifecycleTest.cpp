/*
 * Deactivates and reactivates a running renderer, clip pacer and tween set, using a delayed call
 * to show whether time passes for them. All of them are started first, so the stopped states seen
 * after deactivation come from the command.
 */
#include "app/controller/device/DeviceActivate.h"
#include "app/controller/device/DeviceDeactivate.h"

#include "framework/assets/SoundAssets.h"
#include "framework/skyframe/NativePacer.h"
#include "platform/gpu/Skyframe.h"
#include "platform/runtime/SoundSilentSystem.h"
#include "platform/tween/Clock.h"
#include "tests/platform/gpu/HeadlessWindow.h"

#include <gtest/gtest.h>

namespace app {
namespace {

TEST(DeviceLifecycle, DeactivateStopsDrawingClipsAndTweensAndActivateRestartsThem) {
    gpu::testkit::HeadlessWindow window(32, 32);
    if (!window.isReady()) {
        GTEST_SKIP() << window.error();
    }
    gpu::Skyframe skyframe(window.renderer(), {0, 0, 32, 32});
    skyframe.start();
    tween::Clock clock;
    runtime::SoundSilentSystem silence;
    assets::SoundAssets sounds(clock, silence);
    framework::NativePacer pacer(clock);
    pacer.init(24);
    pacer.start();
    int calls = 0;
    clock.tweens().delayedCall(0.5, [&calls] { ++calls; });

    DeviceDeactivate(skyframe, pacer, clock.tweens(), sounds).execute();
    EXPECT_FALSE(skyframe.isStarted());
    EXPECT_FALSE(pacer.isStarted());
    // 60 ticks of 16 ms make 960 ms, well past the 0.5 s delay, so only paused tweens keep the
    // count at 0.
    for (int i = 0; i < 60; ++i) {
        clock.tick(16);
    }
    EXPECT_EQ(calls, 0) << "a delayed call waits while the app is away";

    DeviceActivate(skyframe, pacer, clock.tweens()).execute();
    EXPECT_TRUE(skyframe.isStarted());
    EXPECT_TRUE(pacer.isStarted());
    // 40 ticks make 640 ms, enough for the whole delay even if no time counted while paused.
    for (int i = 0; i < 40; ++i) {
        clock.tick(16);
    }
    EXPECT_EQ(calls, 1);
}

} // namespace
} // namespace app
