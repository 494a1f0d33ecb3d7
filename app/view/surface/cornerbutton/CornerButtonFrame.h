#pragma once
// One look of a corner button: the round background with an icon over it, both clips stopped
// at the same frame (1 pink, 2 blue), drawn about the frame's origin.

#include "app/assets/clips/ui/BgFC.h"
#include "platform/native/Sprite.h"

#include <memory>

namespace app::cornerframe {

template <typename Icon> std::shared_ptr<native::Sprite> make(int frame) {
    auto sprite = std::make_shared<native::Sprite>();
    auto background = std::make_shared<BgFC>();
    background->gotoAndStop(frame);
    auto icon = std::make_shared<Icon>();
    icon->gotoAndStop(frame);
    sprite->addChild(background);
    sprite->addChild(icon);
    return sprite;
}

} // namespace app::cornerframe
