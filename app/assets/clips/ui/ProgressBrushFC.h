#pragma once
// The boot progress: a fat paintbrush sweeps a rainbow stroke of paint from left to right over
// a faint track that shows the way still to go. The root stops the clip at frame k for k per
// cent done, so frame 1 shows a dab at the left end and frame 100 the finished stroke with the
// brush at its right end. Drawn around its own origin for a 1920 x 1280 stage: the root scales
// it to the stage and centres it there.

#include "platform/clips/MovieClip.h"

namespace app {

class ProgressBrushFC : public clips::MovieClip {
public:
    ProgressBrushFC();

    // One frame for each per cent; frame 100 is complete.
    static constexpr int TOTAL_FRAMES = 100;
    // The stroke and its track run from -HALF_LENGTH to +HALF_LENGTH along x.
    static constexpr double HALF_LENGTH = 550;
    // Half the height of the paint stroke, around the track's gentle wave.
    static constexpr double HALF_STROKE = 48;

    // Where the stroke's head stands on `frame` (1 .. TOTAL_FRAMES).
    static double headX(int frame);
};

} // namespace app
