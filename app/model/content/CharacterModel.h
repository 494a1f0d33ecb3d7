#pragma once
// The playable character, Mossa (pink) or Tibbet (blue). The home screen and the done screen's
// side menu select it; its signal's command drops the sticker and special-item selections and
// reports the choice, and themed views follow the signal or read `selectedCharacterId` to pick
// their look. A context singleton for the life of the app.

#include "app/signals/model/CharacterSelectionChanged.h"
#include "platform/inject/Dependencies.h"

#include <string>

namespace app {

class CharacterModel {
public:
    using Dependencies = inject::Deps<CharacterSelectionChanged>;

    explicit CharacterModel(CharacterSelectionChanged& onCharacterSelectionChanged);

    // The current character does nothing. "mossa" or "tibbet" (CharacterId) is stored and
    // dispatched; any other id is logged at critical and changes nothing.
    void selectCharacter(std::string id);
    // "mossa" until another character is selected.
    const std::string& selectedCharacterId() const { return _selectedCharacterId; }

private:
    CharacterSelectionChanged& _onCharacterSelectionChanged;
    std::string _selectedCharacterId;
};

} // namespace app
