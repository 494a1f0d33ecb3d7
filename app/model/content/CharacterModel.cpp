#include "app/model/content/CharacterModel.h"

#include "app/model/ids/CharacterId.h"
#include "framework/basis/Log.h"

namespace app {

CharacterModel::CharacterModel(CharacterSelectionChanged& onCharacterSelectionChanged)
    : _onCharacterSelectionChanged(onCharacterSelectionChanged),
      _selectedCharacterId(CharacterId::MOSSA) {}

void CharacterModel::selectCharacter(std::string id) {
    if (id == _selectedCharacterId) {
        return;
    }
    if (id != CharacterId::MOSSA && id != CharacterId::TIBBET) {
        framework::log().critical("Character (" + id + ") is unknown");
        return;
    }
    _selectedCharacterId = id;
    // The listeners get their own copy: one of them may select again while this runs.
    _onCharacterSelectionChanged.dispatch(id);
}

} // namespace app
