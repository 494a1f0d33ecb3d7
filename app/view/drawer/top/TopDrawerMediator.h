#pragma once
// Connects the top drawer to the app. The tools drawer's mediator has the mediator map make it
// when the painting screen is first entered; both live as long as the app. It gives the view
// its assets, builds it for the visible stage's height, turns a category tap into
// `TopDrawerSelectionChanged` and DONE into a request for the done screen, and highlights the
// category of every change of tool, on the painting screen and off it, without reporting it.

#include "app/view/drawer/top/TopDrawer.h"

#include "platform/inject/Dependencies.h"
#include "platform/inject/Mediator.h"
#include "platform/signals/Connection.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace assets {
class SoundAssets;
class TextureAssets;
} // namespace assets
namespace navigation {
class StateNavigator;
}
namespace sketchwell {
class ITool;
}

namespace app {

class CharacterModel;
class ResolutionModel;
class TopDrawerSelectionChanged;
class ToolChangedSignal;

class TopDrawerMediator : public inject::Mediator {
public:
    static constexpr std::string_view DONE_SCREEN = "/bg/done_screen/";

    using Dependencies = inject::Deps<assets::TextureAssets, assets::SoundAssets, ResolutionModel,
                                      TopDrawerSelectionChanged, navigation::StateNavigator,
                                      ToolChangedSignal, CharacterModel>;

    // Everything but the view outlives the mediator.
    TopDrawerMediator(std::shared_ptr<TopDrawer> view, assets::TextureAssets& textures,
                      assets::SoundAssets& sounds, ResolutionModel& resolution,
                      TopDrawerSelectionChanged& topDrawerSelectionChanged,
                      navigation::StateNavigator& navigator, ToolChangedSignal& toolChanged,
                      CharacterModel& characters);

    void initialize() override;
    void destroy() override;

    // The category that shows a tool, for the selected character; none for a tool that no
    // category shows.
    static std::optional<std::string_view> categoryOf(std::string_view toolId,
                                                      std::string_view characterId);

private:
    void toolChanged_handler(const std::string& toolId, sketchwell::ITool* tool);

    std::shared_ptr<TopDrawer> _view;
    assets::TextureAssets& _textures;
    assets::SoundAssets& _sounds;
    ResolutionModel& _resolution;
    TopDrawerSelectionChanged& _topDrawerSelectionChanged;
    navigation::StateNavigator& _navigator;
    ToolChangedSignal& _toolChanged;
    CharacterModel& _characters;
    signals::ConnectionList _connections;
};

} // namespace app
