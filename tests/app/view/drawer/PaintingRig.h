/*
 * Adds to a stage with loaded atlases what the drawers' mediators take from an injector, and
 * listens to four signals so that a test can read back what was sent. The base constructor runs
 * first and loads the data; then the registries are filled, the instances and mediators mapped,
 * and the recorders attached last. A test puts views on the stage, touches them or dispatches
 * signals, and reads the records. The mapped objects belong to the rig or its base, so the rig has
 * to outlive whatever the injector builds.
 */
#pragma once
// The painting screen's drawers wired as the boot wires them, over DrawerRig: the app signals
// the drawers use, the canvas model and the navigator (CanvasRig), the registries filled from
// the data tree (the seven art items in the boot's order, every sticker image of the sticker
// folder), and an injector whose mediator map holds the view-to-mediator table. `statuses`
// records every LowerDrawerTransition, `xs` every LowerDrawerSetX, `journal` the selections
// the lists send.

#include "app/model/content/ArtModel.h"
#include "app/model/content/CharacterModel.h"
#include "app/model/content/InteractiveModel.h"
#include "app/model/content/StickerModel.h"
#include "app/signals/drawer/lower/BrushSelectionChanged.h"
#include "app/signals/drawer/lower/BucketSelectionChanged.h"
#include "app/signals/drawer/lower/CustomBrushSelectionChanged.h"
#include "app/signals/drawer/lower/DrawerHandleClick.h"
#include "app/signals/drawer/lower/LowerDrawerSetX.h"
#include "app/signals/drawer/lower/LowerDrawerTransition.h"
#include "app/signals/drawer/top/TopDrawerSelectionChanged.h"
#include "app/signals/model/ArtSelectionChanged.h"
#include "app/signals/model/CharacterSelectionChanged.h"
#include "app/signals/model/InteractiveSelectionChanged.h"
#include "app/signals/model/StickerSelectionChanged.h"
#include "app/signals/model/ToolChangedSignal.h"
#include "app/view/drawer/lower/LowerDrawerMediator.h"
#include "app/view/drawer/scrollers/ArtScrollerMediator.h"
#include "app/view/drawer/scrollers/BrushScrollerMediator.h"
#include "app/view/drawer/scrollers/BucketScrollerMediator.h"
#include "app/view/drawer/scrollers/InteractiveScrollerMediators.h"
#include "app/view/drawer/scrollers/StickerScrollerMediators.h"
#include "app/view/drawer/top/TopDrawerMediator.h"
#include "framework/runtime/FileUtil.h"
#include "platform/inject/Injector.h"
#include "platform/inject/MediatorMap.h"
#include "platform/runtime/File.h"
#include "tests/app/model/canvas/CanvasRig.h"
#include "tests/app/view/drawer/DrawerRig.h"

#include <cstdio>
#include <string>
#include <utility>
#include <vector>

namespace app::testkit {

// The listeners capture this and are keyed by it, so a rig must stay where it was built; a copied
// or moved one would leave them writing to the old object.
struct PaintingRig : DrawerRig {
    PaintingRig() {
        // Without a renderer the base has no asset service, and mapping its textures would go
        // through a null pointer. The rig then stays empty, and the test is expected to skip by
        // DRAWER_REQUIRE_RIG before using it.
        if (!isReady()) {
            return;
        }
        registerArt();
        registerStickers();
        mapInjector();
        mapMediators();
        record();
    }

    // Hands over the records and leaves the list empty, so each call returns just what has arrived
    // since the last one. There is no such call for xs, which keeps growing unless the test clears
    // it.
    std::vector<std::string> takeStatuses() { return std::exchange(statuses, {}); }
    std::vector<std::string> takeJournal() { return std::exchange(journal, {}); }

