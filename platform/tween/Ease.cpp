#include "platform/tween/Ease.h"

#include <cmath>
#include <numbers>

namespace tween {

namespace {

// How far the back curves pull beyond their ends: about a tenth of the distance.
constexpr double BACK_OVERSHOOT = 1.70158;
// The elastic curve's swing period, as a fraction of the whole tween.
constexpr double ELASTIC_PERIOD = 0.3;

} // namespace

double Ease::linear(double t) {
    return t;
}

double Ease::quadIn(double t) {
    return t * t;
}

double Ease::quadOut(double t) {
    return t * (2.0 - t);
}

double Ease::quadInOut(double t) {
    if (t < 0.5) {
        return 2.0 * t * t;
    }
    const double u = 1.0 - t;
    return 1.0 - 2.0 * u * u;
}

double Ease::quartIn(double t) {
    return t * t * t * t;
}

double Ease::quartOut(double t) {
    const double u = 1.0 - t;
    return 1.0 - u * u * u * u;
}

double Ease::quintIn(double t) {
    return t * t * t * t * t;
}

double Ease::quintOut(double t) {
    const double u = 1.0 - t;
    return 1.0 - u * u * u * u * u;
}

double Ease::backIn(double t) {
    return t * t * ((BACK_OVERSHOOT + 1.0) * t - BACK_OVERSHOOT);
}

double Ease::backOut(double t) {
    const double u = t - 1.0;
    return u * u * ((BACK_OVERSHOOT + 1.0) * u + BACK_OVERSHOOT) + 1.0;
}

double Ease::elasticOut(double t) {
    if (t <= 0.0) {
        return 0.0;
    }
    if (t >= 1.0) {
        return 1.0;
    }
    const double phase = (t - ELASTIC_PERIOD / 4.0) * (2.0 * std::numbers::pi) / ELASTIC_PERIOD;
    return std::pow(2.0, -10.0 * t) * std::sin(phase) + 1.0;
}

double Ease::sineOut(double t) {
    return std::sin(t * std::numbers::pi / 2.0);
}

} // namespace tween
