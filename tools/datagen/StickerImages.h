#pragma once
// The image stickers: twelve common ones, fifteen of Mossa's (pink) and twelve of Tibbet's
// (blue). Each is a transparent picture of one object, drawn in a STICKER_SIZE box of stage
// units. Its file name ("stickers_mossa0003.png") is what the sticker registry turns into the
// icon id ("stickers_icon_mossa0003"), so the names follow the icon atlas's numbering.

#include "tools/datagen/ArtPainter.h"

#include <span>
#include <string>
#include <string_view>

namespace datagen {

struct StickerDesign {
    std::string_view group; // "common", "mossa" or "tibbet"
    void (*draw)(ArtPainter&);
};

// In group order, each group numbered from 1.
std::span<const StickerDesign> stickerDesigns();
// The file under the graphics folder: "img/stickers/stickers_<group><4 digits>.png".
std::string stickerFile(std::string_view group, int number);
// The sticker whose icon, or highlighted icon, is `iconId`, read back from the sticker
// registry's naming: the file stickers_mossa0003.png has the icons "stickers_icon_mossa0003"
// and "stickers_icon_mossa_selected0003". Null for any other id.
const StickerDesign* stickerForIcon(std::string_view iconId);

} // namespace datagen
