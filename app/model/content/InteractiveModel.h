#pragma once
// The characters' special items: three special tools and five animated stickers for each
// character, a fixed table registered when the model is made. The special-item scrollers list
// a character's lists and select through `select`, whose signal's command activates the tool
// or the animated sticker. A character change clears the selection. A context singleton for
// the life of the app.

#include "app/model/content/VoRegistry.h"
#include "app/model/vos/InteractiveVo.h"
#include "app/signals/model/InteractiveSelectionChanged.h"
#include "platform/inject/Dependencies.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace app {

class InteractiveModel {
public:
    using Dependencies = inject::Deps<InteractiveSelectionChanged>;

    // Registers the fixed table.
    explicit InteractiveModel(InteractiveSelectionChanged& onInteractiveSelectionChanged);

    // The current id again does nothing; any other is stored and dispatched.
    void select(std::string id);
    // Forgets the selection without a signal.
    void clear() { _selectedId.clear(); }
    // The selected id; empty when nothing is selected.
    const std::string& selectedId() const { return _selectedId; }

    // Nothing for an empty or unregistered id.
    std::optional<InteractiveVo> getVo(std::string_view id) const { return _registry.find(id); }
    bool has(std::string_view id) const { return _registry.has(id); }
    // A copy of all ids in registration order.
    std::vector<std::string> ids() const { return _registry.ids(); }

    // The lists themselves, in registration order. No item is common to both characters, so
    // the two common lists stay empty.
    const std::vector<std::string>& commonIds() const { return _commonIds; }
    const std::vector<std::string>& mossaIds() const { return _mossaIds; }
    const std::vector<std::string>& tibbetIds() const { return _tibbetIds; }
    // Every animated sticker, Mossa's first.
    const std::vector<std::string>& animatedIds() const { return _animatedIds; }
    const std::vector<std::string>& animatedCommonIds() const { return _animatedCommonIds; }
    const std::vector<std::string>& animatedMossaIds() const { return _animatedMossaIds; }
    const std::vector<std::string>& animatedTibbetIds() const { return _animatedTibbetIds; }

private:
    void registerTool(std::string_view id, std::vector<std::string>& list, std::string_view toolId);
    void registerAnimated(std::string_view id, std::vector<std::string>& list,
                          std::string_view controllerName);
    bool add(std::string_view id, std::string_view source, bool isAnimated);

    InteractiveSelectionChanged& _onInteractiveSelectionChanged;
    VoRegistry<InteractiveVo> _registry;
    std::vector<std::string> _commonIds;
    std::vector<std::string> _mossaIds;
    std::vector<std::string> _tibbetIds;
    std::vector<std::string> _animatedIds;
    std::vector<std::string> _animatedCommonIds;
    std::vector<std::string> _animatedMossaIds;
    std::vector<std::string> _animatedTibbetIds;
    std::string _selectedId;
};

} // namespace app
