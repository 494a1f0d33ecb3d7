#pragma once
// A manual clock and simple animated objects, shared by the tween tests.

#include "platform/tween/Clock.h"
#include "platform/tween/TweenSpec.h"

#include <memory>
#include <string>
#include <vector>

namespace tween::testkit {

struct Box {
    double x = 0.0;
    double y = 0.0;
    double frame = 1.0;
    int sets = 0; // how many times any setter ran
};

// A property of a box; the box is reached through a plain pointer, which is safe because a
// tween never calls a setter once its target is gone.
inline tween::Prop prop(const std::shared_ptr<Box>& box, const std::string& name, double value,
                        bool isRelative = false) {
    Box* b = box.get();
    double Box::*field = name == "x" ? &Box::x : name == "y" ? &Box::y : &Box::frame;
    return tween::Prop{name, [b, field] { return b->*field; },
                       [b, field](double v) {
                           b->*field = v;
                           ++b->sets;
                       },
                       value, isRelative};
}

inline tween::TweenOptions linear() {
    return {.ease = &tween::Ease::linear};
}

struct TweenFixture {
    tween::Clock clock;
    tween::Tweens& tweens = clock.tweens();
    std::shared_ptr<Box> box = std::make_shared<Box>();
    std::vector<std::string> events;

    std::function<void()> record(std::string name) {
        return [this, name] { events.push_back(name); };
    }
    void tickSeconds(double seconds) { clock.tick(seconds * 1000.0); }
};

} // namespace tween::testkit
