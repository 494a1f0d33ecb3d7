#pragma once
// The tools drawer and its mediator made as the state map makes them on the first entry to the
// painting state (view and mediator through the injector, the drawers' mediators through the
// map), on PaintingRig. `enter` and `leave` run the state transitions and note when each
// completes.

#include "app/view/drawer/ToolsDrawer.h"
#include "app/view/drawer/ToolsDrawerMediator.h"
#include "app/view/drawer/lower/LowerDrawer.h"
#include "app/view/drawer/top/TopDrawer.h"
#include "tests/app/view/drawer/PaintingRig.h"

#include <memory>

namespace app::testkit {

struct ToolsDrawerRig : PaintingRig {
    ToolsDrawerRig() {
        if (!isReady()) {
            return;
        }
        view = std::shared_ptr<ToolsDrawer>(injector.create<ToolsDrawer>());
        stage().addChild(view);
        mediator = injector.create<ToolsDrawerMediator>(view);
        mediator->initialize();
    }
    ~ToolsDrawerRig() {
        if (mediator != nullptr) {
            mediator->destroy();
        }
    }

    void enter() {
        isIn = false;
        mediator->transitionIn([this] { isIn = true; });
    }
    void leave() {
        isOut = false;
        mediator->transitionOut([this] { isOut = true; });
    }
    LowerDrawer& lower() { return *view->lowerDrawer(); }
    TopDrawer& top() { return *view->topDrawer(); }

    std::shared_ptr<ToolsDrawer> view;
    std::unique_ptr<ToolsDrawerMediator> mediator;
    bool isIn = false;
    bool isOut = false;
};

} // namespace app::testkit
