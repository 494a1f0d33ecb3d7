/*
 * Gives floating-point messages their text through NumUtil.
 */
#include "framework/basis/LogMessage.h"

#include "framework/basis/NumUtil.h"

#include <charconv>
#include <cmath>

namespace framework {

LogMessage::LogMessage(double value) : _text(NumUtil::toString(value)) {}

// Goes through the float's own shortest text and back to a double: widening 0.1f directly would
// print 0.10000000149011612. Infinities and NaN skip the detour.
LogMessage::LogMessage(float value) {
    char buffer[32];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
    double widened = 0;
    std::from_chars(buffer, end, widened);
    _text = NumUtil::toString(std::isfinite(value) ? widened : static_cast<double>(value));
}

} // namespace framework
