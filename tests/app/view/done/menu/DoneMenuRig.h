#pragma once
// The side menu and its mediator on a 1920 x 1280 GPU stage, made and initialised as the state
// map does on the first entry of the done state: solid textures under the names the menu asks
// for, sounds that note when they start, the locale's two labels, the character and canvas
// models, a navigator that knows the done and the painting screens with its history, and the
// save request answered by a save that succeeds or fails as the test says. The manual clock
// steps a millisecond at a time and the animation clock follows it. Taps reach the GPU tree
// through the app's gesture manager and the stage's touches.

#include "app/model/ResolutionModel.h"
#include "app/model/canvas/CanvasModel.h"
#include "app/model/content/CharacterModel.h"
#include "app/model/ids/GfxId.h"
#include "app/model/ids/SndId.h"
#include "app/signals/drawer/lower/LowerDrawerTransition.h"
#include "app/signals/model/CharacterSelectionChanged.h"
#include "app/signals/service/ReqSaveCurrentImage.h"
#include "app/signals/service/SaveCurrentImageResult.h"
#include "app/view/done/menu/DoneSideMenuMediator.h"
#include "framework/assets/AssetScale.h"
#include "framework/assets/TextAssets.h"
#include "framework/assets/TextureAssets.h"
#include "platform/gestures/GestureManager.h"
#include "platform/gestures/GpuTouchHitTester.h"
#include "platform/gpu/Juggler.h"
#include "platform/gpu/Skyframe.h"
#include "platform/gpu/Stage.h"
#include "platform/native/BitmapData.h"
#include "platform/navigation/StateHistory.h"
#include "platform/navigation/StateNavigator.h"
#include "platform/tween/Clock.h"
#include "tests/app/view/MediatorBinding.h"
#include "tests/app/view/ScreenSounds.h"
#include "tests/framework/LogCapture.h"
#include "tests/platform/gpu/HeadlessWindow.h"
#include "tests/platform/text/TextTestSupport.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace app::testkit {

inline const std::string DONE = "/bg/done_screen/";
inline const std::string MAIN = "/bg/main_screen/";

struct DoneMenuRig {
    DoneMenuRig() {
        if (!window.isReady()) {
            return;
        }
        skyframe = std::make_unique<gpu::Skyframe>(window.renderer(), gpu::IntRect{0, 0, 64, 64});
        textures = std::make_unique<assets::TextureAssets>(skyframe->device(), scale);
        addTextures();
        texts.addLocale(
            "LOCALE", assets::LocaleFile::parse("<locale><txt id=\"done_menu_back\">Back</txt>"
                                                "<txt id=\"done_menu_save\">Save</txt></locale>"));
        sounds.add(SndId::FX, {SndId::BUTTON_MOSSA_SNORT, SndId::BUTTON_TIBBET_SNORT});
        sounds.add(SndId::VOICE, {SndId::id("R", 67), SndId::id("R", 68)});
        resolution.init({0, 0, 1920, 1280}, 1920, 1280, ResolutionModel::SCALE_SHOW_ALL);
        gestures.addHitTester(std::make_unique<gestures::GpuTouchHitTester>(stage), -1);
        requestSave.add(signals::ListenerKey(this, 0), [this] {
            ++numSaves;
            saveResult.dispatch(isSaveOk);
        });
        requestClear.add(signals::ListenerKey(this, 0), [this] { ++numClears; });
        navigator.onTransitionFinished.add(signals::ListenerKey(this, 0),
                                           [this] { ++numTransitionsFinished; });
        view = std::make_shared<DoneSideMenu>(gestures, *skyframe, text::testkit::engine(), clock);
        view->gfx = textures.get();
        view->snd = &sounds.sounds;
        view->txt = &texts;
        stage->addChild(view);
        mediator.emplace(view, resolution, characters, juggler, navigator, history, requestSave,
                         saveResult, canvasModel);
        mediator->initialize();
        bindings.push_back(
            std::make_unique<MediatorBinding<DoneSideMenuMediator>>(DONE, &*mediator));
        bindings.push_back(std::make_unique<EmptyBinding>(MAIN));
        navigator.setBindings(&bindings);
        navigator.start(MAIN);
        numTransitionsFinished = 0;
    }
    ~DoneMenuRig() { navigator.setBindings(nullptr); }

