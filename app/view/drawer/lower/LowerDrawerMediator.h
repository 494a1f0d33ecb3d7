#pragma once
// Connects the lower drawer to the app. The tools drawer's mediator has the mediator map make it
// when the painting screen is first entered; both live as long as the app. It gives the view
// its assets, builds it for the visible stage's height and has the seven lists' mediators made.
// It reports every x on `LowerDrawerSetX` and every movement on `LowerDrawerTransition` ("OPEN",
// "OPEN_COMPLETE", and "CLOSE_COMPLETE" both as a closing starts and when it ends), and drives
// the drawer: a category shows its list (the eraser closes), a tap on the handle toggles it,
// and a stroke on the canvas, the canvas brought back under a finger or a change to the eraser
// closes it.

#include "app/view/drawer/lower/LowerDrawer.h"

#include "platform/inject/Dependencies.h"
#include "platform/inject/Mediator.h"
#include "platform/signals/Connection.h"

#include <memory>
#include <string>

namespace assets {
class TextureAssets;
}
namespace inject {
class MediatorMap;
}
namespace sketchwell {
class ITool;
}

namespace app {

class CanvasModel;
class DrawerHandleClick;
class LowerDrawerSetX;
class LowerDrawerTransition;
class ResolutionModel;
class ToolChangedSignal;
class TopDrawerSelectionChanged;

class LowerDrawerMediator : public inject::Mediator {
public:
    // The tools model reports its changes of tool on `ToolChangedSignal`; the mediator follows
    // that signal itself.
    using Dependencies = inject::Deps<assets::TextureAssets, inject::MediatorMap, ResolutionModel,
                                      TopDrawerSelectionChanged, ToolChangedSignal, CanvasModel,
                                      LowerDrawerSetX, DrawerHandleClick, LowerDrawerTransition>;

    // Everything but the view outlives the mediator.
    LowerDrawerMediator(std::shared_ptr<LowerDrawer> view, assets::TextureAssets& textures,
                        inject::MediatorMap& mediatorMap, ResolutionModel& resolution,
                        TopDrawerSelectionChanged& topDrawerSelectionChanged,
                        ToolChangedSignal& toolChanged, CanvasModel& canvas,
                        LowerDrawerSetX& lowerDrawerSetX, DrawerHandleClick& drawerHandleClick,
                        LowerDrawerTransition& lowerDrawerTransition);

    void initialize() override;
    void destroy() override;

private:
    void mediateScrollers();
    void forwardMovements();
    void topDrawerSelectionChanged_handler(const std::string& id);
    void toolChanged_handler(const std::string& toolId, sketchwell::ITool* tool);

    std::shared_ptr<LowerDrawer> _view;
    assets::TextureAssets& _textures;
    inject::MediatorMap& _mediatorMap;
    ResolutionModel& _resolution;
    TopDrawerSelectionChanged& _topDrawerSelectionChanged;
    ToolChangedSignal& _toolChanged;
    CanvasModel& _canvas;
    LowerDrawerSetX& _lowerDrawerSetX;
    DrawerHandleClick& _drawerHandleClick;
    LowerDrawerTransition& _lowerDrawerTransition;
    signals::ConnectionList _connections;
};

} // namespace app
