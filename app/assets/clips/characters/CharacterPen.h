#pragma once
// The one drawing of the app's characters, used by every picture that shows them: the clips
// (intro, cheers, logos, stickers) and, through the data generator, the atlas textures, the
// outline drawings, the stickers and the launch images. Mossa is the round pink one with small
// round ears, Tibbet the taller blue one with three curls on its head; both have big eyes and
// a wide smile. The done room's three friends (yellow Fizzet, green Dallop, purple Lunket, each
// with an antenna) are drawn by the same pen in looks of their own (CharacterLooks).
//
// A caller builds one CharacterPose a frame from its timeline and hands it here; the pen only
// appends shapes (about twenty a character), each a fill of its own, in the caller's units. A
// pose stands on its ground point: squashing, stretching and leaning keep the feet where they
// are, so a landing squashes into the floor and a lean pivots on the feet.

#include "platform/native/Graphics.h"

#include <cstdint>

namespace app {

enum class Character { Mossa, Tibbet };
enum class Friend { Fizzet, Dallop, Lunket };
struct CharacterLook;

// Colour for the screens. Outline for a colouring-in page: white fills under black lines, with
// the cheeks, ear insides and mouth colours left out; the page turns the white clear.
enum class CharacterInk { Colour, Outline };

// One frame's pose. Arm angles are degrees from hanging straight down, swung outward: 90
// points sideways, 180 straight up. Left and right are as seen on the screen.
struct CharacterPose {
    // The ground point between the feet, in the caller's units.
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
    // Degrees the ears, curls or antenna trail behind a move, clockwise.
    double sway = 0;
    // Off where something else stands in for them (skates), or for a head on its own.
    bool feet = true;
    bool arms = true;
};

class CharacterPen {
public:
    // `edgeWidth` is the dark edge's width in the caller's units; 0 takes one from each pose's
    // size that suits a clip on the stage.
    explicit CharacterPen(native::Graphics& borrowed, CharacterInk ink = CharacterInk::Colour,
                          double edgeWidth = 0);

    void draw(Character who, const CharacterPose& pose);
    void draw(Friend who, const CharacterPose& pose);
    // Only the head (the body, its ears or curls and its face, no feet or arms), the body
    // `size` high centred on (cx, cy): for emblems, icons and stickers.
    void drawHead(Character who, double cx, double cy, double size);

    // From the ground point up to the top of the ears (Mossa) or curls (Tibbet), standing
    // unsquashed at `size`.
    static double standingHeight(Character who, double size);
    static double standingHeight(Friend who, double size);
    // From the ground point up to the middle of the body, where the face is.
    static double centreHeight(Character who, double size);
    // The colour a child knows the character by: its body's fill.
    static uint32_t bodyColour(Character who);

private:
    struct Place {
        double originX = 0, originY = 0;
        double a = 1, b = 0, c = 0, d = 1;
    };
    struct Spot {
        double x = 0;
        double y = 0;
    };

    Spot map(double x, double y) const;
    void moveTo(double x, double y);
    void curveTo(double cx, double cy, double x, double y);
    void ellipse(double cx, double cy, double rx, double ry, double degrees = 0);

    // The fills of the shapes: an edged part of the figure, a dark detail kept in both inks
    // (pupils, nose), a gleam, and a tint that an outline page leaves out (false: skip it).
    void part(uint32_t rgb);
    void dark(uint32_t rgb);
    void gleam();
    bool tint(uint32_t rgb);
    void line(double widthFactor = 1);
    void end();

    void drawLook(const CharacterLook& look, const CharacterPose& pose);
    void setPose(const CharacterLook& look, const CharacterPose& pose);
    void feet(const CharacterLook& look);
    void arms(const CharacterLook& look);
    void roundEars(const CharacterLook& look);
    void pointyEars(const CharacterLook& look);
    void earPath(double rootX, double rootY, double tipX, double tipY, double halfBase);
    void curls(const CharacterLook& look);
    void antenna(const CharacterLook& look);
    void eyes(const CharacterLook& look);
    void cheeks(const CharacterLook& look);
    void mouth(const CharacterLook& look);

    native::Graphics& _g;
    CharacterInk _ink;
    double _fixedEdgeWidth;
    Place _place;
    CharacterPose _pose;
    double _ground = 0;
    uint32_t _edge = 0;
    double _edgeWidth = 4;
};

} // namespace app
