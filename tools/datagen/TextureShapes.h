#pragma once
// The vocabulary every atlas texture is drawn from: the palette, the ink outline, and a few
// paths (rounded boxes, circles, blobs, stars, hearts, a face). The texture families
// (buttons, characters, panels, room, tool icons) build their drawings from these and nothing
// else, so the atlases share one hand; the sticker and art icons draw the very pictures they
// stand for.

#include "tools/datagen/TextureTable.h"

#include <cairo.h>

#include <array>
#include <cstdint>
#include <functional>
#include <numbers>
#include <string_view>

namespace datagen::texture {

constexpr std::uint32_t PINK = 0xF35D9C;
constexpr std::uint32_t BLUE = 0x43AECE;
constexpr std::uint32_t YELLOW = 0xFFD23F;
constexpr std::uint32_t GREEN = 0x7BC950;
constexpr std::uint32_t ORANGE = 0xFF9A3C;
constexpr std::uint32_t PURPLE = 0x9B6DD6;
constexpr std::uint32_t RED = 0xE8453C;
constexpr std::uint32_t WHITE = 0xFFFFFF;
constexpr std::uint32_t INK = 0x3A2E4A;
constexpr std::uint32_t WOOD = 0xB9793F;
constexpr std::uint32_t GREY = 0xC8C3CF;

constexpr std::array<std::uint32_t, 7> PALETTE{PINK, BLUE, YELLOW, GREEN, ORANGE, PURPLE, RED};

void setColour(cairo_t* cr, std::uint32_t rgb, double alpha = 1.0);
// The colour moved `share` of the way to white, or to black.
std::uint32_t lighter(std::uint32_t rgb, double share);
std::uint32_t darker(std::uint32_t rgb, double share);
// "pink" and "blue" by name; anything else is yellow.
std::uint32_t colourNamed(std::string_view name);

// A small deterministic hash, so shapes vary by name without any random source.
std::uint32_t hashOf(std::string_view text);
// The number a name ends in ("_03" gives 3, "0002" gives 2), 1 when there is none.
int trailingNumber(std::string_view name);
// The selected or pressed twin of an icon or button.
bool isHighlighted(const TextureSpec& spec);

void roundedRect(cairo_t* cr, double x, double y, double w, double h, double r);
void circle(cairo_t* cr, double cx, double cy, double r);
// Fills the current path and draws the ink outline around it.
void fillAndOutline(cairo_t* cr, std::uint32_t fill, double lineWidth);
// A wobbly paint blob: a circle whose radius swells with a few seeded waves.
void blobPath(cairo_t* cr, double cx, double cy, double r, std::uint32_t seed);
// The glow behind a selected or highlighted icon: a warm halo with a bright ring, filling the
// circle of radius r.
void glow(cairo_t* cr, double cx, double cy, double r);
// Draws `picture` as the selected twin of an icon `size` across (centred in it): in front of
// the glow, and with a bright edge around the picture's own outline, so the selection shows
// also where a large picture covers most of the glow.
void drawSelected(cairo_t* cr, double width, double height, const std::function<void()>& picture);
void star(cairo_t* cr, double cx, double cy, double r, int points);
void heart(cairo_t* cr, double cx, double cy, double r);
// Strokes the current path as a white line with an ink edge.
void whiteStroke(cairo_t* cr, double width);
// Eyes, cheeks and a smile of a face centred at (cx, cy) with radius r; `blink` closes the eyes.
void faceFeatures(cairo_t* cr, double cx, double cy, double r, bool blink, double mouthOpen);

} // namespace datagen::texture
