#pragma once
// Tibbet's jack-in-the-box sticker: a blue and yellow box with a crank on its side. Once
// released the crank turns, and on BOING_FRAME, in time with the boing its controller plays
// 200 ms after the release, the lid flies open and a clown on a spring shoots out; it wobbles
// to and fro on its spring and ends sprung out, upright above the open box.
// Frame 1 is the closed box under the finger; the last frame stays in the picture.
//
// Drawn about the origin: the closed box, about 200 units across, lies around it, and the clown
// rises above it: about 320 units high once sprung out.

#include "platform/clips/MovieClip.h"

namespace app {

class JackInBoxFC : public clips::MovieClip {
public:
    JackInBoxFC();

    static constexpr int TOTAL_FRAMES = 32;
    // The frame on screen when the boing starts: frame 5 shows from 167 to 208 ms.
    static constexpr int BOING_FRAME = 5;
};

} // namespace app
