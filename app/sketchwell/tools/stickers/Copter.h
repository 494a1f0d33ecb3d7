#pragma once
// Tibbet's toy helicopter: the one animated sticker without a sound.

#include "app/sketchwell/tools/stickers/SingleTypeAnimatedSticker.h"

#include <string_view>

namespace app {

class Copter : public SingleTypeAnimatedSticker {
public:
    // The name by which the content registry knows the controller.
    static constexpr std::string_view NAME = "Copter";

    explicit Copter(framework::NativePacer& jug);
};

} // namespace app
