/*
 * Supplies the shared test scene and a small atlas page with known colours. A scene owns a window
 * and the Skyframe drawing into it, and each call of frame renders once and reads the result back.
 */
#include "SceneFixture.h"

namespace gpu::testkit {

std::shared_ptr<native::BitmapData> atlasPageBitmap() {
    auto page = native::BitmapData::create(32, 16, true, 0);
    page->fillRect({0, 0, 16, 16}, 0xFFFFFFFF);
    // Painted over the white square, so the red quarter marks its top left corner and makes turns
    // and mirrors visible.
    page->fillRect({0, 0, 8, 8}, 0xFFFF0000);
    page->fillRect({16, 0, 8, 8}, 0xFF00FF00);
    page->fillRect({24, 0, 8, 8}, 0xFFFFFFFF);
    return page;
}

Atlas makeAtlas(const TexturePtr& page) {
    return Atlas(page, {{"corner", {0, 0, 16, 16}},
                        {"green", {16, 0, 8, 8}},
                        {"trimmed", {24, 0, 8, 8}, 4, 4, 16, 16}});
}

Scene::Scene(int width, int height, int stageWidth, int stageHeight) : window(width, height) {
    // The skyframe stays null in this case, so tests check the window before they touch it.
    if (!window.isReady()) {
        return;
    }
    skyframe = std::make_unique<Skyframe>(window.renderer(), IntRect{0, 0, width, height});
    if (stageWidth > 0 && stageHeight > 0) {
        skyframe->stage().setSize(stageWidth, stageHeight);
    }
    skyframe->initialize();
    skyframe->start();
}

std::shared_ptr<native::BitmapData> Scene::frame() {
    skyframe->render();
    return window.readFrame();
}

} // namespace gpu::testkit
