#pragma once
// The app's own small mark that every saved picture carries in its top-left corner: Mossa's
// and Tibbet's faces side by side over a splash of paint. The canvas model draws it at any
// scale with its origin at (80, 80) of the picture, so the origin is the drawing's top-left
// corner and everything lies right of and below it, within SIZE.

#include "platform/clips/MovieClip.h"

namespace app {

class LogoFC : public clips::MovieClip {
public:
    LogoFC();

    static constexpr double WIDTH = 260;
    static constexpr double HEIGHT = 110;
};

} // namespace app
