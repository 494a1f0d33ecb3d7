/*
 * Brings the whole app up in a closed environment, drives it to the painting screen by a real tap,
 * and then measures what a frame left behind: the share of the window drawn and a hash of its
 * pixels. The walk comes first, since it starts from a freshly launched app.
 */
#include "bench/frames/AppScene.h"

#include "app/view/home/HomeScreen.h"
#include "bench/painting/StrokeScript.h"
#include "platform/gpu/Skyframe.h"
#include "platform/navigation/StateMap.h"

#include <map>
#include <optional>
#include <stdexcept>
#include <vector>

namespace bench {

namespace {

constexpr const char* HOME = "/bg/home_screen/";
constexpr const char* MAIN = "/bg/main_screen/";
// The painting screen's first visit shows the drawers to the child for 5.3 s (ToolsDrawer.h).
constexpr double FIRST_VISIT_MS = 6000;

} // namespace

AppScene::AppScene(std::filesystem::path applicationFolder) : _home("mt-frames-bench") {
    std::map<std::string, std::string> env = userFolders(_home.path());
    env["LANGUAGE"] = "en_GB.UTF-8";
    env["LANG"] = "en_GB.UTF-8";
    // Unlike a lookup that falls back on the process's environment, this one answers nothing for
    // other names, so the machine's own settings don't reach the app through it.
    runtime::EnvLookup lookup = [env](const std::string& name) -> std::optional<std::string> {
        const auto found = env.find(name);
        return found == env.end() ? std::nullopt : std::optional<std::string>(found->second);
    };
    if (!launch<app::App>({.title = "frames bench",
                           .applicationFolder = std::move(applicationFolder),
                           .environment = std::move(lookup)},
                          app::App::classes())) {
        throw std::runtime_error("no window: " + error());
    }
}

AppScene::~AppScene() {
    stop();
}

navigation::StateMap& AppScene::stateMap() {
    return get<navigation::StateMap>();
}

// Each way out sets `reached`, so a caller can name the state where the walk stopped.
bool AppScene::walkToPainting(std::string& reached) {
    if (!runUntilState(HOME, 30000)) {
        reached = state();
        return false;
    }
    run(1500);
    const auto home = stateMap().viewOrNull<app::HomeScreen>();
    if (home == nullptr) {
        reached = state();
        return false;
    }
    const auto& button = *home->mossaBtn();
    // The bounds are in the button's own coordinates, so their middle goes through the stage to
    // the window: x 10 and width 100 give a local 60.
    const auto bounds = button.getBounds(&button);
    const auto middle =
        button.localToGlobal({bounds.x + bounds.width / 2, bounds.y + bounds.height / 2});
    const native::Point centre = toWindow({middle.x, middle.y});
    press(centre);
    run(50);
    release(centre);
    const bool isPainting = runUntilState(MAIN, 15000);
    reached = state();
    if (!isPainting) {
        return false;
    }
    run(FIRST_VISIT_MS);
    return true;
}

double AppScene::drawnShare() {
    const gpu::Skyframe* skyframe = app().skyframeOrNull();
    if (skyframe == nullptr) {
        return 0;
    }
    double pixels = 0;
    // Areas are summed per rectangle, so an overlap would count twice. On 1152 x 768, one
    // rectangle of 576 x 384 gives 0.25.
    for (const native::IntRect& r : skyframe->drawnArea()) {
        pixels += double(r.width) * r.height;
    }
    return pixels / (double(WIDTH) * HEIGHT);
}

uint64_t AppScene::pictureHash() const {
    std::vector<uint32_t> pixels(std::size_t(WIDTH) * HEIGHT);
    // A fixed pixel format keeps the hash independent of the renderer's own; the pitch is in
    // bytes, four a pixel.
    SDL_RenderReadPixels(renderer(), nullptr, SDL_PIXELFORMAT_ARGB8888, pixels.data(), WIDTH * 4);
    return hashPixels(pixels.data(), WIDTH, HEIGHT);
}

} // namespace bench
