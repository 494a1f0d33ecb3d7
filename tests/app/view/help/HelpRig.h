#pragma once
// The help screen and its mediator as the state map makes them on the first entry, in a
// 1152 x 768 window over the 1920 x 1280 stage (the golden size, which sets the text sizes),
// with the generated atlases of the home and painting scenes, the shared one and one locale of
// the data tree. Touches reach the GPU tree through the gesture manager; the manual clock and
// the GPU layer's animation clock run together, a frame at a time.

#include "app/model/ids/FntId.h"
#include "app/view/drawer/ToolsDrawer.h"
#include "app/view/drawer/lower/LowerDrawer.h"
#include "app/view/drawer/top/TopDrawer.h"
#include "app/view/help/HelpScreenMediator.h"
#include "platform/controls/PageIndicator.h"
#include "platform/controls/ScrollContainer.h"
#include "platform/gestures/GestureManager.h"
#include "platform/gestures/GpuTouchHitTester.h"
#include "tests/app/view/ScreenGolden.h"
#include "tests/platform/text/TextTestSupport.h"

#include <memory>
#include <string>

namespace app::testkit {

struct HelpRig {
    explicit HelpRig(const std::string& locale = "en-GB") {
        if (!ScreenGolden::hasData() || !scene.isReady()) {
            return;
        }
        gestures.addHitTester(
            std::make_unique<gestures::GpuTouchHitTester>(scene.skyframe->sharedStage()), -1);
        scene.assets->map().map("UI").withFile((GRAPHICS / "atlas" / "default").string());
        scene.assets->map()
            .map("SCENE_HOME")
            .withFile((GRAPHICS / "atlas" / "scene_home").string());
        scene.assets->map()
            .map("SCENE_DRAW")
            .withFile((GRAPHICS / "atlas" / "scene_draw").string());
        scene.assets->map()
            .map("LOCALE")
            .withFile((GRAPHICS / "atlas" / "loc" / locale).string())
            .withFile((DATA / "loc" / locale / "snd").string())
            .asSoundRoot()
            .withFile((DATA / "loc" / locale / "locale.xml").string())
            .asLocale();
        scene.load({"UI", "SCENE_HOME", "SCENE_DRAW", "LOCALE"});
        view = std::make_shared<HelpScreen>(gestures, scene.clock, text::testkit::engine(),
                                            *scene.skyframe);
        view->gfx = &scene.assets->textures();
        view->snd = &scene.assets->sounds();
        view->txt = &scene.assets->texts();
        scene.skyframe->stage().addChild(view);
        mediator =
            std::make_unique<HelpScreenMediator>(view, scene.resolution, scene.skyframe->juggler());
        mediator->initialize();
    }

    // The view goes before the gesture manager its buttons are registered with.
    ~HelpRig() {
        mediator.reset();
        if (view != nullptr) {
            view->removeFromParent();
            view.reset();
        }
    }

    bool isReady() const { return mediator != nullptr; }
    void enter() {
        mediator->transitionIn([this] { ++introsReported; });
    }
    void leave() {
        mediator->transitionOut([this] { ++outrosReported; });
    }
    void run(double ms) { scene.run(ms); }
    // Scrolls to a page as a tap on its dot does.
    void showPage(int index) { view->indicator()->setSelectedIndex(index); }
    // A swipe across the pages' middle, by `dx` stage units, in ten moves a frame apart: the
    // gesture manager and the GPU stage's own touches both see it, as in the app.
    void swipe(double dx) {
        const controls::ScrollContainer& pages = *view->pages();
        const gpu::Point centre =
            pages.localToGlobal({pages.viewWidth() / 2, pages.viewHeight() / 2});
        const double x = centre.x;
        const double y = centre.y;
        gpu::Stage& stage = scene.skyframe->stage();
        gestures.pointerDown({x, y});
        stage.pointerDown({x, y});
        for (int i = 1; i <= 10; ++i) {
            run(16);
            gestures.pointerMove({x + dx * i / 10, y});
            stage.pointerMove({x + dx * i / 10, y});
        }
        gestures.pointerUp({x + dx, y});
        stage.pointerUp({x + dx, y});
    }
    int page() const { return view->pages()->horizontalPageIndex(); }
    ToolsDrawer& drawer() const { return *view->drawer(); }
    TopDrawer& top() const { return *view->drawer()->topDrawer(); }
    LowerDrawer& lower() const { return *view->drawer()->lowerDrawer(); }
    // Where the slide leaves the top drawer: 0 in, 500 out.
    double topX() const { return top().x(); }

    ScreenGolden scene;
    gestures::GestureManager gestures{scene.clock};
    std::shared_ptr<HelpScreen> view;
    std::unique_ptr<HelpScreenMediator> mediator;
    int introsReported = 0;
    int outrosReported = 0;
};

#define HELP_RIG_REQUIRE(rig)                                                                      \
    if (!(rig).isReady()) {                                                                        \
        GTEST_SKIP() << "no software renderer or no generated data tree";                          \
    }

} // namespace app::testkit
