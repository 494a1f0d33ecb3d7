#pragma once
// What a screen's rig stands on: a log capture, a manual clock, a software renderer's GPU
// framework and the texture assets over it (none without a renderer), sounds that note when they
// start, the texts, the animation clock, a GPU stage whose touches the app's gesture manager
// hears, the resolution and character models, and a navigator for the screen's states. The
// members are made in this order and unmade in the reverse, so the textures go before the
// renderer they live on. The manual clock steps a millisecond at a time and the animation clock
// follows it, as the GPU layer's frames do.

#include "app/model/ResolutionModel.h"
#include "app/model/content/CharacterModel.h"
#include "app/signals/model/CharacterSelectionChanged.h"
#include "framework/assets/AssetScale.h"
#include "framework/assets/TextAssets.h"
#include "framework/assets/TextureAssets.h"
#include "platform/gestures/GestureManager.h"
#include "platform/gpu/Juggler.h"
#include "platform/gpu/Skyframe.h"
#include "platform/gpu/Stage.h"
#include "platform/navigation/StateBinding.h"
#include "platform/navigation/StateNavigator.h"
#include "platform/tween/Clock.h"
#include "tests/app/view/ScreenSounds.h"
#include "tests/framework/LogCapture.h"
#include "tests/platform/gpu/HeadlessWindow.h"

#include <memory>
#include <string>

namespace app::testkit {

struct ScreenRig {
    // A stage of the given size in stage units.
    ScreenRig(int stageWidth, int stageHeight)
        : stage(std::make_shared<gpu::Stage>(stageWidth, stageHeight)) {
        if (!window.isReady()) {
            return;
        }
        skyframe = std::make_unique<gpu::Skyframe>(window.renderer(), gpu::IntRect{0, 0, 64, 64});
        textures = std::make_unique<assets::TextureAssets>(skyframe->device(), scale);
    }

    void run(double ms) {
        for (double t = 0; t < ms - 1e-9; t += 1) {
            clock.tick(1);
            juggler.advanceTime(0.001);
        }
    }
    std::string current() const { return navigator.currentState().path(); }

    framework::testkit::LogCapture logs;
    tween::Clock clock;
    gpu::testkit::HeadlessWindow window{64, 64};
    std::unique_ptr<gpu::Skyframe> skyframe;
    assets::AssetScale scale;
    std::unique_ptr<assets::TextureAssets> textures;
    ScreenSounds sounds{clock};
    assets::TextAssets texts;
    gpu::Juggler juggler;
    std::shared_ptr<gpu::Stage> stage;
    gestures::GestureManager gestures{clock};
    ResolutionModel resolution;
    CharacterSelectionChanged characterSelectionChanged;
    CharacterModel characters{characterSelectionChanged};
    navigation::StateBindingList bindings;
    navigation::StateNavigator navigator;
};

} // namespace app::testkit