    // Brings its own canvas model and navigator, which are the ones mapped below; the resolution,
    // clock and gestures come from DrawerRig.
    testkit::CanvasRig canvas;
    LowerDrawerTransition lowerDrawerTransition;
    LowerDrawerSetX lowerDrawerSetX;
    DrawerHandleClick drawerHandleClick;
    TopDrawerSelectionChanged topDrawerSelectionChanged;
    ToolChangedSignal toolChanged;
    BrushSelectionChanged brushSelectionChanged;
    CustomBrushSelectionChanged customBrushSelectionChanged;
    BucketSelectionChanged bucketSelectionChanged;
    CharacterSelectionChanged characterSelectionChanged;
    ArtSelectionChanged artSelectionChanged;
    StickerSelectionChanged stickerSelectionChanged;
    InteractiveSelectionChanged interactiveSelectionChanged;
    // Each model is given its signal by reference. Members are constructed in the order they are
    // declared, so the signals have to stay above the models; the same holds for the injector and
    // the mediator map.
    CharacterModel characters{characterSelectionChanged};
    ArtModel artModel{artSelectionChanged};
    StickerModel stickerModel{stickerSelectionChanged};
    InteractiveModel interactiveModel{interactiveSelectionChanged};
    inject::Injector injector;
    inject::MediatorMap mediators{injector};
    std::vector<std::string> statuses;
    std::vector<double> xs;
    std::vector<std::string> journal;

private:
    // The icon numbers run on from the four drawings into the three backgrounds, so a drawing
    // added in the middle shifts the names of the items after it.
    void registerArt() {
        const std::string art = DATA_DIR + "/gfx/@1x/img/art/";
        artModel.registerDrawing("art_icon0001", art + "drawings/0000_blank.png");
        artModel.registerDrawing("art_icon0002", art + "drawings/mossa_popcorn.png");
        artModel.registerDrawing("art_icon0003", art + "drawings/tibbet.png");
        artModel.registerDrawing("art_icon0004", art + "drawings/mossa_skates.png");
        artModel.registerBackground("art_icon0005", art + "backgrounds/house.jpg");
        artModel.registerBackground("art_icon0006", art + "backgrounds/beach.jpg");
        artModel.registerBackground("art_icon0007", art + "backgrounds/school.jpg");
    }
    // Stickers are registered by their url and in the order the file search returns them, as
    // nothing is sorted here. An empty folder registers none and raises no error, so a test that
    // needs stickers should check that there are some.
    void registerStickers() {
        const auto files = framework::FileUtil::getAllSpecifiedFilesFromArray(
            framework::FileUtil::getAllFiles(runtime::File(DATA_DIR + "/gfx/@1x/img/stickers"),
                                             true),
            {"jpg", "png"});
        for (const runtime::File& file : files) {
            stickerModel.registerSticker(file.url());
        }
    }
    // The instances are passed without a name, so their types tell them apart; that works because
    // every signal here is a type of its own. A mediator that needs something new has to have it
    // added here as well.
    void mapInjector() {
        injector.mapInstance(textures());
        injector.mapInstance(soundAssets());
        injector.mapInstance(resolution);
        injector.mapInstance(clock);
        injector.mapInstance(gestures);
        // The map is put into the injector it was made from, so that what the injector builds can
        // ask for it in turn.
        injector.mapInstance(mediators);
        injector.mapInstance(canvas.model);
        injector.mapInstance(canvas.navigator);
        injector.mapInstance(lowerDrawerTransition);
        injector.mapInstance(lowerDrawerSetX);
        injector.mapInstance(drawerHandleClick);
        injector.mapInstance(topDrawerSelectionChanged);
        injector.mapInstance(toolChanged);
        injector.mapInstance(brushSelectionChanged);
        injector.mapInstance(customBrushSelectionChanged);
        injector.mapInstance(bucketSelectionChanged);
        injector.mapInstance(characterSelectionChanged);
        injector.mapInstance(characters);
        injector.mapInstance(artModel);
        injector.mapInstance(stickerModel);
        injector.mapInstance(interactiveModel);
    }
    // The mossa and tibbet lists are separate view types, each with its own mediator, so a new
    // list needs a line of its own here.
    void mapMediators() {
        mediators.map<LowerDrawer, LowerDrawerMediator>();
        mediators.map<TopDrawer, TopDrawerMediator>();
        mediators.map<ArtScroller, ArtScrollerMediator>();
        mediators.map<BrushScroller, BrushScrollerMediator>();
        mediators.map<BucketScroller, BucketScrollerMediator>();
        mediators.map<MossaStickerScroller, MossaStickerScrollerMediator>();
        mediators.map<TibbetStickerScroller, TibbetStickerScrollerMediator>();
        mediators.map<MossaInteractiveScroller, MossaInteractiveScrollerMediator>();
        mediators.map<TibbetInteractiveScroller, TibbetInteractiveScrollerMediator>();
    }
    // One key serves for four listeners, as each is added to a different signal.
    void record() {
        lowerDrawerTransition.add(
            {this, 0}, [this](const std::string& status) { statuses.push_back(status); });
        lowerDrawerSetX.add({this, 0}, [this](double x) { xs.push_back(x); });
        brushSelectionChanged.add({this, 0}, [this](uint32_t colour) {
            // Eight hex digits and the terminating null. The zero padding keeps the entries the
            // same length: 0x0000FF00 is noted as "brush 0000FF00".
            char hex[9];
            std::snprintf(hex, sizeof hex, "%08X", colour);
            journal.push_back(std::string("brush ") + hex);
        });
        // Custom brushes are sent by id and not by colour. The prefix keeps the two kinds apart in
        // one journal, which also preserves the order in which they came.
        customBrushSelectionChanged.add(
            {this, 0}, [this](const std::string& id) { journal.push_back("custom " + id); });
    }
};

} // namespace app::testkit
