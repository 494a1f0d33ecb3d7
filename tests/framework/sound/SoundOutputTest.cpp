/*
 * Opens the sound output with a driver that cannot exist and with a dummy one, and reads the
 * captured log: a missing device must still give a usable, silent system.
 */
#include "framework/sound/SoundOutput.h"

#include "tests/framework/LogCapture.h"

#include <gtest/gtest.h>

namespace {

TEST(SoundOutput, WithNoAudioDeviceItRunsSilentlyAndSaysSoOnce) {
    framework::testkit::LogCapture logs;
    runtime::SoundSystemOptions options;
    options.driver = "no-such-driver";
    auto system = framework::SoundOutput::open(options);
    ASSERT_NE(system, nullptr);
    EXPECT_TRUE(system->isSilent());
    ASSERT_EQ(logs.lines().size(), 1u);
    EXPECT_EQ(logs.lines()[0].level, "INFO");
    // Only the start of the message is checked, as the reason after it may differ between
    // machines.
    EXPECT_TRUE(logs.contains("Sound is off, no audio device: "));
}

TEST(SoundOutput, OpensTheDeviceQuietlyWhenThereIsOne) {
    framework::testkit::LogCapture logs;
    runtime::SoundSystemOptions options;
    options.driver = "dummy";
    auto system = framework::SoundOutput::open(options);
    EXPECT_FALSE(system->isSilent());
    EXPECT_TRUE(logs.lines().empty());
}

} // namespace
