#pragma once
// What each character looks like, as CharacterPen draws it: colours, the body's shape, what
// sits on the head and where the face lies. Every look is laid out in a frame where the body
// is about 200 units high, centred on the origin, y down; the pen maps that frame onto a pose.

#include "app/assets/clips/characters/CharacterPen.h"

#include <cstdint>

namespace app {

enum class Crown : uint8_t { RoundEars, PointyEars, Curls };

struct LookColours {
    uint32_t body;
    uint32_t deep; // ear insides, curls, cheeks, the antenna's ball
    uint32_t edge;
};

struct LookShape {
    double halfWidth; // the body's radii
    double halfHeight;
    double shoulderX;
    double top;    // the highest point, ears, curls or antenna (a negative y)
    double ground; // the soles of the feet
};

// The eyes' centres and radii, the mouth's corners and how far its smile dips.
struct LookFace {
    double eyeSpread, eyeY, eyeRx, eyeRy;
    double mouthY, mouthWidth, mouthDepth;
};

struct CharacterLook {
    LookColours colour;
    LookShape shape;
    Crown crown;
    bool antenna;
    bool nose;
    bool cheeks;
    LookFace face;
};

const CharacterLook& lookOf(Character who);
const CharacterLook& lookOf(Friend who);

} // namespace app
