#pragma once
// The native views from boot to home, made and initialised as the state map does at boot: the
// splash and the intro with their mediators on a 1920 x 1440 stage, a navigator that knows
// them and home, its history, the clip clock at 24 fps, sounds that note when they start, and
// a manual clock stepped a millisecond at a time. Each state change is noted with its time.

#include "app/model/ResolutionModel.h"
#include "app/model/ids/SndId.h"
#include "app/view/surface/intro/IntroAnimationMediator.h"
#include "app/view/surface/splash/SplashScreenMediator.h"
#include "framework/assets/TextAssets.h"
#include "framework/skyframe/NativePacer.h"
#include "platform/native/Stage.h"
#include "platform/navigation/StateHistory.h"
#include "platform/navigation/StateNavigator.h"
#include "platform/tween/Clock.h"
#include "tests/app/view/MediatorBinding.h"
#include "tests/app/view/ScreenSounds.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace app::testkit {

inline const std::string SPLASH = "/bg/splash/";
inline const std::string INTRO = "/bg/intro/";
inline const std::string HOME = "/bg/home_screen/";
inline constexpr double TICK_MS = 1000.0 / 24;

struct StateChange {
    std::string path;
    double atMs = 0;
};

struct BootRig {
    BootRig() {
        resolution.init({0, 0, 1920, 1440}, 1920, 1280, ResolutionModel::SCALE_SHOW_ALL);
        sounds.add(SndId::FX, {SndId::TITLE_SPLATS});
        sounds.add(SndId::VOICE, {SndId::M(55), SndId::R(29), SndId::I(60)});
        pacer.init(24);
        pacer.start();
        bindings.push_back(
            std::make_unique<MediatorBinding<SplashScreenMediator>>(SPLASH, splashMediator.get()));
        bindings.push_back(
            std::make_unique<MediatorBinding<IntroAnimationMediator>>(INTRO, &introMediator));
        bindings.push_back(std::make_unique<EmptyBinding>(HOME));
        navigator.setBindings(&bindings);
        navigator.onStateChanged.add(signals::ListenerKey(this, 0),
                                     [this](const navigation::State& state, bool) {
                                         changes.push_back({state.path(), clock.now()});
                                     });
        navigator.start();
        intro->snd = &sounds.sounds;
        nativeStage->addChild(intro);
        introMediator.initialize();
    }
    ~BootRig() { navigator.setBindings(nullptr); }

    // With the splash, which needs the text engine.
    void addSplash(text::TextEngine& engine) {
        splash = std::make_shared<SplashScreen>(engine, clock);
        splash->txt = &texts;
        nativeStage->addChildAt(splash, 0);
        splashMediator =
            std::make_unique<SplashScreenMediator>(splash, resolution, navigator, history, clock);
        splashMediator->initialize();
        bindings.front() =
            std::make_unique<MediatorBinding<SplashScreenMediator>>(SPLASH, splashMediator.get());
    }

    void run(double ms) {
        for (double t = 0; t < ms; t += 1) {
            clock.tick(1);
        }
    }
    std::string current() const { return navigator.currentState().path(); }
    double changedAt(const std::string& path) const {
        for (const StateChange& change : changes) {
            if (change.path == path) {
                return change.atMs;
            }
        }
        return -1;
    }

    tween::Clock clock;
    ScreenSounds sounds{clock};
    framework::NativePacer pacer{clock};
    assets::TextAssets texts;
    std::shared_ptr<native::Stage> nativeStage = std::make_shared<native::Stage>(1920, 1440);
    ResolutionModel resolution;
    navigation::StateBindingList bindings;
    navigation::StateNavigator navigator;
    navigation::StateHistory history{navigator};
    std::vector<StateChange> changes;
    std::shared_ptr<SplashScreen> splash;
    std::unique_ptr<SplashScreenMediator> splashMediator;
    std::shared_ptr<IntroAnimation> intro = std::make_shared<IntroAnimation>();
    IntroAnimationMediator introMediator{intro,   resolution,    navigator,
                                         history, sounds.sounds, pacer};
};

} // namespace app::testkit
