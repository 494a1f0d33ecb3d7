/*
 * Fills the injector with what the app's classes ask for, in one pass of configure. Three kinds of
 * mapping are used: singletons the injector builds itself, objects made here and handed over as
 * owned, and references to objects that live elsewhere, such as the clock's tweens. The runtime's
 * own pieces (application, environment lookup, application folder, clock and Skyframe) are fetched
 * with get, so they must be mapped before configure runs. The tracker is shared between this
 * object, the injector and the logger.
 */
#include "app/Config.h"

#include "app/controller/user/PersistantUserDataUpdated.h"
#include "app/model/ResolutionModel.h"
#include "app/model/ToolsModel.h"
#include "app/model/canvas/CanvasModel.h"
#include "app/model/content/ArtModel.h"
#include "app/model/content/CharacterModel.h"
#include "app/model/content/InteractiveModel.h"
#include "app/model/content/StickerModel.h"
#include "app/service/ArtService.h"
#include "app/service/IPhotoLibrary.h"
#include "app/service/PhotoLibraryService.h"
#include "app/signals/drawer/lower/BrushSelectionChanged.h"
#include "app/signals/drawer/lower/BucketSelectionChanged.h"
#include "app/signals/drawer/lower/CustomBrushSelectionChanged.h"
#include "app/signals/drawer/lower/DrawerHandleClick.h"
#include "app/signals/drawer/lower/DrawerHandleSwipe.h"
#include "app/signals/drawer/lower/LowerDrawerSetX.h"
#include "app/signals/drawer/lower/LowerDrawerTransition.h"
#include "app/signals/drawer/top/TopDrawerSelectionChanged.h"
#include "app/signals/model/ArtSelectionChanged.h"
#include "app/signals/model/CharacterSelectionChanged.h"
#include "app/signals/model/InteractiveSelectionChanged.h"
#include "app/signals/model/StickerSelectionChanged.h"
#include "app/signals/model/ToolChangedSignal.h"
#include "app/signals/model/ToolUpdatedSignal.h"
#include "app/signals/model/canvas/CanvasSnapshotUpdated.h"
#include "app/signals/model/canvas/CanvasVisibilityChanged.h"
#include "app/signals/model/canvas/RequestClearCanvasSignal.h"
#include "app/signals/model/canvas/RequestUndoSignal.h"
#include "app/signals/service/ArtLoaded.h"
#include "app/signals/service/ReqSaveCurrentImage.h"
#include "app/signals/service/SaveCurrentImageResult.h"

#include "framework/assets/AssetScale.h"
#include "framework/assets/SoundAssets.h"
#include "framework/basis/LocalStoreDataModel.h"
#include "framework/basis/Log.h"
#include "framework/basis/PersistantDataModelEvent.h"
#include "framework/model/IDeviceBehaviourModel.h"
#include "framework/runtime/AppDescriptorModel.h"
#include "framework/runtime/DeviceBehaviourModel.h"
#include "framework/runtime/GATracker.h"
#include "framework/runtime/TrackerLogger.h"
#include "framework/skyframe/NativePacer.h"
#include "framework/skyframe/SkyframeAppRoot.h"
#include "platform/gestures/GestureManager.h"
#include "platform/gpu/Skyframe.h"
#include "platform/gpu/Stage.h"
#include "platform/inject/Context.h"
#include "platform/inject/EventCommandMap.h"
#include "platform/inject/Injector.h"
#include "platform/native/Stage.h"
#include "platform/navigation/StateNavigator.h"
#include "platform/runtime/Application.h"
#include "platform/runtime/Folders.h"
#include "platform/tween/Clock.h"

#include <string>

