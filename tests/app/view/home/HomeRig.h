#pragma once
// The home screen and its mediator on a 1920 x 1440 GPU stage, made and initialised as the
// state map does at boot: solid textures under the names the screen asks for, sounds that note
// when they start, a locale's two bounce times, the character model, and a navigator that
// knows home, the painting and help screens and the settings modal over them. The manual clock
// steps a millisecond at a time and the animation clock follows it, as the GPU layer's frames
// do. Taps reach the GPU tree through the app's gesture manager.

#include "app/model/ResolutionModel.h"
#include "app/model/content/CharacterModel.h"
#include "app/model/ids/GfxId.h"
#include "app/model/ids/SndId.h"
#include "app/signals/model/CharacterSelectionChanged.h"
#include "app/view/home/HomeScreenMediator.h"
#include "framework/assets/AssetScale.h"
#include "framework/assets/TextAssets.h"
#include "framework/assets/TextureAssets.h"
#include "platform/gestures/GestureManager.h"
#include "platform/gestures/GpuTouchHitTester.h"
#include "platform/gpu/Juggler.h"
#include "platform/gpu/RenderDevice.h"
#include "platform/gpu/Stage.h"
#include "platform/native/BitmapData.h"
#include "platform/navigation/StateNavigator.h"
#include "platform/tween/Clock.h"
#include "tests/app/view/MediatorBinding.h"
#include "tests/app/view/ScreenSounds.h"
#include "tests/framework/LogCapture.h"
#include "tests/platform/gpu/HeadlessWindow.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace app::testkit {

inline const std::string HOME = "/bg/home_screen/";
inline const std::string MAIN = "/bg/main_screen/";
inline const std::string HELP = "/bg/help_screen/";
inline const std::string SETTINGS = "/modal/bg/settings/";

// A locale entry's text, or none for an entry the file does not hold.
using Entry = std::optional<std::string>;

struct HomeRig {
    explicit HomeRig(Entry lead = "3", Entry second = "4") {
        if (!window.isReady()) {
            return;
        }
        device = std::make_unique<gpu::RenderDevice>(window.renderer());
        textures = std::make_unique<assets::TextureAssets>(*device, scale);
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
        std::vector<gpu::AtlasRegion> regions;
        auto add = [&](std::string_view name, int w, int h) {
            regions.push_back({std::string(name), {0, 0, w, h}});
        };
        for (auto id : {GfxId::CORNER_SPLAT_PINK_01, GfxId::CORNER_SPLAT_BLUE_01,
                        GfxId::CORNER_SPLAT_YELLOW_01}) {
            add(id, 420, 420);
        }
        add(GfxId::HOME_BTN_MOSSA_BG, 540, 540);
        add(GfxId::HOME_BTN_TIBBET_BG, 540, 540);
        for (auto id : {GfxId::SPLASH_PINK_01, GfxId::SPLASH_PINK_02, GfxId::SPLASH_BLUE_01,
                        GfxId::SPLASH_BLUE_02}) {
            add(id, 360, 300);
        }
        add(GfxId::GEN_PEN_PINK, 280, 90);
        add(GfxId::GEN_BRUSH_PINK, 280, 110);
        auto frames = [&](std::string_view base, int count, int w, int h) {
            for (int i = 1; i <= count; ++i) {
                const std::string number = std::to_string(i);
                add(std::string(base) + std::string(4 - number.size(), '0') + number, w, h);
            }
        };
        frames(GfxId::CHAR_MOSSA_SNORT, 22, 480, 480);
        frames(GfxId::CHAR_TIBBET_SNORT, 22, 480, 480);
        frames(GfxId::HOME_MOSSA_INTRO_TXT, 7, 600, 200);
        frames(GfxId::HOME_TIBBET_INTRO_TXT, 8, 600, 200);
        auto page = native::BitmapData::create(600, 540, true, 0xFF808080);
        std::vector<std::string> skipped;
        ASSERT_EQ(textures->addPage("SCENE_HOME", "home_page", *page, regions, skipped), "");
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

    void run(double ms) {
        for (double t = 0; t < ms - 1e-9; t += 1) {
            clock.tick(1);
            juggler.advanceTime(0.001);
        }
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
    std::string current() const { return navigator.currentState().path(); }

    framework::testkit::LogCapture logs;
    tween::Clock clock;
    gpu::testkit::HeadlessWindow window{64, 64};
    std::unique_ptr<gpu::RenderDevice> device;
    assets::AssetScale scale;
    std::unique_ptr<assets::TextureAssets> textures;
    ScreenSounds sounds{clock};
    assets::TextAssets texts;
    gpu::Juggler juggler;
    std::shared_ptr<gpu::Stage> stage = std::make_shared<gpu::Stage>(1920, 1440);
    gestures::GestureManager gestures{clock};
    ResolutionModel resolution;
    CharacterSelectionChanged characterSelectionChanged;
    CharacterModel characters{characterSelectionChanged};
    navigation::StateBindingList bindings;
    navigation::StateNavigator navigator;
    std::shared_ptr<HomeScreen> view;
    std::optional<HomeScreenMediator> mediator;
    double enteredAt = 0;
};

#define HOME_RIG_REQUIRE_RENDERER(rig)                                                             \
    if (!(rig).isReady()) {                                                                        \
        GTEST_SKIP() << "no software renderer: " << (rig).window.error();                          \
    }

} // namespace app::testkit
