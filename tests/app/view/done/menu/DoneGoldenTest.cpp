// The done state as it shows a saved picture at 1152 x 768: the gallery room panned up to the
// framed picture with the "Picture saved" plate over it, and the side menu slid in, in each
// character's colours. Drawn with the generated atlases and the en-GB locale of the build's
// data tree; the picture is one of the generated backgrounds.

#include "app/view/done/DoneScreen.h"
#include "app/view/done/menu/DoneSideMenu.h"
#include "platform/gestures/GestureManager.h"
#include "platform/image/ImageCodec.h"
#include "platform/native/Bitmap.h"
#include "tests/app/model/canvas/CanvasRig.h"
#include "tests/app/view/ScreenGolden.h"
#include "tests/platform/text/TextTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace app {
namespace {

// The background picture drawn over the canvas area at the room's scale, as the canvas model
// composes it.
std::shared_ptr<native::BitmapData> pictureOf(const native::Rectangle& canvasArea, double scale) {
    image::DecodeResult decoded = image::decodeImageFile(
        (testkit::GRAPHICS / "img" / "art" / "backgrounds" / "beach.jpg").string());
    if (!decoded.isOk()) {
        ADD_FAILURE() << decoded.error().message();
        return nullptr;
    }
    const auto& source = decoded.value();
    auto picture = native::BitmapData::create(int(canvasArea.width * scale),
                                              int(canvasArea.height * scale), false, 0xFFFFFFFF);
    const native::Matrix fit = native::Matrix::scaling(
        picture->width() / double(source->width()), picture->height() / double(source->height()));
    picture->draw(native::Bitmap(source), &fit);
    return picture;
}

TEST(DoneGolden, ShowsTheSavedPictureInTheRoomWithTheSideMenuInEachColour) {
    for (const bool isBlue : {false, true}) {
        SCOPED_TRACE(isBlue ? "blue" : "pink");
        testkit::ScreenGolden scene;
        SCREEN_GOLDEN_REQUIRE(scene);
        for (const char* group : {"DEFAULT", "SCENE_DRAW", "SCENE_END"}) {
            std::string file = group;
            std::transform(file.begin(), file.end(), file.begin(), ::tolower);
            scene.assets->map().map(group).withFile((testkit::GRAPHICS / "atlas" / file).string());
        }
        scene.assets->map()
            .map("LOCALE")
            .withFile((testkit::GRAPHICS / "atlas" / "loc" / "en-GB").string())
            .withFile((testkit::DATA / "loc" / "en-GB" / "locale.xml").string())
            .asLocale();
        scene.load({"DEFAULT", "SCENE_DRAW", "SCENE_END", "LOCALE"});
        const testkit::CanvasRig canvas(1920, 1280);
        text::TextEngine engine = text::testkit::engine();

        auto room = std::make_shared<DoneScreen>(*scene.skyframe, engine, scene.clock);
        room->gfx = &scene.assets->textures();
        room->snd = &scene.assets->sounds();
        room->txt = &scene.assets->texts();
        room->jug = &scene.skyframe->juggler();
        const native::Point bottom = scene.resolution.getActualPosition("center", "bottom");
        room->setPosition(bottom.x, bottom.y);
        room->init(scene.resolution.getAdjustedStageArea("center", "bottom", 2),
                   canvas.model.area(), 0.75);
        scene.skyframe->stage().addChild(room);

        gestures::GestureManager gestures(scene.clock);
        auto menu = std::make_shared<DoneSideMenu>(gestures, *scene.skyframe,
                                                   text::testkit::engine(), scene.clock);
        menu->gfx = &scene.assets->textures();
        menu->snd = &scene.assets->sounds();
        menu->txt = &scene.assets->texts();
        menu->jug = &scene.skyframe->juggler();
        const native::Point corner = scene.resolution.getActualPosition("right", "top");
        menu->setPosition(corner.x, corner.y);
        menu->init(scene.resolution.getAdjustedStageArea("right", "top"));
        scene.skyframe->stage().addChild(menu);

        room->setPicture(pictureOf(canvas.model.area(), 0.75));
        if (isBlue) {
            menu->goBlue(0);
        } else {
            menu->goPink(0);
        }
        menu->intro();
        room->intro();
        scene.run(4000); // the pan is over
        room->showSavedMessage();
        scene.run(1000); // the plate has grown and the picture dimmed

        EXPECT_TRUE(gpu::testkit::matchesGolden(*scene.frame(),
                                                isBlue ? "done_screen_blue" : "done_screen_pink"));
        // Every texture and text the views asked for is in the tree (no sounds are loaded).
        for (const std::string& message : scene.logs.messages()) {
            EXPECT_EQ(message.rfind("Sound group not found", 0), 0u) << message;
        }
    }
}

} // namespace
} // namespace app
