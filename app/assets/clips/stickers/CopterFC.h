#pragma once
// Tibbet's toy helicopter sticker: a round blue helicopter, Tibbet at its window, standing on a
// landing pad. Once released its rotor spins up, it lifts off the pad and ends hovering above
// it, rotor a blur, its shadow small on the pad. It has no sound.
// Frame 1 is the helicopter on its pad under the finger; the last frame stays in the picture.
//
// Drawn about the origin: the helicopter stands on it, about 300 units from tail to rotor tip;
// it ends HOVER_HEIGHT units higher.

#include "platform/clips/MovieClip.h"

namespace app {

class CopterFC : public clips::MovieClip {
public:
    CopterFC();

    static constexpr int TOTAL_FRAMES = 36;
    static constexpr int LIFT_OFF_FRAME = 12;
    static constexpr double HOVER_HEIGHT = 80;
};

} // namespace app
