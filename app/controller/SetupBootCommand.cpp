/*
 * Registers the boot steps by type and then hands over to the base startup command. The body
 * constructs no step itself; it only names the types, and the injector supplies what each one
 * needs. A new step therefore takes a map call here, plus includes for its own header and for the
 * types it depends on.
 */
#include "app/controller/SetupBootCommand.h"

// The injector makes each step from its dependencies, so their types are complete here.

#include "app/controller/boot/BootAssets.h"
#include "app/controller/boot/BootCommandMapping.h"
#include "app/controller/boot/BootDefaultUserData.h"
#include "app/controller/boot/BootEnvironment.h"
#include "app/controller/boot/BootFonts.h"
#include "app/controller/boot/BootLocale.h"
#include "app/controller/boot/BootNativeOverlay.h"
#include "app/controller/boot/BootPacer.h"
#include "app/controller/boot/BootServices.h"
#include "app/controller/boot/BootStateMapping.h"
#include "app/controller/boot/BootViewMapping.h"
#include "app/model/ResolutionModel.h"
#include "app/service/PhotoLibraryService.h"
#include "framework/assets/AssetGroupLoader.h"
#include "framework/assets/AssetGroupMap.h"
#include "framework/assets/AssetScale.h"
#include "framework/basis/IPersistantDataModel.h"
#include "framework/basis/Log.h"
#include "framework/model/IDevice.h"
#include "framework/model/IDeviceBehaviourModel.h"
#include "framework/service/ITracker.h"
#include "framework/skyframe/BootHandwave.h"
#include "framework/skyframe/IAppRoot.h"
#include "framework/skyframe/NativePacer.h"
#include "platform/gestures/GestureManager.h"
#include "platform/gpu/Skyframe.h"
#include "platform/inject/MediatorMap.h"
#include "platform/inject/SignalCommandMap.h"
#include "platform/native/Stage.h"
#include "platform/navigation/StateMap.h"

namespace app {

void SetupBootCommand::execute() {
    framework::log().info("Setting up boot sequence.");
    map<BootLocale>();
    map<BootEnvironment>();
    map<BootPacer>();
    // The one step registered as asynchronous; the others keep the default that map gives them.
    map<BootAssets>().async();
    map<BootNativeOverlay>();
    // This step comes from the framework, while the rest are the app's own.
    map<framework::BootHandwave>();
    map<BootFonts>();
    map<BootServices>();
    map<BootCommandMapping>();
    map<BootViewMapping>();
    map<BootStateMapping>();
    map<BootDefaultUserData>();
    // Has to stay last, so that the base command finds the full list of steps when it takes over.
    framework::StartupCommand::execute();
}

} // namespace app
