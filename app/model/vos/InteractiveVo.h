#pragma once
// One of the characters' special items, from the fixed table of InteractiveModel: either a
// special tool or an animated sticker. The scrollers show its icons; the selection command
// activates the tool named by `source` or has the animated sticker's controller made from it.
// Immutable.

#include <string>
#include <utility>

namespace app {

class InteractiveVo {
public:
    InteractiveVo(std::string id, std::string selectedId, std::string source, bool isAnimated)
        : _id(std::move(id)), _selectedId(std::move(selectedId)), _source(std::move(source)),
          _isAnimated(isAnimated) {}

    // The icon's texture id.
    const std::string& id() const { return _id; }
    // The highlighted icon's texture id.
    const std::string& selectedId() const { return _selectedId; }
    // A tool id (ToolId) for a special tool; the class name of the animated sticker's
    // controller ("DuckWalk") for an animated sticker.
    const std::string& source() const { return _source; }
    bool isAnimated() const { return _isAnimated; }

private:
    std::string _id;
    std::string _selectedId;
    std::string _source;
    bool _isAnimated = false;
};

} // namespace app
