#pragma once
// The home screen and its mediator on a 1920 x 1440 GPU stage, made and initialised as the
// state map does at boot: solid textures under the names the screen asks for, sounds that note
// when they start, a locale's two bounce times, the character model, and a navigator that
// knows home, the painting and help screens and the settings modal over them. The manual clock
// steps a millisecond at a time and the animation clock follows it, as the GPU layer's frames
// do. Taps reach the GPU tree through the app's gesture manager.

#include "app/model/ids/GfxId.h"
#include "app/model/ids/SndId.h"
#include "app/view/home/HomeScreenMediator.h"
#include "platform/gestures/GpuTouchHitTester.h"
#include "tests/app/view/MediatorBinding.h"
#include "tests/app/view/ScreenRig.h"
#include "tests/app/view/SolidAtlas.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

namespace app::testkit {

inline const std::string HOME = "/bg/home_screen/";
inline const std::string MAIN = "/bg/main_screen/";
inline const std::string HELP = "/bg/help_screen/";
inline const std::string SETTINGS = "/modal/bg/settings/";

// A locale entry's text, or none for an entry the file does not hold.
using Entry = std::optional<std::string>;

struct HomeRig : ScreenRig {
    explicit HomeRig(Entry lead = "3", Entry second = "4") : ScreenRig(1920, 1440) {
        if (!window.isReady()) {
            return;
        }
        addTextures();
        setTriggers(lead, second);
        sounds.add(SndId::FX, {SndId::BUTTON_SPLAT_MOSSA, SndId::BUTTON_SPLAT_TIBBET,
                               SndId::BUTTON_MOSSA_SNORT, SndId::BUTTON_TIBBET_SNORT});
        sounds.add(SndId::VOICE, {SndId::I(60)});
        resolution.init({0, 0, 1920, 1440}, 1920, 1280, ResolutionModel::SCALE_SHOW_ALL);
        gestures.addHitTester(std::make_unique<gestures::GpuTouchHitTester>(stage), -1);
        view = std::make_shared<HomeScreen>(gestures, clock);
        view->gfx = textures.get();
        view->snd = &sounds.sounds;
        view->txt = &texts;
        stage->addChild(view);
        mediator.emplace(view, resolution, juggler, navigator, characters, sounds.sounds);
        mediator->initialize();
        bindings.push_back(std::make_unique<MediatorBinding<HomeScreenMediator>>(HOME, &*mediator));
        bindings.push_back(std::make_unique<EmptyBinding>(MAIN));
        bindings.push_back(std::make_unique<EmptyBinding>(HELP));
        bindings.push_back(std::make_unique<EmptyBinding>(SETTINGS, true));
        navigator.setBindings(&bindings);
        navigator.start();
    }
    ~HomeRig() { navigator.setBindings(nullptr); }

    bool isReady() const { return view != nullptr; }

    // Every texture of the home screen, solid grey, at its size in the data tree.
    void addTextures() {
        SolidAtlas atlas;
        for (auto id : {GfxId::CORNER_SPLAT_PINK_01, GfxId::CORNER_SPLAT_BLUE_01,
                        GfxId::CORNER_SPLAT_YELLOW_01}) {
            atlas.add(id, 420, 420);
        }
        atlas.add(GfxId::HOME_BTN_MOSSA_BG, 540, 540);
        atlas.add(GfxId::HOME_BTN_TIBBET_BG, 540, 540);
        for (auto id : {GfxId::SPLASH_PINK_01, GfxId::SPLASH_PINK_02, GfxId::SPLASH_BLUE_01,
                        GfxId::SPLASH_BLUE_02}) {
            atlas.add(id, 360, 300);
        }
        atlas.add(GfxId::GEN_PEN_PINK, 280, 90);
        atlas.add(GfxId::GEN_BRUSH_PINK, 280, 110);
        atlas.addFrames(GfxId::CHAR_MOSSA_SNORT, 22, 480, 480);
        atlas.addFrames(GfxId::CHAR_TIBBET_SNORT, 22, 480, 480);
        atlas.addFrames(GfxId::HOME_MOSSA_INTRO_TXT, 7, 600, 200);
        atlas.addFrames(GfxId::HOME_TIBBET_INTRO_TXT, 8, 600, 200);
        atlas.addTo(*textures, "SCENE_HOME", "home_page", 600, 540);
    }

    void setTriggers(const Entry& lead, const Entry& second) {
        std::string xml = "<locale>";
        if (lead) {
            xml += "<snd id=\"home_vo_trigger_01\">" + *lead + "</snd>";
        }
        if (second) {
            xml += "<snd id=\"home_vo_trigger_02\">" + *second + "</snd>";
        }
        texts.addLocale("LOCALE", assets::LocaleFile::parse(xml + "</locale>"));
    }

    // Until `ms` after `from` on the clock.
    void runUntil(double from, double ms) { run(from + ms - clock.now()); }
    void enter() {
        navigator.request(HOME);
        enteredAt = clock.now();
    }
    // A tap at a point of the view (its origin is the stage's centre).
    void tap(double x, double y) {
        const gpu::Point at = view->localToGlobal({x, y});
        gestures.pointerDown({at.x, at.y});
        gestures.pointerUp({at.x, at.y});
    }
    void tap(const CharacterBtn& button) { tap(button.x(), button.y()); }

    std::shared_ptr<HomeScreen> view;
    std::optional<HomeScreenMediator> mediator;
    double enteredAt = 0;
};

#define HOME_RIG_REQUIRE_RENDERER(rig)                                                             \
    if (!(rig).isReady()) {                                                                        \
        GTEST_SKIP() << "no software renderer: " << (rig).window.error();                          \
    }

} // namespace app::testkit
