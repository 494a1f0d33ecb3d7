#pragma once
// Splats, splodges and flying drops, shared by the paint tin's splodges and the mud and hopper
// splats. A splat is a lumpy round body with tongues of paint shooting out of it, each ending
// in a bead, and loose drops beside it; all of it lies around the origin. Flying drops leave
// the middle of a splat, fly out along their angles and land as small flat splats.
//
// Each part is a fill of its own through one ink (see ToolArt.h), so the same shape serves as
// the outline pass and as the colour pass.

#include "app/assets/clips/tools/ToolArt.h"

#include <span>

namespace app::splatart {

// A tongue of paint from inside the body out to a bead `length` from the middle; `width` is
// its half width where it leaves the body, `neck` its narrowest part before the bead, as a
// share of the width (a thin neck flies off, a thick one drips).
struct Tongue {
    double angleDegrees;
    double length;
    double width;
    double neck = 0.4;
};

// A loose drop beside the splat, or a bump on its rim when it lies on the rim.
struct Dot {
    double angleDegrees;
    double distance;
    double radius;
};

struct SplatShape {
    double radius; // of the body's bumps
    int lobes;
    double wobble; // how deep the dips between the bumps go, 0 to 1
    double turnDegrees;
    std::span<const Tongue> tongues;
    std::span<const Dot> dots;
};

void addSplat(native::Graphics& g, const SplatShape& shape, const toolart::Ink& ink);

// A drop that rises out of the splat near its rim once the animation is `delay` of the way
// through, and lands `distance` from the middle.
struct Fling {
    double angleDegrees;
    double distance;
    double radius;
    double delay;
};

// The share of the animation a drop is in the air.
constexpr double FLIGHT = 0.55;

// The drops at `t` (0 at the first frame, 1 at the last): not yet out, flying, or landed.
// Every drop has landed by t = 1; none has left at t = 0.
void addFlings(native::Graphics& g, std::span<const Fling> drops, double t,
               const toolart::Ink& ink);

} // namespace app::splatart
