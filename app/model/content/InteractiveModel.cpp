/*
 * Fills one registry with both characters' tools and animated stickers, and beside it keeps id
 * lists for the scrollers. Each row goes through add, and its id enters the lists only once the
 * registry has taken it, so a listed id can be looked up. Selection is a single id shared by both
 * kinds, and changes to it are dispatched.
 */
#include "app/model/content/InteractiveModel.h"

#include "app/model/content/IconId.h"
#include "app/model/ids/ToolId.h"
#include "framework/basis/Log.h"

#include <utility>

namespace app {

InteractiveModel::InteractiveModel(InteractiveSelectionChanged& onInteractiveSelectionChanged)
    : _onInteractiveSelectionChanged(onInteractiveSelectionChanged) {
    // Both characters have a muddy puddle: one tool behind two icons.
    registerTool("interactive_icon_mossa0001", _mossaIds, ToolId::WAND);
    registerTool("interactive_icon_mossa0002", _mossaIds, ToolId::MUDDY_PUDDLE);
    registerTool("interactive_icon_mossa0003", _mossaIds, ToolId::BUBBLE_BLOWER);
    registerTool("interactive_icon_tibbet0001", _tibbetIds, ToolId::TRUMPET);
    registerTool("interactive_icon_tibbet0002", _tibbetIds, ToolId::MUDDY_PUDDLE);
    registerTool("interactive_icon_tibbet0003", _tibbetIds, ToolId::SPACE_HOPPER);

    // The animated stickers name the class of the controller that plays them.
    registerAnimated("interactive_animated_icon_mossa0001", _animatedMossaIds, "MossaMuddyPuddle");
    registerAnimated("interactive_animated_icon_mossa0002", _animatedMossaIds, "PotPlant");
    registerAnimated("interactive_animated_icon_mossa0003", _animatedMossaIds, "DuckWalk");
    registerAnimated("interactive_animated_icon_mossa0004", _animatedMossaIds, "Kite");
    registerAnimated("interactive_animated_icon_mossa0005", _animatedMossaIds, "FishBowl");
    // Mossa's rows end here; they must stay ahead of Tibbet's, since the combined animated list
    // follows the order of these calls.
    registerAnimated("interactive_animated_icon_tibbet0001", _animatedTibbetIds,
                     "TibbetMuddyPuddle");
    registerAnimated("interactive_animated_icon_tibbet0002", _animatedTibbetIds, "JackInBox");
    registerAnimated("interactive_animated_icon_tibbet0003", _animatedTibbetIds, "MagicHat");
    registerAnimated("interactive_animated_icon_tibbet0004", _animatedTibbetIds, "Train");
    registerAnimated("interactive_animated_icon_tibbet0005", _animatedTibbetIds, "Copter");
}

void InteractiveModel::registerTool(std::string_view id, std::vector<std::string>& list,
                                    std::string_view toolId) {
    // A refused duplicate stays out of the list too, so no icon appears twice.
    if (add(id, toolId, false)) {
        list.emplace_back(id);
    }
}

void InteractiveModel::registerAnimated(std::string_view id, std::vector<std::string>& list,
                                        std::string_view controllerName) {
    if (add(id, controllerName, true)) {
        list.emplace_back(id);
        // The combined list grows in step with the character's own, reaching ten ids when both
        // tables are in.
        _animatedIds.emplace_back(id);
    }
}

bool InteractiveModel::add(std::string_view id, std::string_view source, bool isAnimated) {
    const std::string text(id);
    // The highlighted icon's id is derived here, so the table names only the plain one:
    // "interactive_icon_tibbet0003" is stored with "interactive_icon_tibbet_selected0003".
    if (!_registry.add(
            InteractiveVo(text, selectedIconId(text), std::string(source), isAnimated))) {
        framework::log().critical("Interactive id (" + text +
                                  ") has already been added. Ignoring request.");
        return false;
    }
    return true;
}

void InteractiveModel::select(std::string id) {
    // After clear the stored id is empty, so choosing the same item again does dispatch. The id is
    // not looked up, and an empty one is dispatched like any other if something was selected.
    if (id == _selectedId) {
        return;
    }
    // Stored first, so a listener that selects the same id again stops at the check above instead
    // of recursing.
    _selectedId = id;
    // The listeners get their own copy: one of them may clear or select while this runs.
    _onInteractiveSelectionChanged.dispatch(id);
}

} // namespace app
