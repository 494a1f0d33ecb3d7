/*
 * One function-local Random serves Rnd; only its construction is synchronised.
 */
#include "framework/math/Rnd.h"

namespace framework {

Random& Rnd::shared() {
    static Random random;
    return random;
}

} // namespace framework
