#pragma once
// The side menu and its mediator on a 1920 x 1280 GPU stage, made and initialised as the state
// map does on the first entry of the done state: solid textures under the names the menu asks
// for, sounds that note when they start, the locale's two labels, the character and canvas
// models, a navigator that knows the done and the painting screens with its history, and the
// save request answered by a save that succeeds or fails as the test says. The manual clock
// steps a millisecond at a time and the animation clock follows it. Taps reach the GPU tree
// through the app's gesture manager and the stage's touches.

#include "app/model/canvas/CanvasModel.h"
#include "app/model/ids/GfxId.h"
#include "app/model/ids/SndId.h"
#include "app/signals/drawer/lower/LowerDrawerTransition.h"
#include "app/signals/service/ReqSaveCurrentImage.h"
#include "app/signals/service/SaveCurrentImageResult.h"
#include "app/view/done/menu/DoneSideMenuMediator.h"
#include "platform/gestures/GpuTouchHitTester.h"
#include "platform/navigation/StateHistory.h"
#include "tests/app/view/MediatorBinding.h"
#include "tests/app/view/ScreenRig.h"
#include "tests/app/view/SolidAtlas.h"
#include "tests/platform/text/TextTestSupport.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

namespace app::testkit {

inline const std::string DONE = "/bg/done_screen/";
inline const std::string MAIN = "/bg/main_screen/";

struct DoneMenuRig : ScreenRig {
    DoneMenuRig() : ScreenRig(1920, 1280) {
        if (!window.isReady()) {
            return;
        }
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
        SolidAtlas atlas;
        for (auto id : {GfxId::DONE_MENU_BTN_BACK0001, GfxId::DONE_MENU_BTN_BACK0002,
                        GfxId::DONE_MENU_BTN_SAVE0001, GfxId::DONE_MENU_BTN_SAVE0002}) {
            atlas.add(id, 240, 160);
        }
        atlas.add(GfxId::DONE_MENU_BTN_BG, 250, 170);
        atlas.add(GfxId::DONE_MENU_CHAR_BG, 280, 420);
        atlas.add(GfxId::SETTINGS_BTN_MOSSA_BG, 200, 120);
        atlas.add(GfxId::SETTINGS_BTN_TIBBET_BG, 200, 120);
        atlas.add(GfxId::DRAWER_LOWER_CURVE_FILL_01, 60, 400);
        atlas.add(GfxId::DRAWER_LOWER_CURVE_LINE_01, 60, 400);
        for (auto base : {GfxId::SETTINGS_BTN_MOSSA_ANI, GfxId::SETTINGS_BTN_TIBBET_ANI}) {
            atlas.addFrames(base, CLIP_FRAMES, 150, 150);
        }
        atlas.addTo(*textures, "SCENE_DONE", "done_page", 280, 420);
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

    static constexpr int CLIP_FRAMES = 20;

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
