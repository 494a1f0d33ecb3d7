#pragma once
// Every code-drawn clip of the app by its class name, for whoever needs them all at once: the
// contact sheet that shows them for review, and the tests that check each one draws. The app
// itself makes its clips by class.
//
// Each family of clips lists its own members, in its folder's catalogue file.

#include "platform/clips/MovieClip.h"

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

namespace app {

struct ClipEntry {
    std::string_view name;
    std::function<std::shared_ptr<clips::MovieClip>()> make;
};

template <class Clip> ClipEntry clipEntry(std::string_view name) {
    return {name, [] { return std::make_shared<Clip>(); }};
}

// The families, each in its own folder: the screens' and buttons' clips, the characters'
// animations, the painting tools' items, and each character's animated stickers.
std::vector<ClipEntry> uiClips();
std::vector<ClipEntry> characterClips();
std::vector<ClipEntry> toolClips();
std::vector<ClipEntry> mossaStickerClips();
std::vector<ClipEntry> tibbetStickerClips();

// All of them, the paint splash first, then the families in the order above.
std::vector<ClipEntry> clipCatalogue();

} // namespace app
