/*
 * Checks the easing curves as plain functions, with no clock or engine involved. A table of curves
 * and their values at one half feeds a test that samples both ends and the middle, and further
 * tests compare curves with each other: in against out, one half of a curve against its other
 * half, overshooting curves against bounded ones. The last test pins which curve is the default.
 */
#include "platform/tween/Ease.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using tween::Ease;
using tween::EaseFn;

struct EaseCase {
    const char* name;
    EaseFn ease;
    double atHalf;
};

constexpr double SQRT_HALF = 0.70710678118654752;

constexpr EaseCase CASES[] = {
    {"linear", &Ease::linear, 0.5},
    {"quadIn", &Ease::quadIn, 0.25},
    {"quadOut", &Ease::quadOut, 0.75},
    {"quadInOut", &Ease::quadInOut, 0.5},
    {"quartIn", &Ease::quartIn, 0.0625},
    {"quartOut", &Ease::quartOut, 0.9375},
    {"quintIn", &Ease::quintIn, 0.03125},
    {"quintOut", &Ease::quintOut, 0.96875},
    {"backIn", &Ease::backIn, -0.0876975},
    {"backOut", &Ease::backOut, 1.0876975},
    {"elasticOut", &Ease::elasticOut, 1.0 + 0.03125 * 0.5}, // 2^-5 of the swing
    {"sineOut", &Ease::sineOut, SQRT_HALF},
};

TEST(Ease, EveryCurveRunsFromZeroToOneThroughItsKnownMiddle) {
    for (const EaseCase& c : CASES) {
        SCOPED_TRACE(c.name);
        EXPECT_NEAR(c.ease(0.0), 0.0, 1e-12);
        EXPECT_NEAR(c.ease(1.0), 1.0, 1e-12);
        EXPECT_NEAR(c.ease(0.5), c.atHalf, 1e-6);
    }
}

TEST(Ease, InAndOutCurvesMirrorEachOther) {
    const std::pair<EaseFn, EaseFn> pairs[] = {{&Ease::quadIn, &Ease::quadOut},
                                               {&Ease::quartIn, &Ease::quartOut},
                                               {&Ease::quintIn, &Ease::quintOut},
                                               {&Ease::backIn, &Ease::backOut}};
    for (const auto& [in, out] : pairs) {
        // An eighth is exact in binary, so the nine steps from 0 to 1 add up without rounding and
        // t = 1.0 itself is tested.
        for (double t = 0.0; t <= 1.0; t += 0.125) {
            // The out curve is the in curve turned half around: quadOut(0.25) is 1 - 0.75 * 0.75 =
            // 0.4375.
            EXPECT_NEAR(out(t), 1.0 - in(1.0 - t), 1e-12) << "t = " << t;
        }
    }
}

TEST(Ease, QuadraticInOutIsContinuousAtItsMiddleAndSymmetric) {
    // The slope here is 2, so points 2e-9 apart differ by about 4e-9, which is within the bound; a
    // visible jump between the halves would not be.
    EXPECT_NEAR(Ease::quadInOut(0.5 - 1e-9), Ease::quadInOut(0.5 + 1e-9), 1e-8);
    EXPECT_NEAR(Ease::quadInOut(0.25), 1.0 - Ease::quadInOut(0.75), 1e-12);
}

TEST(Ease, BackAndElasticOvershootWhileTheOthersStayInRange) {
    double backOutMax = 0.0;
    double backInMin = 0.0;
    double elasticMax = 0.0;
    for (double t = 0.0; t <= 1.0; t += 1.0 / 64) {
        backOutMax = std::max(backOutMax, Ease::backOut(t));
        backInMin = std::min(backInMin, Ease::backIn(t));
        elasticMax = std::max(elasticMax, Ease::elasticOut(t));
        for (EaseFn plain : {&Ease::quadOut, &Ease::quartOut, &Ease::quintOut, &Ease::sineOut}) {
            EXPECT_GE(plain(t), 0.0);
            EXPECT_LE(plain(t), 1.0);
        }
    }
    EXPECT_NEAR(backOutMax, 1.1, 0.01); // about a tenth beyond the end
    EXPECT_NEAR(backInMin, -0.1, 0.01);
    EXPECT_GT(elasticMax, 1.3);
}

TEST(Ease, TheDefaultIsQuadraticOut) {
    EXPECT_EQ(tween::DEFAULT_EASE, &Ease::quadOut);
}

} // namespace
