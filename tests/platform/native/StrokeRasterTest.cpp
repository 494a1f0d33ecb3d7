// Round-capped, round-joined lines are rasterised without Cairo; these tests hold that
// rasteriser to Cairo's own rendering of the same paths, and check that its pixels never
// depend on the clip.

#include "platform/native/StrokeRaster.h"
#include "platform/native/Graphics.h"

#include <cairo.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <ostream>
#include <random>
#include <string>
#include <vector>

namespace native {
namespace {

constexpr int SIZE = 160;

// The app's rainbow brush: twelve stops in hard-edged pairs, reflected.
RadialGradient rainbow() {
    RadialGradient g;
    g.colors = {0xF2A8C7, 0xF2A8C7, 0x7DB955, 0x7DB955, 0xFFF068, 0xFFF068,
                0xFF9902, 0xFF9902, 0x67C6E4, 0x67C6E4, 0xFF0B3B, 0xFF0B3B};
    g.ratios = {0, 60, 60, 100, 100, 140, 140, 180, 180, 220, 220, 255};
    g.alphas = std::vector<double>(12, 1.0);
    g.matrix = Matrix::scaling(0.05, 0.05).then(Matrix::translation(70, 75));
    g.spreadMethod = SpreadMethod::Reflect;
    return g;
}

struct Piece {
    Point control, end;
};

struct Path {
    Point start;
    std::vector<Piece> pieces;
};

// A zig-zag of quadratic pieces across the picture (in path units, before `scale`).
Path zigZag(uint32_t seed, double scale) {
    // std::mt19937's sequence is fixed by the standard; the numbers are scaled by hand.
    std::mt19937 rng(seed);
    auto unit = [&rng] { return double(rng()) / 4294967296.0; };
    const double span = SIZE / scale;
    Path p{{span * (0.2 + 0.2 * unit()), span * (0.2 + 0.6 * unit())}, {}};
    const int count = 2 + int(unit() * 14);
    for (int i = 0; i < count; ++i) {
        p.pieces.push_back({{span * (0.1 + 0.8 * unit()), span * (0.1 + 0.8 * unit())},
                            {span * (0.2 + 0.6 * unit()), span * (0.2 + 0.6 * unit())}});
    }
    return p;
}

struct Picture {
    std::vector<uint32_t> pixels = std::vector<uint32_t>(std::size_t(SIZE) * SIZE, 0);
    cairo_surface_t* surface = cairo_image_surface_create_for_data(
        reinterpret_cast<unsigned char*>(pixels.data()), CAIRO_FORMAT_ARGB32, SIZE, SIZE, SIZE * 4);
    Picture() = default;
    Picture(const Picture&) = delete;
    ~Picture() { cairo_surface_destroy(surface); }
    uint32_t at(int x, int y) const { return pixels[std::size_t(y) * SIZE + std::size_t(x)]; }
};

// A background that shows the blending: opaque and half-transparent squares.
void paintBackground(Picture& p) {
    for (int y = 0; y < SIZE; ++y) {
        for (int x = 0; x < SIZE; ++x) {
            const bool isOpaque = ((x / 20) + (y / 20)) % 2 == 0;
            p.pixels[std::size_t(y) * SIZE + std::size_t(x)] = isOpaque ? 0xFF3366AAu : 0x80401020u;
        }
    }
    cairo_surface_mark_dirty(p.surface);
}

struct Style {
    double width;
    double scale;
    bool isGradient;
    double alpha;
};

// The path stroked through Graphics (and so the rasteriser) inside `clip`.
void drawWithGraphics(Picture& p, const Path& path, const Style& s, const IntRect& clip) {
    Graphics g;
    g.lineStyle(s.width, 0x2080E0, s.alpha);
    if (s.isGradient) {
        g.lineGradientStyle(rainbow());
    }
    g.moveTo(path.start.x, path.start.y);
    for (const Piece& piece : path.pieces) {
        g.curveTo(piece.control.x, piece.control.y, piece.end.x, piece.end.y);
    }
    cairo_t* cr = cairo_create(p.surface);
    cairo_rectangle(cr, clip.x, clip.y, clip.width, clip.height);
    cairo_clip(cr);
    cairo_scale(cr, s.scale, s.scale);
    g.render(cr, ColorTransform{});
    cairo_destroy(cr);
    cairo_surface_flush(p.surface);
}

// The same path stroked by Cairo itself.
void drawWithCairo(Picture& p, const Path& path, const Style& s) {
    cairo_t* cr = cairo_create(p.surface);
    cairo_scale(cr, s.scale, s.scale);
    cairo_set_line_width(cr, s.width);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_move_to(cr, path.start.x, path.start.y);
    Point at = path.start;
    for (const Piece& q : path.pieces) {
        const Point c = q.control, e = q.end;
        cairo_curve_to(cr, at.x + 2.0 / 3 * (c.x - at.x), at.y + 2.0 / 3 * (c.y - at.y),
                       e.x + 2.0 / 3 * (c.x - e.x), e.y + 2.0 / 3 * (c.y - e.y), e.x, e.y);
        at = e;
    }
    if (s.isGradient) {
        const RadialGradient g = rainbow();
        cairo_pattern_t* pattern =
            cairo_pattern_create_radial(0, 0, 0, 0, 0, RadialGradient::SQUARE_HALF);
        for (std::size_t i = 0; i < g.colors.size(); ++i) {
            const uint32_t c = g.colors[i];
            cairo_pattern_add_color_stop_rgb(pattern, g.ratios[i] / 255.0,
                                             ((c >> 16) & 0xFF) / 255.0, ((c >> 8) & 0xFF) / 255.0,
                                             (c & 0xFF) / 255.0);
        }
        cairo_pattern_set_extend(pattern, CAIRO_EXTEND_REFLECT);
        const Matrix inv = g.matrix.inverted();
        cairo_matrix_t m;
        cairo_matrix_init(&m, inv.a, inv.b, inv.c, inv.d, inv.tx, inv.ty);
        cairo_pattern_set_matrix(pattern, &m);
        cairo_set_source(cr, pattern);
        cairo_pattern_destroy(pattern);
    } else {
        cairo_set_source_rgba(cr, 0x20 / 255.0, 0x80 / 255.0, 0xE0 / 255.0, s.alpha);
    }
    cairo_stroke(cr);
    cairo_destroy(cr);
    cairo_surface_flush(p.surface);
}

int channelDifference(uint32_t p, uint32_t q) {
    int worst = 0;
    for (int s = 0; s < 32; s += 8) {
        worst = std::max(worst, std::abs(int((p >> s) & 0xFF) - int((q >> s) & 0xFF)));
    }
    return worst;
}

// Whether Cairo's pixel and the pixels up to two away all have the same value: well inside the
// line and away from a gradient's hard edge.
bool isInterior(const Picture& cairo, const Picture& blank, int x, int y) {
    if (x < 2 || y < 2 || x >= SIZE - 2 || y >= SIZE - 2) {
        return false;
    }
    for (int dy = -2; dy <= 2; ++dy) {
        for (int dx = -2; dx <= 2; ++dx) {
            if (cairo.at(x + dx, y + dy) != cairo.at(x, y) ||
                cairo.at(x + dx, y + dy) == blank.at(x + dx, y + dy)) {
                return false;
            }
        }
    }
    return true;
}

// The exact share of a pixel that lies within half the width of the curve: 8 x 8 samples
// against the curve sampled densely.
double exactCoverage(const Path& path, const Style& s, int x, int y) {
    std::vector<Point> dense;
    Point at = path.start;
    for (const Piece& q : path.pieces) {
        for (int i = 0; i <= 400; ++i) {
            const double t = i / 400.0, u = 1 - t;
            dense.push_back({u * u * at.x + 2 * t * u * q.control.x + t * t * q.end.x,
                             u * u * at.y + 2 * t * u * q.control.y + t * t * q.end.y});
        }
        at = q.end;
    }
    const double reach2 = s.width * s.width / 4;
    int inside = 0;
    for (int sy = 0; sy < 8; ++sy) {
        for (int sx = 0; sx < 8; ++sx) {
            const double px = (x + (sx + 0.5) / 8) / s.scale, py = (y + (sy + 0.5) / 8) / s.scale;
            inside +=
                std::any_of(dense.begin(), dense.end(),
                            [&](const Point& d) {
                                return (d.x - px) * (d.x - px) + (d.y - py) * (d.y - py) <= reach2;
                            })
                    ? 1
                    : 0;
        }
    }
    return inside / 64.0;
}

constexpr int EDGE_TOLERANCE = 40;

struct Comparison {
    double meanDifference = 0; // over every channel of every pixel the line touches
    int interiorMismatches = 0;
    int unexplained =
        0; // off from Cairo by more than the edge tolerance, and from the exact coverage
    int ringStrays = 0; // right coverage, colour from the other side of a hard edge
    int touched = 0;
};

// Where Cairo's own stroker strays (it approximates wide curves that bend tightly), a pixel
// off from Cairo must be right: its coverage within the edge tolerance of the exact one.
Comparison compare(const Picture& ours, const Picture& cairo, const Picture& blank,
                   const Picture& oursOnClear, const Path& path, const Style& s) {
    Comparison c;
    double sum = 0;
    for (int y = 0; y < SIZE; ++y) {
        for (int x = 0; x < SIZE; ++x) {
            const uint32_t p = ours.at(x, y), q = cairo.at(x, y);
            if (p == blank.at(x, y) && q == blank.at(x, y)) {
                continue;
            }
            ++c.touched;
            for (int shift = 0; shift < 32; shift += 8) {
                sum += std::abs(int((p >> shift) & 0xFF) - int((q >> shift) & 0xFF));
            }
            c.interiorMismatches += (isInterior(cairo, blank, x, y) && p != q) ? 1 : 0;
            if (channelDifference(p, q) <= EDGE_TOLERANCE) {
                continue;
            }
            const bool isAlphaClose = std::abs(int(p >> 24) - int(q >> 24)) <= EDGE_TOLERANCE;
            if (s.isGradient && isAlphaClose) {
                ++c.ringStrays;
                continue;
            }
            const double coverage = (oursOnClear.at(x, y) >> 24) / (255.0 * s.alpha);
            const bool isRight =
                std::abs(coverage - exactCoverage(path, s, x, y)) * 255 <= EDGE_TOLERANCE;
            c.unexplained += isRight ? 0 : 1;
        }
    }
    c.meanDifference = c.touched > 0 ? sum / (4.0 * c.touched) : 0;
    return c;
}

struct Case {
    std::string name;
    Style style;
    bool onBackground;
    double meanTolerance;

