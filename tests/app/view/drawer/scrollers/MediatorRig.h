#pragma once
// The lists with their mediators, made through the mediator map as the lower drawer's mediator
// makes them, over the real registries, a canvas model and a navigator. One journal holds every
// app signal they cause, in order: "brush ff67c6e4", "custom <id>", "bucket <colour>",
// "art <id>", "sticker <id>", "interactive <id>". The atlas is not loaded: icons are
// placeholders.

#include "app/model/content/ArtModel.h"
#include "app/model/content/InteractiveModel.h"
#include "app/model/content/StickerModel.h"
#include "app/signals/drawer/lower/BrushSelectionChanged.h"
#include "app/signals/drawer/lower/BucketSelectionChanged.h"
#include "app/signals/drawer/lower/CustomBrushSelectionChanged.h"
#include "app/signals/drawer/top/TopDrawerSelectionChanged.h"
#include "app/signals/model/ArtSelectionChanged.h"
#include "app/signals/model/InteractiveSelectionChanged.h"
#include "app/signals/model/StickerSelectionChanged.h"
#include "platform/inject/Injector.h"
#include "platform/inject/MediatorMap.h"
#include "tests/app/model/canvas/CanvasRig.h"
#include "tests/app/view/drawer/scrollers/ListRig.h"
#include "tests/framework/LogCapture.h"

#include <cstdio>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace app::testkit {

// The registries, the signals, the canvas model and the navigator the list mediators need, in
// an injector, with the mediator map the lower drawer's mediator would use.
struct ListModels {
    ListModels() {
        injector.mapInstance(brushSelectionChanged);
        injector.mapInstance(customBrushSelectionChanged);
        injector.mapInstance(bucketSelectionChanged);
        injector.mapInstance(topDrawerSelectionChanged);
        injector.mapInstance(artModel);
        injector.mapInstance(stickerModel);
        injector.mapInstance(interactiveModel);
        injector.mapInstance(canvas.model);
        injector.mapInstance(canvas.navigator);
        record(brushSelectionChanged, "brush");
        record(customBrushSelectionChanged, "custom");
        record(bucketSelectionChanged, "bucket");
        record(artSelectionChanged, "art");
        record(stickerSelectionChanged, "sticker");
        record(interactiveSelectionChanged, "interactive");
    }

    template <typename M, typename View> void mediate(const std::shared_ptr<View>& list) {
        mediators.map<View, M>();
        mediators.mediate(list);
    }
    std::vector<std::string> take() { return std::exchange(journal, {}); }

    CanvasRig canvas;
    BrushSelectionChanged brushSelectionChanged;
    CustomBrushSelectionChanged customBrushSelectionChanged;
    BucketSelectionChanged bucketSelectionChanged;
    TopDrawerSelectionChanged topDrawerSelectionChanged;
    ArtSelectionChanged artSelectionChanged;
    StickerSelectionChanged stickerSelectionChanged;
    InteractiveSelectionChanged interactiveSelectionChanged;
    ArtModel artModel{artSelectionChanged};
    StickerModel stickerModel{stickerSelectionChanged};
    InteractiveModel interactiveModel{interactiveSelectionChanged};
    std::vector<std::string> journal;
    inject::Injector injector;
    inject::MediatorMap mediators{injector};

private:
    void record(signals::Signal<uint32_t>& signal, std::string name) {
        signal.add({this, 0}, [this, name](uint32_t colour) {
            char hex[9];
            std::snprintf(hex, sizeof hex, "%08x", colour);
            journal.push_back(name + " " + hex);
        });
    }
    void record(signals::Signal<const std::string&>& signal, std::string name) {
        signal.add({this, 0},
                   [this, name](const std::string& id) { journal.push_back(name + " " + id); });
    }
};

struct MediatorRig : ListRig, ListModels {
    // A list of the lower drawer's size on the stage, mediated by M.
    template <typename View, typename M> std::shared_ptr<View> mediated() {
        auto list = std::make_shared<View>(*textures, clock, gestures);
        list->setSize(280, 1020);
        stage->addChild(list);
        mediate<M>(list);
        return list;
    }
    // The ids of the list's items, in order.
    static std::vector<std::string> idsOf(const ItemScroller& list) {
        std::vector<std::string> ids;
        for (int i = 0; i < int(list.items().size()); ++i) {
            ids.push_back(std::get<std::string>(*list.getItemPayload(i)));
        }
        return ids;
    }

    framework::testkit::LogCapture logs;
};

} // namespace app::testkit
