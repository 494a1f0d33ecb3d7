#pragma once
// Tibbet's train sticker: a little blue steam engine, Tibbet waving from its cab, pulling one
// yellow carriage on a short piece of track. Once released the train starts a little way off
// to the left and chugs in along the track, puffing smoke, slows down, stops with a toot of
// steam from its whistle on TOOT_FRAME and stands, a cloud of steam above it.
// Frame 1 is the train standing under the finger; the last frame shows it standing there again,
// and stays in the picture.
//
// Drawn about the origin: the whole train and its track are about 330 units long.

#include "platform/clips/MovieClip.h"

namespace app {

class TrainFC : public clips::MovieClip {
public:
    TrainFC();

    static constexpr int TOTAL_FRAMES = 44;
    static constexpr int TOOT_FRAME = 31;
    // How far left of its place the train sets off from.
    static constexpr double START_OFFSET = -120;
};

} // namespace app