    friend void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }
};

class LineAgainstCairo : public ::testing::TestWithParam<Case> {};

// Twenty random zig-zags per case (seeds 1..20). Tolerances, over the pixels the line
// touches: the mean channel difference from Cairo at most 1 (a thin line is all edge: 4);
// every pixel within 40 of Cairo, or else of the exact coverage; pixels whose whole
// neighbourhood is one colour in Cairo's picture exactly equal. A hard-edged gradient may put
// a few pixels on the other side of a ring: at most 1% of them.
TEST_P(LineAgainstCairo, MatchesCairoWithinAntiAliasing) {
    const Case& k = GetParam();
    for (uint32_t seed = 1; seed <= 20; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        const Path path = zigZag(seed, k.style.scale);
        Picture ours, cairo, blank, oursOnClear;
        drawWithGraphics(oursOnClear, path, k.style, {0, 0, SIZE, SIZE});
        if (k.onBackground) {
            paintBackground(ours);
            paintBackground(cairo);
            paintBackground(blank);
        }
        drawWithGraphics(ours, path, k.style, {0, 0, SIZE, SIZE});
        drawWithCairo(cairo, path, k.style);
        const Comparison c = compare(ours, cairo, blank, oursOnClear, path, k.style);
        EXPECT_GT(c.touched, 0);
        EXPECT_LE(c.meanDifference, k.meanTolerance);
        EXPECT_EQ(c.interiorMismatches, 0);
        EXPECT_EQ(c.unexplained, 0);
        EXPECT_LE(c.ringStrays, c.touched / 100);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LineAgainstCairo,
    ::testing::Values(Case{"hairline", {1, 1, false, 1}, false, 4},
                      Case{"thin", {3, 1, false, 1}, false, 4},
                      Case{"brush", {50, 1, false, 1}, false, 1},
                      Case{"eraser", {75, 1, false, 1}, false, 1},
                      Case{"widest", {120, 1, false, 1}, false, 1},
                      Case{"quarter_scale", {120, 0.25, false, 1}, false, 1},
                      Case{"quarter_scale_thin", {8, 0.25, false, 1}, false, 4},
                      Case{"half_transparent_over_pixels", {30, 1, false, 0.5}, true, 1},
                      Case{"opaque_over_pixels", {30, 1, false, 1}, true, 1},
                      Case{"rainbow", {50, 1, true, 1}, false, 1},
                      Case{"rainbow_wide", {120, 1, true, 1}, false, 1},
                      Case{"rainbow_quarter_scale", {200, 0.25, true, 1}, true, 1}),
    [](const ::testing::TestParamInfo<Case>& p) { return p.param.name; });

// A redraw of any part gives exactly the pixels of a full draw: nothing depends on the clip.
TEST(StrokeRaster, PaintsThePixelsOfAFullDrawInsideAnyClip) {
    std::mt19937 rng(7);
    auto below = [&rng](int n) { return int(rng() % uint32_t(n)); };
    const Style styles[] = {{40, 1, false, 0.7}, {60, 1, true, 1}};
    for (const Style& s : styles) {
        const Path path = zigZag(3, 1);
        Picture full;
        paintBackground(full);
        drawWithGraphics(full, path, s, {0, 0, SIZE, SIZE});
        for (int trial = 0; trial < 10; ++trial) {
            const IntRect clip{below(SIZE - 10), below(SIZE - 10), 1 + below(90), 1 + below(90)};
            Picture part;
            paintBackground(part);
            drawWithGraphics(part, path, s, clip);
            Picture blank;
            paintBackground(blank);
            int wrong = 0;
            for (int y = 0; y < SIZE; ++y) {
                for (int x = 0; x < SIZE; ++x) {
                    const bool isInside =
                        x >= clip.x && x < clip.right() && y >= clip.y && y < clip.bottom();
                    wrong += part.at(x, y) != (isInside ? full.at(x, y) : blank.at(x, y)) ? 1 : 0;
                }
            }
            EXPECT_EQ(wrong, 0) << "clip " << clip.x << "," << clip.y << " " << clip.width << "x"
                                << clip.height;
        }
    }
}

// Where a wide opaque line covers its pixels fully they are filled with its colour rather than
// blended; the pixels must be exactly those of the blend of every pixel by its coverage, which
// a gradient of that one colour paints. The line runs off the target's edges, over paint, and
// crosses itself, so rows hold several full stretches, some cut by the target or the clip.
TEST(StrokeRaster, FillsWhatAnOpaqueLineCoversFullyWithExactlyItsBlend) {
    const uint32_t colour = 0xFF3366CCu;
    GradientPaint sameColour;
    sameColour.colours.fill(colour);
    auto paint = [&](bool isSolid, const IntRect& clip) {
        std::vector<uint32_t> pixels(std::size_t(SIZE) * SIZE);
        for (std::size_t i = 0; i < pixels.size(); ++i) {
            pixels[i] = i % 7 == 0 ? 0u : 0x80402010u + uint32_t(i % 13);
        }
        const PixelTarget target{pixels.data(), SIZE, SIZE, SIZE};
        StrokeRaster raster;
        raster.beginPath(Matrix{}, 45);
        raster.moveTo({-20, 30});
        raster.quadTo({SIZE + 40, 60}, {SIZE / 2.0, SIZE + 15});
        raster.lineTo({SIZE / 2.0, -10});
        raster.lineTo({10, SIZE - 30});
        if (isSolid) {
            raster.paintSolid(target, clip, colour);
        } else {
            raster.paintGradient(target, clip, sameColour);
        }
        return pixels;
    };
    for (const IntRect& clip : {IntRect{0, 0, SIZE, SIZE}, IntRect{37, 11, 61, 140}}) {
        const auto filled = paint(true, clip);
        const auto blended = paint(false, clip);
        int wrong = 0;
        for (std::size_t i = 0; i < filled.size(); ++i) {
            wrong += filled[i] != blended[i] ? 1 : 0;
        }
        EXPECT_EQ(wrong, 0) << "clip " << clip.x << "," << clip.y;
    }
}

// Lines of no length: a point drawn with a round cap is a dot, a move alone draws nothing.
TEST(StrokeRaster, DrawsADotForALineOfNoLengthAndNothingForAMove) {
    StrokeRaster raster;
    std::vector<uint32_t> pixels(std::size_t(SIZE) * SIZE, 0);
    const PixelTarget target{pixels.data(), SIZE, SIZE, SIZE};
    raster.beginPath(Matrix{}, 20);
    raster.moveTo({50, 50});
    EXPECT_FALSE(raster.hasSegments());
    raster.lineTo({50, 50});
    raster.paintSolid(target, {0, 0, SIZE, SIZE}, 0xFF000000u);
    EXPECT_EQ(pixels[50 * SIZE + 50], 0xFF000000u);
    EXPECT_EQ(pixels[50 * SIZE + 58], 0xFF000000u);
    EXPECT_EQ(pixels[50 * SIZE + 62], 0u);
    EXPECT_EQ(pixels[41 * SIZE + 42], 0u); // the square's corner is outside the dot
}

// A move to where the last subpath ended (each piece of a curve is drawn from one) leaves the
// disc at the join to the next segment: when no segment follows, the end keeps its round cap,
// and when one does, the join stays round.
TEST(StrokeRaster, KeepsTheDiscWhereAMoveGoesOnFromTheEnd) {
    auto paint = [](const std::vector<std::vector<Point>>& subpaths) {
        std::vector<uint32_t> pixels(std::size_t(SIZE) * SIZE, 0);
        StrokeRaster raster;
        raster.beginPath(Matrix{}, 30);
        for (const auto& points : subpaths) {
            raster.moveTo(points.front());
            for (std::size_t i = 1; i < points.size(); ++i) {
                raster.lineTo(points[i]);
            }
        }
        raster.paintSolid({pixels.data(), SIZE, SIZE, SIZE}, {0, 0, SIZE, SIZE}, 0xFF000000u);
        return pixels;
    };
    const auto withStrayMove = paint({{{20, 20}, {80, 80}}, {{80, 80}}, {{120, 30}, {140, 30}}});
    EXPECT_EQ(withStrayMove, paint({{{20, 20}, {80, 80}}, {{120, 30}, {140, 30}}}));
    EXPECT_EQ(withStrayMove[88 * SIZE + 88], 0xFF000000u); // inside the cap beyond (80, 80)

    const auto turned = paint({{{20, 80}, {80, 80}}, {{80, 80}, {80, 20}}});
    EXPECT_EQ(turned[88 * SIZE + 88], 0xFF000000u); // inside the round join's outer corner
    EXPECT_EQ(turned[95 * SIZE + 95], 0u);          // the square corner is outside it
}

} // namespace
} // namespace native
