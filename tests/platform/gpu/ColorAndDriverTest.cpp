/*
 * Checks the pixel colour matrix and the driver description through direct calls, with no window
 * or renderer. Matrix results are compared exactly; the description is only searched for words,
 * which leaves its layout free.
 */
#include "platform/gpu/ColorMatrix.h"
#include "platform/gpu/DriverDescription.h"
#include "platform/native/PixelKernels.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

namespace gpu {
namespace {

TEST(ColorMatrix, FullDesaturationGivesTheLuminanceGreyAndKeepsAlpha) {
    struct Case {
        uint32_t in;
        uint32_t out;
    };
    // 0.299 R + 0.587 G + 0.114 B, rounded.
    constexpr std::array<Case, 5> cases{{
        {0xFFFF0000, 0xFF4C4C4C},
        {0xFF00FF00, 0xFF969696},
        {0xFF0000FF, 0xFF1D1D1D},
        {0xFFFFFFFF, 0xFFFFFFFF},
        {0x80F19157, 0x80A7A7A7},
    }};
    // Saturation -1 takes out all colour and 0 changes nothing. For 0xF19157 the sum is 72.06 +
    // 85.12 + 9.92 = 167.09, which rounds to 167, or 0xA7.
    const ColorMatrix grey = ColorMatrix::saturation(-1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.in);
        EXPECT_EQ(grey.apply(c.in), c.out);
        EXPECT_EQ(ColorMatrix::saturation(0).apply(c.in), c.in);
    }
}

TEST(ColorMatrix, FiltersPremultipliedPixelsThroughTheirStraightColour) {
    // 0x4C is the grey of full red, so alpha has to be divided out before the matrix is applied
    // and multiplied in afterwards. The zero pixel has no alpha to divide by.
    uint32_t pixels[2] = {native::kernels::premultiply(0x80FF0000), 0};
    ColorMatrix::saturation(-1).applyPremultiplied(pixels, 2);
    EXPECT_EQ(pixels[0], native::kernels::premultiply(0x804C4C4C));
    EXPECT_EQ(pixels[1], 0u);
}

TEST(DriverDescription, SaysSoftwareForEveryCpuRasteriser) {
    struct Case {
        const char* renderer;
        const char* gl;
        bool isSoftware;
    };
    constexpr std::array<Case, 6> cases{{
        {"software", "", true},
        {"opengl", "llvmpipe (LLVM 15.0.6, 256 bits)", true},
        {"opengles2", "softpipe", true},
        {"opengl", "Software Rasterizer", true},
        {"opengl", "Mesa Intel(R) UHD Graphics 620 (KBL GT2)", false},
        {"opengl", "", false},
    }};
    for (const Case& c : cases) {
        const std::string description = describeDriver(c.renderer, c.gl);
        SCOPED_TRACE(description);
        // The search is case-sensitive, so the renderer name "software" alone does not satisfy it.
        EXPECT_EQ(description.find("Software") != std::string::npos, c.isSoftware);
        EXPECT_NE(description.find(c.gl), std::string::npos);
    }
}

} // namespace
} // namespace gpu
