/*
 * Sends one stereo frame through applySoundTransform for a table of transforms and compares both
 * sides with the expected levels.
 */
#include "platform/runtime/SoundTransform.h"

#include <gtest/gtest.h>

namespace {

using runtime::SoundTransform;

// A transform lists volume, then pan, then four routing gains.
struct MixCase {
    const char* name;
    SoundTransform transform;
    float left, right;       // in
    float outLeft, outRight; // expected
};

TEST(SoundTransform, RoutesPansAndScalesAFrame) {
    // Unequal levels make a swap visible. A pan of 0.5 halves the left to 0.4 and leaves the right
    // at 0.2.
    constexpr float L = 0.8f;
    constexpr float R = 0.2f;
    const MixCase cases[] = {
        {"straight stereo passes", {}, L, R, L, R},
        {"reverse stereo swaps", {1, 0, 0, 1, 1, 0}, L, R, R, L},
        {"mono gives both the sum", {1, 0, 1, 1, 1, 1}, L, R, L + R, L + R},
        {"pan right softens the left", {1, 0.5, 1, 0, 0, 1}, L, R, L * 0.5f, R},
        {"pan left softens the right", {1, -0.25, 1, 0, 0, 1}, L, R, L, R * 0.75f},
        {"a pan past the end is held to it", {1, 3, 1, 0, 0, 1}, L, R, 0, R},
        {"volume scales both", {0.5, 0, 1, 0, 0, 1}, L, R, L * 0.5f, R * 0.5f},
        {"a negative volume is silence", {-1, 0, 1, 0, 0, 1}, L, R, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Copies, because the function writes its result back into them.
        float left = c.left;
        float right = c.right;
        runtime::applySoundTransform(c.transform, left, right);
        EXPECT_NEAR(left, c.outLeft, 1e-6);
        EXPECT_NEAR(right, c.outRight, 1e-6);
    }
}

} // namespace
