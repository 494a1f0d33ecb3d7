#include "platform/native/PixelKernels.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <random>
#include <vector>

namespace native::kernels {
namespace {

// Random pixels are drawn from a fixed seed, and valid premultiplied pixels keep every colour
// channel at or below their alpha. Runs of fully transparent and fully opaque pixels are mixed
// in, since the blend treats whole blocks of those apart.
constexpr uint32_t SEED = 20240611;
// The blends round each channel of the result once more: within 1 of the reference below
// (in fact within 0.5).
constexpr double TOLERANCE = 1.0;
constexpr int COUNT = 1000; // not a multiple of any vector width or block size

uint32_t channel(uint32_t p, int shift) {
    return (p >> shift) & 0xFFu;
}

std::vector<uint32_t> randomPremultiplied(std::mt19937& rng, int count) {
    std::vector<uint32_t> pixels(static_cast<size_t>(count));
    std::uniform_int_distribution<uint32_t> byte(0, 255);
    std::uniform_int_distribution<int> kind(0, 9);
    for (int i = 0; i < count;) {
        // A run of 1..40 pixels of one kind: transparent, opaque or anything.
        const int run = std::min(count - i, 1 + int(byte(rng) % 40));
        const int k = kind(rng);
        for (int j = 0; j < run; ++j, ++i) {
            const uint32_t a = k < 2 ? 0 : k < 4 ? 255 : byte(rng);
            auto c = [&] { return a == 0 ? 0 : byte(rng) % (a + 1); };
            pixels[size_t(i)] = (a << 24) | (c() << 16) | (c() << 8) | c();
        }
    }
    return pixels;
}

// Plain source-over of premultiplied pixels: the source at `alpha` is itself a premultiplied
// pixel, s' = round(s * alpha / 255) per channel; then, in doubles, d = s' + d * (1 - s'a / 255).
double exactOver(uint32_t d, uint32_t s, uint32_t alpha, int shift) {
    auto faded = [&](int sh) { return std::round(channel(s, sh) * (alpha / 255.0)); };
    return faded(shift) + channel(d, shift) * (1.0 - faded(24) / 255.0);
}

void expectNear(uint32_t actual, int shift, double expected, size_t index) {
    ASSERT_LE(std::fabs(double(channel(actual, shift)) - expected), TOLERANCE)
        << "pixel " << index << " channel shift " << shift << " actual 0x" << std::hex << actual;
}

TEST(PixelKernels, BlendOverRowMatchesThePlainFormulaAtEveryAlpha) {
    std::mt19937 rng(SEED);
    for (uint32_t alpha : {255u, 254u, 128u, 77u, 1u}) {
        SCOPED_TRACE(alpha);
        const auto src = randomPremultiplied(rng, COUNT);
        const auto before = randomPremultiplied(rng, COUNT);
        auto dst = before;
        blendOverRow(dst.data(), src.data(), COUNT, alpha);
        for (size_t i = 0; i < dst.size(); ++i) {
            for (int shift : {24, 16, 8, 0}) {
                expectNear(dst[i], shift, exactOver(before[i], src[i], alpha, shift), i);
            }
        }
    }
}

TEST(PixelKernels, BlendOverRowKeepsTransparentAndCopiesOpaqueSourcesExactly) {
    std::mt19937 rng(SEED + 1);
    const auto src = randomPremultiplied(rng, COUNT);
    const auto before = randomPremultiplied(rng, COUNT);
    auto dst = before;
    blendOverRow(dst.data(), src.data(), COUNT, 255);
    for (size_t i = 0; i < dst.size(); ++i) {
        if (src[i] >> 24 == 0) {
            ASSERT_EQ(dst[i], before[i]) << i;
        } else if (src[i] >> 24 == 255) {
            ASSERT_EQ(dst[i], src[i]) << i;
        }
    }
}

TEST(PixelKernels, BlendOverRowAtAlphaZeroOrCountZeroLeavesTheRow) {
    std::mt19937 rng(SEED + 2);
    const auto src = randomPremultiplied(rng, 64);
    const auto before = randomPremultiplied(rng, 64);
    auto dst = before;
    blendOverRow(dst.data(), src.data(), 64, 0);
    blendOverRow(dst.data(), src.data(), 0, 255);
    EXPECT_EQ(dst, before);
}

TEST(PixelKernels, MultiplyByMaskAlphaRowScalesAllFourChannels) {
    std::mt19937 rng(SEED + 3);
    const auto before = randomPremultiplied(rng, COUNT);
    const auto mask = randomPremultiplied(rng, COUNT);
    auto pixels = before;
    multiplyByMaskAlphaRow(pixels.data(), mask.data(), COUNT);
    for (size_t i = 0; i < pixels.size(); ++i) {
        const double k = channel(mask[i], 24) / 255.0;
        for (int shift : {24, 16, 8, 0}) {
            // One rounding to the nearest: within half a step.
            ASSERT_LE(std::fabs(double(channel(pixels[i], shift)) - channel(before[i], shift) * k),
                      0.5)
                << i;
        }
    }
}

TEST(PixelKernels, BlendOverScaledRowPicksTheNearestSourcePixels) {
    std::mt19937 rng(SEED + 4);
    const auto src = randomPremultiplied(rng, 400);
    struct Case {
        int64_t x0;
        int64_t step;
        uint32_t alpha;
    };
    // Downscale by 1.5 from 0.25, upscale by 3 (step 1/3), and plain 1:1 at half alpha.
    const Case cases[] = {{1 << 14, 3 << 15, 255}, {5 << 16, 65536 / 3, 200}, {0, 1 << 16, 128}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.step);
        const int count = 250;
        const auto before = randomPremultiplied(rng, count);
        auto dst = before;
        blendOverScaledRow(dst.data(), src.data(), count, c.x0, c.step, c.alpha);
        for (int i = 0; i < count; ++i) {
            const auto x = size_t((c.x0 + int64_t(i) * c.step) >> 16);
            for (int shift : {24, 16, 8, 0}) {
                expectNear(dst[size_t(i)], shift,
                           exactOver(before[size_t(i)], src[x], c.alpha, shift), size_t(i));
            }
        }
    }
}

// Sources with long empty and solid stretches, as layers are, so that skipped blocks, blended
// blocks and the tail all occur; the four-to-one kernel must give exactly the scaled kernel's
// pixels, and both stay within the tolerance of the plain formula.
TEST(PixelKernels, BlendOverEveryFourthRowEqualsTheScaledKernelWithAStepOfFour) {
    std::mt19937 rng(SEED + 6);
    for (uint32_t alpha : {255u, 128u, 1u}) {
        SCOPED_TRACE(alpha);
        const int count = 203; // 12 whole blocks and a tail
        std::vector<uint32_t> src(size_t(4 * count), 0u);
        const auto painted = randomPremultiplied(rng, 4 * count);
        for (size_t i = 0; i < src.size(); ++i) {
            // Empty stretches of 64 and more, so whole blocks are skipped.
            src[i] = (i / 256) % 2 == 0 ? painted[i] : 0u;
        }
        const auto before = randomPremultiplied(rng, count);
        auto fourth = before;
        auto scaled = before;
        blendOverEveryFourthRow(fourth.data(), src.data() + 1, count - 1, alpha);
        blendOverScaledRow(scaled.data(), src.data(), count - 1, 1 << 16, 4 << 16, alpha);
        EXPECT_EQ(fourth, scaled);
        for (int i = 0; i < count - 1; ++i) {
            for (int shift : {24, 16, 8, 0}) {
                expectNear(fourth[size_t(i)], shift,
                           exactOver(before[size_t(i)], src[size_t(4 * i + 1)], alpha, shift),
                           size_t(i));
            }
        }
        EXPECT_EQ(fourth.back(), before.back());
    }
}

// One painted pixel in an empty source, at every offset in turn: sampled or not, at the start,
// the middle or the end of a block, the kernel must give the scaled kernel's pixels. Stretches
// aligned to blocks would let a scan that reads short of a block's last sample pass.
TEST(PixelKernels, BlendOverEveryFourthRowFindsALonePixelAtAnyOffset) {
    std::mt19937 rng(SEED + 8);
    const int count = 70; // four whole blocks and a tail
    const auto before = randomPremultiplied(rng, count);
    for (int at = 0; at < 4 * count; ++at) {
        SCOPED_TRACE(at);
        std::vector<uint32_t> src(size_t(4 * count), 0u);
        src[size_t(at)] = at % 3 == 0 ? 0xFF20C040u : 0x80402010u;
        auto fourth = before;
        auto scaled = before;
        blendOverEveryFourthRow(fourth.data(), src.data(), count, 255);
        blendOverScaledRow(scaled.data(), src.data(), count, 0, 4 << 16, 255);
        ASSERT_EQ(fourth, scaled);
    }
}

TEST(PixelKernels, MultiplyByMaskChannelRowScalesByTheChosenByte) {
    std::mt19937 rng(SEED + 7);
    const auto before = randomPremultiplied(rng, COUNT);
    const auto mask = randomPremultiplied(rng, COUNT);
    for (int maskShift : {24, 16, 8, 0}) {
        SCOPED_TRACE(maskShift);
        auto pixels = before;
        multiplyByMaskChannelRow(pixels.data(), mask.data(), COUNT, maskShift);
        for (size_t i = 0; i < pixels.size(); ++i) {
            const double k = channel(mask[i], maskShift) / 255.0;
            for (int shift : {24, 16, 8, 0}) {
                ASSERT_LE(
                    std::fabs(double(channel(pixels[i], shift)) - channel(before[i], shift) * k),
                    0.5)
                    << i;
            }
        }
    }
}

// Grey rows with a few black pixels at random places, or none, of every length up to 100
// (blocks and tails), against a plain search.
TEST(PixelKernels, FindFirstAndLastMaskedAgreeWithAPlainSearch) {
    struct Case {
        uint32_t mask;
        uint32_t value;
        bool isEqual;
    };
    const Case cases[] = {
        {0x00FFFFFF, 0, true}, {0x00FFFFFF, 0x808080, false}, {0xFF000000, 0xFF000000, false}};
    std::mt19937 rng(SEED + 8);
    std::uniform_int_distribution<int> place(0, 99);
    for (int trial = 0; trial < 300; ++trial) {
        const int count = 1 + place(rng);
        std::vector<uint32_t> row(size_t(count), 0xFF808080u);
        for (int hits = trial % 4; hits > 0; --hits) {
            row[size_t(place(rng) % count)] = 0xFF000000u;
        }
        for (const Case& c : cases) {
            int first = -1, last = -1;
            for (int i = 0; i < count; ++i) {
                if (((row[size_t(i)] & c.mask) == c.value) == c.isEqual) {
                    first = first < 0 ? i : first;
                    last = i;
                }
            }
            ASSERT_EQ(findFirstMasked(row.data(), count, c.mask, c.value, c.isEqual), first)
                << trial;
            ASSERT_EQ(findLastMasked(row.data(), count, c.mask, c.value, c.isEqual), last) << trial;
        }
    }
}

TEST(PixelKernels, FillAndCopyRowsWriteExactlyCountPixels) {
    std::vector<uint32_t> row(40, 7u);
    fillRow(row.data() + 1, 0x80402010u, 37);
    EXPECT_EQ(row[0], 7u);
    EXPECT_EQ(row[1], 0x80402010u);
    EXPECT_EQ(row[37], 0x80402010u);
    EXPECT_EQ(row[38], 7u);
    std::vector<uint32_t> copy(40, 9u);
    copyRow(copy.data() + 2, row.data(), 36);
    EXPECT_EQ(copy[1], 9u);
    EXPECT_EQ(copy[2], 7u);
    EXPECT_EQ(copy[37], 0x80402010u);
    EXPECT_EQ(copy[38], 9u);
}

// Every (alpha, channel) pair, against the one-pixel forms and the exact maths.
TEST(PixelKernels, PremultiplyAndUnpremultiplyRowsAreExactForEveryValue) {
    std::vector<uint32_t> straight;
    std::vector<uint32_t> premultiplied;
    for (uint32_t a = 0; a < 256; ++a) {
        for (uint32_t c = 0; c < 256; ++c) {
            straight.push_back((a << 24) | (c << 16) | ((255 - c) << 8) | (c / 2));
            if (c <= a) {
                premultiplied.push_back((a << 24) | (c << 16) | ((a - c) << 8) | (c / 2));
            }
        }
    }
    std::vector<uint32_t> out(straight.size());
    premultiplyRow(out.data(), straight.data(), int(straight.size()));
    for (size_t i = 0; i < straight.size(); ++i) {
        ASSERT_EQ(out[i], premultiply(straight[i])) << std::hex << straight[i];
        const double a = channel(straight[i], 24);
        for (int shift : {16, 8, 0}) {
            ASSERT_LE(std::fabs(channel(out[i], shift) - channel(straight[i], shift) * a / 255.0),
                      0.5);
        }
    }
    out.resize(premultiplied.size());
    unpremultiplyRow(out.data(), premultiplied.data(), int(premultiplied.size()));
    for (size_t i = 0; i < premultiplied.size(); ++i) {
        const uint32_t p = premultiplied[i];
        ASSERT_EQ(out[i], unpremultiply(p)) << std::hex << p;
        const double a = channel(p, 24);
        for (int shift : {16, 8, 0}) {
            const double exact = a == 0 ? 0 : channel(p, shift) * 255.0 / a;
            ASSERT_LE(std::fabs(channel(out[i], shift) - exact), 0.5) << std::hex << p;
        }
    }
}

TEST(PixelKernels, UnpremultiplyThenPremultiplyGivesBackTheStoredPixel) {
    std::mt19937 rng(SEED + 5);
    const auto pixels = randomPremultiplied(rng, COUNT);
    std::vector<uint32_t> round(pixels.size());
    unpremultiplyRow(round.data(), pixels.data(), COUNT);
    premultiplyRow(round.data(), round.data(), COUNT);
    EXPECT_EQ(round, pixels);
}

} // namespace
} // namespace native::kernels
