#pragma once
// A manual clock and fake sounds for the sound tree's tests.

#include "tests/framework/sound/FakeSound.h"

#include "platform/tween/Clock.h"

#include <gtest/gtest.h>

#include <memory>

namespace framework::testkit {

class SoundTreeFixture : public ::testing::Test {
protected:
    std::unique_ptr<runtime::ISound> sound(double lengthMs = 1000) {
        return std::make_unique<FakeSound>(runs, lengthMs);
    }
    FakeRun& lastRun() { return *runs->back(); }

    tween::Clock clock;
    std::shared_ptr<FakeRuns> runs = std::make_shared<FakeRuns>();
};

} // namespace framework::testkit
