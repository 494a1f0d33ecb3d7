/*
 * Carries signals both ways between the view and the app. Going out, taps become a selection or a
 * screen request; coming in, a tool id is mapped to a category by `categoryOf` and highlighted by
 * `select`. As `select` dispatches nothing, a change of tool is not sent back out as a tap.
 * `initialize` sets up both ways and `destroy` cuts them.
 */
#include "app/view/drawer/top/TopDrawerMediator.h"

#include "app/model/ResolutionModel.h"
#include "app/model/content/CharacterModel.h"
#include "app/model/ids/CharacterId.h"
#include "app/model/ids/ToolId.h"
#include "app/model/ids/TopDrawerItemId.h"
#include "app/signals/drawer/top/TopDrawerSelectionChanged.h"
#include "app/signals/model/ToolChangedSignal.h"
#include "platform/navigation/StateNavigator.h"

namespace app {

TopDrawerMediator::TopDrawerMediator(std::shared_ptr<TopDrawer> view,
                                     assets::TextureAssets& textures, assets::SoundAssets& sounds,
                                     ResolutionModel& resolution,
                                     TopDrawerSelectionChanged& topDrawerSelectionChanged,
                                     navigation::StateNavigator& navigator,
                                     ToolChangedSignal& toolChanged, CharacterModel& characters)
    : _view(std::move(view)), _textures(textures), _sounds(sounds), _resolution(resolution),
      _topDrawerSelectionChanged(topDrawerSelectionChanged), _navigator(navigator),
      _toolChanged(toolChanged), _characters(characters) {}

void TopDrawerMediator::initialize() {
    // Both must be set before `init`, which builds nothing without textures and reads the sounds
    // just once.
    _view->gfx = &_textures;
    _view->snd = &_sounds;
    _view->init(_resolution.getAdjustedStageArea("right", "top"));
    _connections += _view->onItemTrigger.connect(
        {this, 0}, [this](const std::string& id) { _topDrawerSelectionChanged.dispatch(id); });
    _connections +=
        _view->onDoneTrigger.connect({this, 1}, [this] { _navigator.request(DONE_SCREEN); });
    // Connected after `init`, because `select` finds no category until the toggles are built.
    _connections += _toolChanged.connect(this, &TopDrawerMediator::toolChanged_handler);
}

// The view stays built; a later `initialize` connects again, and its `init` returns at once.
void TopDrawerMediator::destroy() {
    _connections.clear();
}

void TopDrawerMediator::toolChanged_handler(const std::string& toolId, sketchwell::ITool*) {
    // Without a category the old highlight stays.
    if (const auto category = categoryOf(toolId, _characters.selectedCharacterId())) {
        _view->select(*category);
    }
}

std::optional<std::string_view> TopDrawerMediator::categoryOf(std::string_view toolId,
                                                              std::string_view characterId) {
    // Any id but Mossa's counts as Tibbet.
    const bool isMossa = characterId == CharacterId::MOSSA;
    if (toolId == ToolId::BRUSH || toolId == ToolId::MULTI_COLOUR_BRUSH) {
        return TopDrawerItemId::BRUSH;
    }
    if (toolId == ToolId::BUCKET) {
        return TopDrawerItemId::BUCKET;
    }
    if (toolId == ToolId::IMAGE_STAMP || toolId == ToolId::ANIMATED_STICKER) {
        return isMossa ? TopDrawerItemId::STICKERS_MOSSA : TopDrawerItemId::STICKERS_TIBBET;
    }
    if (toolId == ToolId::ERASER) {
        return TopDrawerItemId::ERASER;
    }
    if (toolId == ToolId::MUDDY_PUDDLE) {
        return isMossa ? TopDrawerItemId::INTERACTIVE_MOSSA : TopDrawerItemId::INTERACTIVE_TIBBET;
    }
    // These tools, and the pair below, each belong to one character's category, so the selected
    // character isn't asked.
    if (toolId == ToolId::BUBBLE_BLOWER || toolId == ToolId::WAND) {
        return TopDrawerItemId::INTERACTIVE_MOSSA;
    }
    if (toolId == ToolId::SPACE_HOPPER || toolId == ToolId::TRUMPET) {
        return TopDrawerItemId::INTERACTIVE_TIBBET;
    }
    // No tool maps to the art category, so a change of tool never highlights it.
    return std::nullopt;
}

} // namespace app
