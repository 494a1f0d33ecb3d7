#pragma once
// The launch images shown while the app starts, in the application folder's root: white, with
// the two characters side by side under a title banner. The portrait files hold the landscape
// picture turned a quarter turn clockwise, since the app shows them turned back.

#include <span>
#include <string_view>

namespace datagen {

struct LaunchImage {
    std::string_view file;
    int width = 0; // pixels, as stored
    int height = 0;
    bool portrait = false;
};

std::span<const LaunchImage> launchImages();

class ArtPainter;
// Draws the landscape picture over `width` x `height` pixels of the painter's current frame.
void drawLaunchPicture(ArtPainter& painter, double width, double height);

} // namespace datagen
