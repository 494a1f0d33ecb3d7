#pragma once
// Draws the app's two characters into a clip's vector graphics, in whatever pose a frame asks
// for: Mossa, the round pink one with small round ears, and Tibbet, the taller blue one with
// three curls on its head; both with big eyes and a wide smile, as in the generated artwork.
//
// The characters' clips build one CharacterPose a frame from their timelines and hand it here;
// the pen only appends shapes (about twenty a character), each a fill of its own, in the
// clip's own units. A pose stands on its ground point: squashing, stretching and leaning keep
// the feet where they are, so a landing squashes into the floor and a lean pivots on the feet.

#include "platform/native/Graphics.h"

#include <cstdint>

namespace app {

enum class Character { Mossa, Tibbet };

// One frame's pose. Arm angles are degrees from hanging straight down, swung outward: 90
// points sideways, 180 straight up. Left and right are as seen on the screen.
struct CharacterPose {
    // The ground point between the feet, in the clip's units.
    double x = 0;
    double y = 0;
    // The body's height; ears, curls and feet reach a little beyond it.
    double size = 200;
    // 0.2: a fifth lower and as much wider about the ground point; below 0 stretches.
    double squash = 0;
    // Degrees clockwise about the ground point.
    double lean = 0;
    double leftArm = 28;
    double rightArm = 28;
    // Where the pupils turn: -1 left .. 1 right, -1 up .. 1 down.
    double lookX = 0;
    double lookY = 0;
    // The eyes shut in a happy curve.
    bool blink = false;
    // 0 the closed wide smile .. 1 open wide in a cheer.
    double mouthOpen = 0;
    // -1..1: the left foot lifts (below 0) or the right one (above 0), for a run.
    double stride = 0;
    // Degrees the ears or curls trail behind a move, clockwise.
    double sway = 0;
};

class CharacterPen {
public:
    explicit CharacterPen(native::Graphics& borrowed);

    void draw(Character who, const CharacterPose& pose);

    // From the ground point up to the top of the ears (Mossa) or curls (Tibbet), standing
    // unsquashed at `size`.
    static double standingHeight(Character who, double size);

    static constexpr uint32_t MOSSA_EDGE = 0x8A2C5C;
    static constexpr uint32_t TIBBET_EDGE = 0x1F4E6B;

private:
    struct Place {
        double originX = 0, originY = 0;
        double a = 1, b = 0, c = 0, d = 1;
    };
    struct Spot {
        double x = 0;
        double y = 0;
    };
    struct Face {
        double eyeSpread, eyeY, eyeRx, eyeRy;
        double mouthY, mouthWidth, mouthDepth;
    };

    Spot map(double x, double y) const;
    void moveTo(double x, double y);
    void curveTo(double cx, double cy, double x, double y);
    void ellipse(double cx, double cy, double rx, double ry, double degrees = 0);

    void edged(uint32_t rgb);
    void flat(uint32_t rgb);
    void line(double widthFactor = 1);
    void end();

    void setPose(const CharacterPose& pose, uint32_t edge);
    void feet(uint32_t rgb);
    void arms(uint32_t rgb, double shoulderX, double armLength);
    void eyes(const Face& face);
    void mouth(const Face& face);
    void mossa();
    void tibbet();

    native::Graphics& _g;
    Place _place;
    CharacterPose _pose;
    uint32_t _edge = MOSSA_EDGE;
    double _edgeWidth = 4;
};

} // namespace app
