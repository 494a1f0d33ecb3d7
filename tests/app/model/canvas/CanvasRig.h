#pragma once
// A canvas model on a stage of a given size, with a navigator that can lay a modal state over
// the painting state, the lower drawer's movement signal, a fake canvas that hands out
// snapshots, and a journal of the app signals the model dispatches.

#include "app/model/ResolutionModel.h"
#include "app/model/canvas/CanvasModel.h"
#include "app/signals/drawer/lower/LowerDrawerTransition.h"
#include "platform/native/BitmapData.h"
#include "platform/navigation/StateBinding.h"
#include "platform/navigation/StateNavigator.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace app::testkit {

// A mapping of "/modal/" as a dynamic state, with no objects.
class ModalBinding : public navigation::StateBinding {
public:
    ModalBinding() : StateBinding({navigation::State("/modal/")}, false) { markDynamic(); }

protected:
    navigation::StateRoles make() override { return {}; }
};

// Stands in for the canvas view: one shared quarter snapshot, replaced (and the old one
// released) when it makes a new one, and a fresh picture of one colour at other scales.
class FakeCanvas {
public:
    std::shared_ptr<native::BitmapData> snapshotAt(double scale) {
        scales.push_back(scale);
        if (givesNothing) {
            return nullptr;
        }
        if (scale == CanvasModel::SNAPSHOT_SCALE) {
            return shared;
        }
        auto picture = native::BitmapData::create(pictureSide, pictureSide, true, 0);
        picture->fillRect({0, 0, pictureSide, pictureSide}, colour);
        made.push_back(picture);
        return picture;
    }
    void makeSnapshot() {
        if (shared != nullptr) {
            shared->dispose();
        }
        shared = native::BitmapData::create(4, 4, true, 0);
    }

    std::shared_ptr<native::BitmapData> shared = native::BitmapData::create(4, 4, true, 0);
    std::vector<std::shared_ptr<native::BitmapData>> made;
    std::vector<double> scales;
    bool givesNothing = false;
    int pictureSide = 10;
    uint32_t colour = 0xFFFF0000;
};

inline ResolutionModel resolutionFor(double width, double height) {
    ResolutionModel resolution;
    resolution.init({0, 0, width, height}, static_cast<int>(width), static_cast<int>(height),
                    ResolutionModel::SCALE_SHOW_ALL);
    return resolution;
}

struct CanvasRig {
    explicit CanvasRig(double stageWidth = 1920, double stageHeight = 1440)
        : resolution(resolutionFor(stageWidth, stageHeight)) {
        bindings.push_back(std::make_unique<ModalBinding>());
        navigator.setBindings(&bindings);
        navigator.start("/bg/main_screen/");
        snapshotUpdated.add(signals::ListenerKey(this, 0),
                            [this](std::shared_ptr<native::BitmapData> bitmap) {
                                journal.push_back("snapshot");
                                lastSnapshot = std::move(bitmap);
                            });
        visibilityChanged.add(signals::ListenerKey(this, 0), [this](bool isVisible) {
            journal.push_back(isVisible ? "visible" : "hidden");
        });
        requestClear.add(signals::ListenerKey(this, 0), [this] { journal.push_back("clear"); });
        model.reqAttachToExistingInput.add(signals::ListenerKey(this, 0),
                                           [this] { journal.push_back("attach"); });
    }
    ~CanvasRig() { navigator.setBindings(nullptr); }

    void registerCanvas() {
        model.registerCanvasSnapshotFactory(
            [this](double scale) { return canvas.snapshotAt(scale); });
    }
    void openModal() { navigator.request("/modal/"); }
    void closeModal() { navigator.removeDynamic(); }
    std::vector<std::string> takeJournal() { return std::exchange(journal, {}); }

    ResolutionModel resolution;
    navigation::StateBindingList bindings;
    navigation::StateNavigator navigator;
    LowerDrawerTransition lowerDrawerTransition;
    CanvasSnapshotUpdated snapshotUpdated;
    CanvasVisibilityChanged visibilityChanged;
    RequestClearCanvasSignal requestClear;
    CanvasModel model{resolution,      navigator,         lowerDrawerTransition,
                      snapshotUpdated, visibilityChanged, requestClear};
    FakeCanvas canvas;
    std::vector<std::string> journal;
    std::shared_ptr<native::BitmapData> lastSnapshot;
};

} // namespace app::testkit
