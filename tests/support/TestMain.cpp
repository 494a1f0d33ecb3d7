// The entry point of every test binary: tests run headless, with SDL's dummy video and audio
// drivers unless the caller chose others, so no test opens the machine's display or sound card.

#include <gtest/gtest.h>

#include <cstdlib>

int main(int argc, char** argv) {
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
