#pragma once
// The confirm-art modal and its mediator as the state map makes them on the first entry to a
// confirm-art state: a canvas model over a fake canvas, an art registry with a drawing and a
// background of the data tree, the character model, a navigator that lays a modal state over
// the painting state, touches on the native stage and a manual clock. Image loads step on
// `frames`.

#include "app/model/content/ArtModel.h"
#include "app/model/content/CharacterModel.h"
#include "app/signals/model/ArtSelectionChanged.h"
#include "app/signals/model/CharacterSelectionChanged.h"
#include "app/view/surface/confirmart/ConfirmArtModalMediator.h"
#include "platform/gestures/GestureManager.h"
#include "platform/gestures/NativeInputAdapter.h"
#include "platform/native/Stage.h"
#include "platform/tween/Clock.h"
#include "tests/app/model/canvas/CanvasRig.h"
#include "tests/framework/LogCapture.h"

#include <filesystem>
#include <memory>
#include <string>

namespace app::testkit {

inline const std::filesystem::path ART_DIR =
    std::filesystem::path(MT_APP_DATA_DIR) / "gfx" / "@2x" / "img" / "art";
inline const std::string DRAWING_ID = "art_icon0001";
inline const std::string BACKGROUND_ID = "art_icon0005";
inline const std::string DRAWING_URL = (ART_DIR / "drawings" / "tibbet.png").string();
inline const std::string BACKGROUND_URL = (ART_DIR / "backgrounds" / "beach.jpg").string();
inline const std::string HOUSE_URL = (ART_DIR / "backgrounds" / "house.jpg").string();
inline const std::string PAINTING = "/bg/main_screen/";
inline const std::string CONFIRM_ART = "/modal/bg/confirm_art/";

inline bool hasArt() {
    return std::filesystem::exists(DRAWING_URL) && std::filesystem::exists(BACKGROUND_URL) &&
           std::filesystem::exists(HOUSE_URL);
}

struct ConfirmArtRig {
    explicit ConfirmArtRig(double stageWidth = 1920, double stageHeight = 1440)
        : canvas(stageWidth, stageHeight),
          stage(std::make_shared<native::Stage>(stageWidth, stageHeight)) {
        gestures.setInputAdapter(std::make_unique<gestures::NativeInputAdapter>(stage));
        canvas.registerCanvas();
        art.registerDrawing(DRAWING_ID, DRAWING_URL);
        art.registerBackground(BACKGROUND_ID, BACKGROUND_URL);
        artSelectionChanged.add(signals::ListenerKey(this, 0),
                                [this](const std::string& id) { selections.push_back(id); });
        stage->addChild(view);
        mediator = std::make_unique<ConfirmArtModalMediator>(view, canvas.model, canvas.navigator,
                                                             art, characters);
        mediator->initialize();
    }

    // The path of the modal for `artId` laid over the painting state.
    static std::string modalPath(const std::string& artId) {
        return PAINTING + CONFIRM_ART.substr(1) + artId + "/";
    }
    // Requests the modal for `artId` and runs its transition in.
    void enter(const std::string& artId) {
        canvas.navigator.request(CONFIRM_ART + artId + "/");
        mediator->transitionIn([this] { ++introsReported; });
    }
    void loadFrames(int n = 3) {
        for (int i = 0; i < n; ++i) {
            frames.dispatch();
        }
    }
    void tap(const native::DisplayObject& button) {
        const native::Point at{view->x() + button.x(), view->y() + button.y()};
        gestures.pointerDown(at);
        gestures.pointerUp(at);
    }
    std::string current() const { return canvas.navigator.currentState().path(); }

    framework::testkit::LogCapture logs;
    tween::Clock clock;
    signals::Signal<> frames;
    CanvasRig canvas;
    ArtSelectionChanged artSelectionChanged;
    ArtModel art{artSelectionChanged};
    CharacterSelectionChanged characterSelectionChanged;
    CharacterModel characters{characterSelectionChanged};
    std::shared_ptr<native::Stage> stage;
    gestures::GestureManager gestures{clock};
    std::shared_ptr<ConfirmArtModal> view =
        std::make_shared<ConfirmArtModal>(gestures, clock.tweens(), frames);
    std::unique_ptr<ConfirmArtModalMediator> mediator;
    std::vector<std::string> selections;
    int introsReported = 0;
};

} // namespace app::testkit