    bool isReady() const { return view != nullptr; }

    void addTextures() {
        std::vector<gpu::AtlasRegion> regions;
        auto add = [&](std::string_view name, int w, int h) {
            regions.push_back({std::string(name), {0, 0, w, h}});
        };
        for (auto id : {GfxId::DONE_MENU_BTN_BACK0001, GfxId::DONE_MENU_BTN_BACK0002,
                        GfxId::DONE_MENU_BTN_SAVE0001, GfxId::DONE_MENU_BTN_SAVE0002}) {
            add(id, 240, 160);
        }
        add(GfxId::DONE_MENU_BTN_BG, 250, 170);
        add(GfxId::DONE_MENU_CHAR_BG, 280, 420);
        add(GfxId::SETTINGS_BTN_MOSSA_BG, 200, 120);
        add(GfxId::SETTINGS_BTN_TIBBET_BG, 200, 120);
        add(GfxId::DRAWER_LOWER_CURVE_FILL_01, 60, 400);
        add(GfxId::DRAWER_LOWER_CURVE_LINE_01, 60, 400);
        for (auto base : {GfxId::SETTINGS_BTN_MOSSA_ANI, GfxId::SETTINGS_BTN_TIBBET_ANI}) {
            for (int i = 1; i <= CLIP_FRAMES; ++i) {
                const std::string number = std::to_string(i);
                add(std::string(base) + std::string(4 - number.size(), '0') + number, 150, 150);
            }
        }
        auto page = native::BitmapData::create(280, 420, true, 0xFF808080);
        std::vector<std::string> skipped;
        ASSERT_EQ(textures->addPage("SCENE_DONE", "done_page", *page, regions, skipped), "");
    }

    void run(double ms) {
        for (double t = 0; t < ms - 1e-9; t += 1) {
            clock.tick(1);
            juggler.advanceTime(0.001);
        }
    }
    void enter() { navigator.request(DONE); }
    // A tap at the middle of a button, through the stage's touches and the gestures alike.
    void tap(const gpu::DisplayObject& button) {
        const gpu::Rectangle bounds = button.getBounds(stage.get());
        const gpu::Point at{bounds.x + bounds.width / 2, bounds.y + bounds.height / 2};
        stage->pointerDown(at);
        gestures.pointerDown({at.x, at.y});
        stage->pointerUp(at);
        gestures.pointerUp({at.x, at.y});
    }
    std::string current() const { return navigator.currentState().path(); }

    static constexpr int CLIP_FRAMES = 20;

    framework::testkit::LogCapture logs;
    tween::Clock clock;
    gpu::testkit::HeadlessWindow window{64, 64};
    std::unique_ptr<gpu::Skyframe> skyframe;
    assets::AssetScale scale;
    std::unique_ptr<assets::TextureAssets> textures;
    ScreenSounds sounds{clock};
    assets::TextAssets texts;
    gpu::Juggler juggler;
    std::shared_ptr<gpu::Stage> stage = std::make_shared<gpu::Stage>(1920, 1280);
    gestures::GestureManager gestures{clock};
    ResolutionModel resolution;
    CharacterSelectionChanged characterSelectionChanged;
    CharacterModel characters{characterSelectionChanged};
    navigation::StateBindingList bindings;
    navigation::StateNavigator navigator;
    navigation::StateHistory history{navigator};
    LowerDrawerTransition lowerDrawerTransition;
    CanvasSnapshotUpdated snapshotUpdated;
    CanvasVisibilityChanged visibilityChanged;
    RequestClearCanvasSignal requestClear;
    CanvasModel canvasModel{resolution,      navigator,         lowerDrawerTransition,
                            snapshotUpdated, visibilityChanged, requestClear};
    ReqSaveCurrentImage requestSave;
    SaveCurrentImageResult saveResult;
    bool isSaveOk = true;
    int numSaves = 0;
    int numClears = 0;
    int numTransitionsFinished = 0;
    std::shared_ptr<DoneSideMenu> view;
    std::optional<DoneSideMenuMediator> mediator;
};

#define DONE_MENU_RIG_REQUIRE_RENDERER(rig)                                                        \
    if (!(rig).isReady()) {                                                                        \
        GTEST_SKIP() << "no software renderer: " << (rig).window.error();                          \
    }

} // namespace app::testkit
