#pragma once
// Easing curves: each maps linear progress t in [0, 1] to eased progress, 0 at 0 and 1 at 1.
//
// A tween maps its elapsed time to t and hands t to its ease; the ease knows nothing of time, so
// a curve is checked on its own. The back curves overshoot (below 0 or above 1) and the elastic
// one swings around 1 before it settles.

namespace tween {

using EaseFn = double (*)(double t);

struct Ease {
    Ease() = delete;

    static double linear(double t);
    static double quadIn(double t);
    static double quadOut(double t);
    static double quadInOut(double t);
    static double quartIn(double t);
    static double quartOut(double t);
    static double quintIn(double t);
    static double quintOut(double t);
    static double backIn(double t);
    static double backOut(double t);
    static double elasticOut(double t);
    static double sineOut(double t);
};

// The ease of a tween that names none.
inline constexpr EaseFn DEFAULT_EASE = &Ease::quadOut;

} // namespace tween
