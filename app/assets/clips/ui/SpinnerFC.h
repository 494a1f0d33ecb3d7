#pragma once
// The loading wheel: a ring of paint dots, largest and brightest at the head and fading and
// shrinking towards the tail, so it reads as turning when the spinner turns it by 6 degrees a
// frame (clockwise). Drawn about its origin, DIAMETER across.

#include "platform/clips/MovieClip.h"

namespace app {

class SpinnerFC : public clips::MovieClip {
public:
    SpinnerFC();

    static constexpr double DIAMETER = 160;
    static constexpr int DOTS = 10;
};

} // namespace app
