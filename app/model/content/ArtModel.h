#pragma once
// The outline drawings and background pictures the child can choose. The boot registers them
// once; the art scroller lists `ids` and selects through `select`, whose signal's command
// clears the canvas and loads the art. Selecting the art already chosen lays it in again, so
// every selection dispatches. A context singleton for the life of the app.

#include "app/model/content/VoRegistry.h"
#include "app/model/vos/ArtVo.h"
#include "app/signals/model/ArtSelectionChanged.h"
#include "platform/inject/Dependencies.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace app {

class ArtModel {
public:
    using Dependencies = inject::Deps<ArtSelectionChanged>;

    explicit ArtModel(ArtSelectionChanged& onArtSelectionChanged);

    // Register an outline drawing or a background picture. A repeated id is logged at critical
    // and refused (false); the first entry stays.
    bool registerDrawing(std::string id, std::string source);
    bool registerBackground(std::string id, std::string source);

    // Nothing for an empty or unregistered id.
    std::optional<ArtVo> getVo(std::string_view id) const;
    // A copy of the ids in registration order.
    std::vector<std::string> ids() const { return _registry.ids(); }

    // Stores the id and dispatches ArtSelectionChanged with it, every time, without looking it
    // up.
    void select(std::string id);
    // The last selected id; empty before the first selection.
    const std::string& selectedId() const { return _selectedId; }

private:
    bool add(ArtVo vo);

    ArtSelectionChanged& _onArtSelectionChanged;
    VoRegistry<ArtVo> _registry;
    std::string _selectedId;
};

} // namespace app
