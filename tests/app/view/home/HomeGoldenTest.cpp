// The home screen once its intro has played (the captions written, before the bounces), drawn
// with the generated atlases of the home scene and of en-GB.

#include "app/view/home/HomeScreen.h"
#include "platform/gestures/GestureManager.h"
#include "tests/app/view/ScreenGolden.h"

#include <gtest/gtest.h>

namespace app {
namespace {

TEST(HomeGolden, ShowsTheScreenAtRestAfterItsIntro) {
    testkit::ScreenGolden scene;
    SCREEN_GOLDEN_REQUIRE(scene);
    scene.assets->map()
        .map("SCENE_HOME")
        .withFile((testkit::GRAPHICS / "atlas" / "scene_home").string());
    scene.assets->map()
        .map("LOCALE")
        .withFile((testkit::GRAPHICS / "atlas" / "loc" / "en-GB").string())
        .withFile((testkit::DATA / "loc" / "en-GB" / "locale.xml").string())
        .asLocale();
    scene.load({"SCENE_HOME", "LOCALE"});

    gestures::GestureManager gestures(scene.clock);
    auto view = std::make_shared<HomeScreen>(gestures, scene.clock);
    view->gfx = &scene.assets->textures();
    view->snd = &scene.assets->sounds();
    view->txt = &scene.assets->texts();
    view->jug = &scene.skyframe->juggler();
    const native::Point centre = scene.resolution.getActualPosition();
    view->setPosition(centre.x, centre.y);
    view->init(scene.resolution.getAdjustedStageArea());
    scene.skyframe->stage().addChild(view);
    view->intro();
    scene.run(3300);

    EXPECT_TRUE(gpu::testkit::matchesGolden(*scene.frame(), "home_screen"));
    // Every texture the screen asked for is in the atlases (no sounds are loaded here).
    for (const std::string& message : scene.logs.messages()) {
        EXPECT_EQ(message.rfind("Sound group not found", 0), 0u) << message;
    }
}

} // namespace
} // namespace app
