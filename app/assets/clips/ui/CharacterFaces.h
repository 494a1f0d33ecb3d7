#pragma once
// The two characters' faces as the screens' emblems show them (the app's logo, the splash
// logos): Mossa round and pink with small round ears, Tibbet taller and blue with three curls,
// both with big eyes and a wide smile, in the look of the generated artwork.
//
// Each face is a handful of fills of its own, centred on (cx, cy); `size` is the height of the
// head, ears and curls not counted, and `edge` the width of the dark edge in the caller's units.

#include "platform/native/Graphics.h"

namespace app::facepen {

void mossaFace(native::Graphics& g, double cx, double cy, double size, double edge);
void tibbetFace(native::Graphics& g, double cx, double cy, double size, double edge);

} // namespace app::facepen
