/*
 * Checks the conversions between points and pixels, with plain numbers and with a device that
 * reports its own DPI. Divisors that cannot be used, such as zero, leave the size unchanged.
 */
#include "framework/skyframe/FontUtil.h"

#include "framework/basis/Device.h"
#include "platform/native/Stage.h"

#include <gtest/gtest.h>

#include <limits>

namespace framework {
namespace {

TEST(FontUtil, ConvertsPointsByTheContentScaleFactor) {
    EXPECT_DOUBLE_EQ(FontUtil::ptToPx(122, 1), 122);
    // Points are divided by the factor: 96 / 0.5 = 192.
    EXPECT_DOUBLE_EQ(FontUtil::ptToPx(96, 0.5), 192);
    EXPECT_DOUBLE_EQ(FontUtil::ptToPx(105, 2), 52.5);
    // A factor that is no use leaves the size alone rather than making it infinite.
    EXPECT_DOUBLE_EQ(FontUtil::ptToPx(105, 0), 105);
    EXPECT_DOUBLE_EQ(FontUtil::ptToPx(105, std::numeric_limits<double>::quiet_NaN()), 105);
}

TEST(FontUtil, ConvertsPixelsToPointsByTheScreensDpi) {
    // Pixels are multiplied by 72 and divided by the DPI: 144 * 72 / 144 = 72.
    EXPECT_DOUBLE_EQ(FontUtil::pxToPt(144, 144), 72);
    EXPECT_DOUBLE_EQ(FontUtil::pxToPt(100, 72), 100);
    EXPECT_DOUBLE_EQ(FontUtil::pxToPt(100, 0), 100);

    runtime::Capabilities facts;
    facts.screenDPI = 264;
    Device device([facts] { return facts; });
    native::Stage stage(10, 10);
    // The device is initialised before its DPI is read; 264 pixels at 264 DPI are then 72 points.
    device.init(stage);
    EXPECT_DOUBLE_EQ(FontUtil::DPI(device), 264);
    EXPECT_DOUBLE_EQ(FontUtil::pxToPt(264, device), 72);
}

} // namespace
} // namespace framework
