#include "framework/skyframe/FontUtil.h"

#include "framework/basis/Device.h"
#include "platform/native/Stage.h"

#include <gtest/gtest.h>

#include <limits>

namespace framework {
namespace {

TEST(FontUtil, ConvertsPointsByTheContentScaleFactorNeverBelowOne) {
    constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
    constexpr double INF = std::numeric_limits<double>::infinity();
    struct Case {
        double pt;
        double factor;
        double px;
    };
    for (const Case& c : {
             Case{122, 1, 122},
             // A viewport finer than the stage: the text keeps its size on the screen.
             Case{105, 2, 52.5},
             Case{105, 1.0666666666666667, 98.4375},
             // A window smaller than the design stage: the design size in stage units, so
             // the text shrinks with the picture instead of outgrowing its layout.
             Case{105, 0.6, 105},
             Case{96, 0.5, 96},
             Case{96, 1e-9, 96},
             // A factor that is no use leaves the size alone rather than making it infinite.
             Case{105, 0, 105},
             Case{105, -2, 105},
             Case{105, NaN, 105},
             Case{105, INF, 105},
         }) {
        SCOPED_TRACE(::testing::Message() << c.pt << " pt at factor " << c.factor);
        EXPECT_DOUBLE_EQ(FontUtil::ptToPx(c.pt, c.factor), c.px);
    }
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
