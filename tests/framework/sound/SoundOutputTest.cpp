/*
 * Opens the sound output with a driver that does not exist and with one that does, and checks that
 * a silent output is reported only when asked.
 */
#include "framework/sound/SoundOutput.h"

#include "tests/framework/LogCapture.h"

#include <gtest/gtest.h>

namespace {

// Main opens the output before the app's logger is in place; the line waits for the report.
TEST(SoundOutput, WithNoAudioDeviceItRunsSilentlyAndSaysSoOnceWhenReported) {
    framework::testkit::LogCapture logs;
    runtime::SoundSystemOptions options;
    options.driver = "no-such-driver";
    const auto opened = framework::SoundOutput::open(options);
    // Even without a device there is a system to call, so callers need no null check.
    ASSERT_NE(opened.system, nullptr);
    EXPECT_TRUE(opened.system->isSilent());
    EXPECT_TRUE(logs.lines().empty());
    framework::SoundOutput::reportSilence(opened);
    ASSERT_EQ(logs.lines().size(), 1u);
    EXPECT_EQ(logs.lines()[0].level, "INFO");
    EXPECT_TRUE(logs.contains("Sound is off, no audio device: "));
}

TEST(SoundOutput, OpensTheDeviceQuietlyWhenThereIsOne) {
    framework::testkit::LogCapture logs;
    runtime::SoundSystemOptions options;
    // SDL-style "dummy" output needs no hardware, yet it counts as a device and is not silent.
    options.driver = "dummy";
    const auto opened = framework::SoundOutput::open(options);
    EXPECT_FALSE(opened.system->isSilent());
    framework::SoundOutput::reportSilence(opened);
    EXPECT_TRUE(logs.lines().empty());
}

} // namespace
