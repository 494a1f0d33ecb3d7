/*
 * Checks how a Device turns the host's reported facts into flags and a screen size. Each test
 * makes up a set of capabilities, wraps it in a function for the Device and calls init() with a
 * stage. Until then the device knows nothing, and a second init() changes nothing. The screen size
 * comes either from the host's report or from the stage, depending on the kind of host, so the
 * tests give the two different sizes to show which was used.
 */
#include "framework/basis/Device.h"

#include "platform/native/Stage.h"
#include "tests/framework/LogCapture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

// Varies just the facts that the flags and the screen size depend on. The manufacturer and the
// language are fixed, and the log test expects them word for word.
runtime::Capabilities facts(std::string playerType, std::string os, std::string version,
                            double screenX = 1920, double screenY = 1080) {
    runtime::Capabilities c;
    c.playerType = std::move(playerType);
    c.os = std::move(os);
    c.version = std::move(version);
    c.manufacturer = "Acme";
    c.screenResolutionX = screenX;
    c.screenResolutionY = screenY;
    c.languages = {"en-GB"};
    c.language = "en";
    c.localeId = "en-GB";
    return c;
}

// The Device takes a function, not the facts themselves. The lambda keeps its own copy, so it can
// be called after the argument is gone.
framework::Device deviceWith(const runtime::Capabilities& c) {
    return framework::Device([c] { return c; });
}

TEST(Device, KnowsNothingBeforeInit) {
    const auto device = deviceWith(facts("Desktop", "Linux 6.1", "LNX 2.26.5"));
    EXPECT_FALSE(device.isRuntime());
    EXPECT_FALSE(device.isLin());
    // Tested with isnan because NaN compares unequal to everything, itself included.
    EXPECT_TRUE(std::isnan(device.screenResolutionX()));
    EXPECT_TRUE(std::isnan(device.screenResolutionY()));
}

TEST(Device, OnTheDesktopLogsWhatItFoundAndTakesTheStageSize) {
    framework::testkit::LogCapture logs;
    // Smaller than the 2560 x 1440 screen reported below, so the size checked at the end can only
    // come from the stage.
    const native::Stage stage(1152, 768);
    auto device = deviceWith(facts("Desktop", "Linux 6.1.0-18-amd64", "LNX 2.26.5", 2560, 1440));
    device.init(stage);

    // Compares the whole list, so a missing, additional or reordered message fails the test.
    EXPECT_EQ(logs.messages(),
              (std::vector<std::string>{
                  "Device manufacturer detected as: Acme", "Device version detected as: LNX 2.26.5",
                  "Device playerType detected as: Desktop",
                  "Device language detected as: 'en' with locale ID: 'en-GB'",
                  "SIM detected, not trusting screen resolution. Overwriting to stage compile "
                  "size (Note, it might differ from compile profile!)"}));
    for (const auto& line : logs.lines()) {
        EXPECT_EQ(line.level, "INFO") << line.message;
    }
    EXPECT_TRUE(device.isRuntime());
    EXPECT_TRUE(device.isLin());
    EXPECT_FALSE(device.isMobile());
    EXPECT_EQ(device.screenResolutionX(), 1152);
    EXPECT_EQ(device.screenResolutionY(), 768);
    EXPECT_EQ(device.stageOrNull(), &stage);
}

TEST(Device, DerivesItsFlagsAndScreenFromTheHost) {
    // The flags come from three separate facts. The player type must match exactly: "desktop" in
    // lower case sets no flag, and an unknown "Kiosk" is not "other" either. The system is matched
    // without regard to case, as "LINUX" shows. Android is told by the version, so such a device
    // is both lin and android.
    struct Case {
        const char* player;
        const char* os;
        const char* version;
        // runtime, standalone, browser, other, mac, win, lin, ios, android, mobile
        std::vector<bool> flags;
        // The longer side is expected as the width, so a trusted report of 640 x 960 becomes 960 x
        // 640. A plain desktop, a standalone player and a browser take the stage's 800 x 600,
        // while mobile, external and unknown hosts keep their report.
        double x;
        double y;
    };
    // A phone in portrait reports 640 x 960; hosts that are not trusted take the 800 x 600 stage.
    const Case cases[] = {
        {"Desktop",
         "Linux 3.4.0",
         "AND 2.26.5",
         {true, false, false, false, false, false, true, false, true, true},
         960,
         640},
        {"Desktop",
         "iPhone OS 7.1",
         "IOS 14,0",
         {true, false, false, false, false, false, false, true, false, true},
         960,
         640},
        {"Desktop",
         "Windows 7",
         "WIN 14,0",
         {true, false, false, false, false, true, false, false, false, false},
         800,
         600},
        {"StandAlone",
         "Mac OS 10.9",
         "MAC 14,0",
         {false, true, false, false, true, false, false, false, false, false},
         800,
         600},
        {"ActiveX",
         "Windows 8",
         "WIN 14,0",
         {false, false, true, false, false, true, false, false, false, false},
         800,
         600},
        {"PlugIn",
         "Linux",
         "LNX 14,0",
         {false, false, true, false, false, false, true, false, false, false},
         800,
         600},
        {"External",
         "Linux",
         "ANDROID",
         {false, false, false, true, false, false, true, false, true, true},
         960,
         640},
        {"Kiosk",
         "BeOS",
         "BE",
         {false, false, false, false, false, false, false, false, false, false},
         960,
         640},
        {"desktop",
         "LINUX",
         "an",
         {false, false, false, false, false, false, true, false, false, false},
         960,
         640},
    };
    const native::Stage stage(800, 600);
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.player) + " / " + c.os + " / " + c.version);
        auto device = deviceWith(facts(c.player, c.os, c.version, 640, 960));
        device.init(stage);
        // The order must match the list in Case, as the two vectors are compared place by place.
        const std::vector<bool> flags{device.isRuntime(), device.isStandalone(), device.isBrowser(),
                                      device.isOther(),   device.isMac(),        device.isWin(),
                                      device.isLin(),     device.isIos(),        device.isAndroid(),
                                      device.isMobile()};
        EXPECT_EQ(flags, c.flags);
        EXPECT_EQ(device.screenResolutionX(), c.x);
        EXPECT_EQ(device.screenResolutionY(), c.y);
    }
}

TEST(Device, KeepsItsFirstFacts) {
    const native::Stage first(800, 600);
    const native::Stage second(1024, 768);
    auto device = deviceWith(facts("Desktop", "Linux", "LNX 1"));
    device.init(first);
    // The second stage must be ignored altogether: both the size and the stage pointer stay those
    // of the first.
    device.init(second);
    EXPECT_EQ(device.screenResolutionX(), 800);
    EXPECT_EQ(device.stageOrNull(), &first);
}

} // namespace
