#pragma once
// The trumpet's item: a musical note that wobbles while its sound waves ripple out. The clip's
// own timeline is that sounding animation: the trumpet tweens it from frame 1 to the last with
// every shake, and the last frame, the note at rest with its sound lines, is the pose that
// stays. Frame 1 shows the same rest pose.
//
// Three named children, whose frames are alternative note shapes matched frame for frame (the
// trumpet shows one frame in all three and holds it):
// - "note": the note itself, tinted by the trumpet, so drawn in one colour;
// - "shadow": the note's dark outline and its soft shadow, drawn behind "note";
// - "wave": sound lines on both sides of that note shape, behind it all.
// The clip's own frames only move, turn, scale and fade the children; they never change the
// children's frames or colours. Everything lies around the origin.

#include "platform/clips/MovieClip.h"

#include <cstdint>

namespace app {

class NoteFC : public clips::MovieClip {
public:
    NoteFC();

    static constexpr int FRAMES = 14;
    static constexpr const char* NOTE = "note";
    static constexpr const char* WAVE = "wave";
    static constexpr const char* SHADOW = "shadow";
    // A crotchet, a quaver, two beamed quavers and a swirly clef.
    static constexpr int NOTE_SHAPES = 4;
    static constexpr uint32_t NOTE_COLOUR = 0xFFFFFF;
    // The note's height at scale 1.
    static constexpr double HEIGHT = 110;
};

} // namespace app
