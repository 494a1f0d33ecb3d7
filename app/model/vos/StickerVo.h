#pragma once
// One registered image sticker, made by StickerModel from the image file's URL and read by the
// sticker scroller (icon and highlighted icon, both texture ids) and by the stamp tool's
// command, which loads `source`. Immutable.

#include <string>
#include <utility>

namespace app {

class StickerVo {
public:
    StickerVo(std::string id, std::string selectedId, std::string source)
        : _id(std::move(id)), _selectedId(std::move(selectedId)), _source(std::move(source)) {}

    // The icon's texture id.
    const std::string& id() const { return _id; }
    // The highlighted icon's texture id.
    const std::string& selectedId() const { return _selectedId; }
    // The image file's URL, exactly as registered.
    const std::string& source() const { return _source; }

private:
    std::string _id;
    std::string _selectedId;
    std::string _source;
};

} // namespace app
