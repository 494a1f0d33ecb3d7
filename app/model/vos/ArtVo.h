#pragma once
// One registered art item, made by ArtModel when the boot registers it and read by the art
// scroller (which shows the icon whose texture id is `id`) and by the art loading that follows
// a selection. Immutable.

#include <string>
#include <utility>

namespace app {

class ArtVo {
public:
    ArtVo(std::string id, std::string source, bool isDrawing)
        : _id(std::move(id)), _source(std::move(source)), _isDrawing(isDrawing) {}

    // Also the art icon's texture id.
    const std::string& id() const { return _id; }
    // The image's URL.
    const std::string& source() const { return _source; }
    // True for an outline drawing laid over the painting, false for a background picture
    // under it.
    bool isDrawing() const { return _isDrawing; }

private:
    std::string _id;
    std::string _source;
    bool _isDrawing = false;
};

} // namespace app