namespace app {

namespace {

// The store's folder when the application descriptor names no id.
constexpr const char* FALLBACK_APP_ID = "net.mossatibbet.paint";

} // namespace

// The order matters in one place at least: mapUserData reads the descriptor that mapModels maps.
// The event binding comes first, so the command is already bound when the store is opened on the
// context's event bus.
void Config::configure(inject::Context& context) {
    bindEvents(context);
    mapModels(context);
    mapUserData(context);
    mapServices(context);
    mapSignals(context);
    mapViewSupport(context);
}

// A SET event of the data model runs the PersistantUserDataUpdated command; no other event type is
// bound here.
void Config::bindEvents(inject::Context& context) {
    context.injector()
        .get<inject::EventCommandMap>()
        .map<PersistantUserDataUpdated, framework::PersistantDataModelEvent>(
            framework::PersistantDataModelEvent::SET);
}

void Config::mapModels(inject::Context& context) {
    inject::Injector& injector = context.injector();
    // An explicit factory builds the descriptor with its default constructor instead of leaving
    // its construction to the injector.
    injector.mapSingleton<framework::AppDescriptorModel>(
        inject::Injector::Factory<framework::AppDescriptorModel>(
            [](inject::Injector&) { return std::make_unique<framework::AppDescriptorModel>(); }));
    // Mapped under the interface, so users don't depend on the concrete model. The factory asks
    // for the Application only when it runs, not while the mapping is made.
    injector.mapSingleton<framework::IDeviceBehaviourModel>(
        inject::Injector::Factory<framework::IDeviceBehaviourModel>([](inject::Injector& in) {
            return std::make_unique<framework::DeviceBehaviourModel>(
                in.get<runtime::Application>());
        }));
    // One instance of each model serves the whole context, which is how separate views and
    // commands see the same state.
    injector.mapSingleton<ToolsModel>();
    injector.mapSingleton<ResolutionModel>();
    injector.mapSingleton<CharacterModel>();
    injector.mapSingleton<CanvasModel>();
    injector.mapSingleton<ArtModel>();
    injector.mapSingleton<StickerModel>();
    injector.mapSingleton<InteractiveModel>();
}

void Config::mapUserData(inject::Context& context) {
    inject::Injector& injector = context.injector();
    // This lookup makes the descriptor during configuration, as its id is needed to name the
    // folder.
    const auto& descriptor = injector.get<framework::AppDescriptorModel>();
    // The fallback applies only when there is no id at all; an id that is present but empty would
    // be passed on as it is.
    const runtime::File folder = runtime::appDataFolder(descriptor.id().value_or(FALLBACK_APP_ID),
                                                        injector.get<runtime::EnvLookup>());
    // The store is opened at once rather than on first injection, and the injector takes ownership
    // of it. Users see only the interface.
    injector.mapOwned<framework::IPersistantDataModel>(
        framework::LocalStoreDataModel::open(context.eventBus(), folder));
}

void Config::mapServices(inject::Context& context) {
    inject::Injector& injector = context.injector();
    // A File is too general a type to identify by itself, so this one is looked up by its name as
    // well.
    const auto& applicationFolder =
        injector.get<runtime::File>(framework::SkyframeAppRoot::APPLICATION_FOLDER);
    // The closing slash lets users append a relative path directly: "/opt/paint" is mapped as
    // "/opt/paint/". The name is needed because the type is a plain string.
    injector.mapValue<std::string>("dataRootPath", applicationFolder.nativePath() + "/");
    injector.mapOwned<IPhotoLibrary>(std::make_unique<NoPhotoLibrary>());
    injector.mapSingleton<PhotoLibraryService>();
    _tracker = std::make_shared<framework::GATracker>();
    // The injector is given a reference to the object that _tracker owns, so this Config has to
    // live as long as anything that uses the injected tracker.
    injector.mapInstance<framework::ITracker>(*_tracker);
    // The cast gives null for any other kind of logger, for instance one installed by a test, and
    // the logger is then left as it is.
    if (auto* logger = dynamic_cast<framework::TrackerLogger*>(&framework::log())) {
        logger->setTracker(_tracker);
    }
    injector.mapSingleton<ArtService>();
}

// Each signal is a singleton so that the sender and the listeners get the same object; with
// separate instances a dispatch would reach nobody. A new signal class needs its own line here to
// be shared in this way.
void Config::mapSignals(inject::Context& context) {
    inject::Injector& injector = context.injector();
    injector.mapSingleton<ToolUpdatedSignal>();
    injector.mapSingleton<ToolChangedSignal>();
    injector.mapSingleton<RequestClearCanvasSignal>();
    injector.mapSingleton<RequestUndoSignal>();
    injector.mapSingleton<CharacterSelectionChanged>();
    injector.mapSingleton<CanvasSnapshotUpdated>();
    injector.mapSingleton<CanvasVisibilityChanged>();
    injector.mapSingleton<LowerDrawerSetX>();
    injector.mapSingleton<LowerDrawerTransition>();
    injector.mapSingleton<DrawerHandleClick>();
    injector.mapSingleton<DrawerHandleSwipe>();
    injector.mapSingleton<TopDrawerSelectionChanged>();
    injector.mapSingleton<BrushSelectionChanged>();
    injector.mapSingleton<CustomBrushSelectionChanged>();
    injector.mapSingleton<BucketSelectionChanged>();
    injector.mapSingleton<ArtSelectionChanged>();
    injector.mapSingleton<StickerSelectionChanged>();
    injector.mapSingleton<InteractiveSelectionChanged>();
    injector.mapSingleton<ReqSaveCurrentImage>();
    injector.mapSingleton<ArtLoaded>();
    injector.mapSingleton<SaveCurrentImageResult>();
    // Not a signal, but shared in the same way: one pacer for the context.
    injector.mapSingleton<framework::NativePacer>();
}

void Config::mapViewSupport(inject::Context& context) {
    inject::Injector& injector = context.injector();
    auto& clock = injector.get<tween::Clock>();
    // The tweens belong to the clock, so the mapping is only valid while the clock lives. The same
    // holds for the frame signal below.
    injector.mapInstance<tween::Tweens>(clock.tweens());
    auto& skyframe = injector.get<gpu::Skyframe>();
    injector.mapInstance<gpu::RenderDevice>(skyframe.device());
    // A weak pointer keeps the injector from prolonging the stage's life. Whoever injects it must
    // lock it and cope with a null result.
    injector.mapValue<std::weak_ptr<gpu::Stage>>(skyframe.sharedStage());
    // Signal<> says nothing about its purpose, so the name "frames" tells this one apart from
    // other signals without arguments.
    injector.mapInstance<signals::Signal<>>("frames", clock.onFrame);
    injector.mapOwned<gestures::GestureManager>(std::make_unique<gestures::GestureManager>(clock));
}

} // namespace app
