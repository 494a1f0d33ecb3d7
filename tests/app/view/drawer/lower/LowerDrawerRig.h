#pragma once
// An unmediated lower drawer in a holder at the stage's top-right corner, as the tools drawer
// holds it, built for the stage's height, with a journal of its reports: "open",
// "open complete", "close", "close complete".

#include "app/view/drawer/lower/LowerDrawer.h"
#include "app/view/drawer/scrollers/ItemScroller.h"
#include "platform/gpu/Sprite.h"
#include "tests/app/view/drawer/DrawerRig.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace app::testkit {

struct LowerDrawerRig : DrawerRig {
    LowerDrawerRig() {
        if (!isReady()) {
            return;
        }
        holder->setX(STAGE_WIDTH);
        stage().addChild(holder);
        drawer->gfx = &textures();
        drawer->setDrawerX(LowerDrawer::CLOSED_X);
        holder->addChild(drawer);
        drawer->init(resolution.getAdjustedStageArea("right", "top"));
        drawer->onOpen.add({this, 0}, [this] { reports.emplace_back("open"); });
        drawer->onOpenComplete.add({this, 0}, [this] { reports.emplace_back("open complete"); });
        drawer->onClose.add({this, 0}, [this] { reports.emplace_back("close"); });
        drawer->onCloseComplete.add({this, 0}, [this] { reports.emplace_back("close complete"); });
        tickSeconds(0.02);
    }
    std::vector<std::string> take() { return std::exchange(reports, {}); }

    std::shared_ptr<gpu::Sprite> holder = std::make_shared<gpu::Sprite>();
    std::shared_ptr<LowerDrawer> drawer = std::make_shared<LowerDrawer>(gestures, clock);
    std::vector<std::string> reports;
};

} // namespace app::testkit
