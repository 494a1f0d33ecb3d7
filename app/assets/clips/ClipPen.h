#pragma once
// The shapes every code-drawn clip is made of, built from the native vector commands (lines and
// quadratic curves), and the colours the clips share with the generated artwork: Mossa's pink,
// Tibbet's blue and the dark edge around coloured shapes.
//
// A shape only adds a closed path: the caller wraps it in beginFill/endFill, and a lineStyle set
// before it gives the shape an edge. Each shape should be a fill of its own, since overlapping
// sub-paths inside one fill cut holes into each other.

#include "platform/native/Graphics.h"

#include <cstdint>
#include <initializer_list>

namespace app::clippen {

constexpr uint32_t MOSSA_PINK = 0xF78FBF;
constexpr uint32_t MOSSA_DEEP_PINK = 0xF35D9C;
constexpr uint32_t TIBBET_BLUE = 0x6CC3E6;
constexpr uint32_t TIBBET_DEEP_BLUE = 0x43AECE;
constexpr uint32_t EDGE = 0x333333;
constexpr uint32_t WHITE = 0xFFFFFF;
constexpr uint32_t YELLOW = 0xFFD23F;
constexpr uint32_t GREEN = 0x5CBF4C;
constexpr uint32_t ORANGE = 0xFF9902;
constexpr uint32_t RED = 0xE62976;
constexpr uint32_t BROWN = 0x8B5A2B;

struct Vec {
    double x = 0;
    double y = 0;
};

// An ellipse of radii rx, ry about (cx, cy), turned by `degrees`.
void ellipse(native::Graphics& g, double cx, double cy, double rx, double ry, double degrees = 0);
void roundRect(native::Graphics& g, double x, double y, double w, double h, double radius);
void polygon(native::Graphics& g, std::initializer_list<Vec> points);
// A star of `points` tips, the first pointing up when `degrees` is 0.
void star(native::Graphics& g, double cx, double cy, double outer, double inner, int points,
          double degrees = 0);
// A round splodge with `lobes` bumps: each bump reaches `radius`, the dips between them
// radius * (1 - wobble). `degrees` turns the bumps, so blobs of one table differ.
void blob(native::Graphics& g, double cx, double cy, double radius, int lobes, double wobble,
          double degrees = 0);
// A heart `size` wide whose middle is (cx, cy).
void heart(native::Graphics& g, double cx, double cy, double size);
// An open arc (for smiles and curls) from `fromDegrees` to `toDegrees`, clockwise, 0 pointing
// right; needs a lineStyle to show.
void arc(native::Graphics& g, double cx, double cy, double radius, double fromDegrees,
         double toDegrees);

// Linear blend of two RGB colours, t = 0 giving `a`.
uint32_t mix(uint32_t a, uint32_t b, double t);

} // namespace app::clippen
