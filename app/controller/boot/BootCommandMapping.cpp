/*
 * Fills the signal command map in one pass and keeps no state of its own beyond references. Two
 * forms of map are used: the catalogue signals are named by type together with their command,
 * while the device signals are objects obtained from the device behaviour model and passed as
 * arguments. The second form is reached only on Android.
 */
#include "app/controller/boot/BootCommandMapping.h"

#include "app/controller/character/CharacterSelectionChangedCommand.h"
#include "app/controller/device/DeviceActivate.h"
#include "app/controller/device/DeviceDeactivate.h"
#include "app/controller/device/DeviceKeyDown.h"
#include "app/controller/drawer/ArtSelectionChangedCommand.h"
#include "app/controller/drawer/BrushSelectionChangedCommand.h"
#include "app/controller/drawer/BucketSelectionChangedCommand.h"
#include "app/controller/drawer/CustomBrushSelectionChangedCommand.h"
#include "app/controller/drawer/InteractiveSelectionChangedCommand.h"
#include "app/controller/drawer/LowerDrawerTransitionCommand.h"
#include "app/controller/drawer/StickerSelectionChangedCommand.h"
#include "app/controller/drawer/TopDrawerSelectionChangedCommand.h"
#include "app/controller/req/ClearCanvas.h"
#include "app/controller/req/SaveCurrentImage.h"
#include "app/controller/tools/ToolChangedCommand.h"
#include "app/signals/drawer/lower/BrushSelectionChanged.h"
#include "app/signals/drawer/lower/BucketSelectionChanged.h"
#include "app/signals/drawer/lower/CustomBrushSelectionChanged.h"
#include "app/signals/drawer/lower/LowerDrawerTransition.h"
#include "app/signals/drawer/top/TopDrawerSelectionChanged.h"
#include "app/signals/model/ArtSelectionChanged.h"
#include "app/signals/model/CharacterSelectionChanged.h"
#include "app/signals/model/InteractiveSelectionChanged.h"
#include "app/signals/model/StickerSelectionChanged.h"
#include "app/signals/model/ToolChangedSignal.h"
#include "app/signals/model/canvas/RequestClearCanvasSignal.h"
#include "app/signals/service/ReqSaveCurrentImage.h"

#include "app/model/ToolsModel.h"
#include "app/model/canvas/CanvasModel.h"
#include "app/model/content/ArtModel.h"
#include "app/model/content/InteractiveModel.h"
#include "app/model/content/StickerModel.h"
#include "app/service/ArtService.h"
#include "app/service/PhotoLibraryService.h"
#include "app/signals/service/SaveCurrentImageResult.h"
#include "framework/assets/SoundAssets.h"
#include "framework/model/IDevice.h"
#include "framework/model/IDeviceBehaviourModel.h"
#include "framework/service/ITracker.h"
#include "framework/skyframe/NativePacer.h"
#include "platform/gpu/Skyframe.h"
#include "platform/gpu/Stage.h"
#include "platform/inject/DirectCommandMap.h"
#include "platform/inject/SignalCommandMap.h"
#include "platform/native/Stage.h"
#include "platform/navigation/StateHistory.h"
#include "platform/navigation/StateNavigator.h"
#include "platform/runtime/Application.h"
#include "platform/tween/Tweens.h"

namespace app {

void BootCommandMapping::execute() {
    // The first type is the signal, the second the command it triggers. Only types are given, so
    // no command is built at this point; that is left to the dispatch.
    _commands.map<CharacterSelectionChanged, CharacterSelectionChangedCommand>();
    _commands.map<ToolChangedSignal, ToolChangedCommand>();
    _commands.map<ArtSelectionChanged, ArtSelectionChangedCommand>();
    // Brush, custom brush and bucket selections each have a signal and a command of their own, so
    // the handling of one can change without touching the other two.
    _commands.map<BrushSelectionChanged, BrushSelectionChangedCommand>();
    _commands.map<CustomBrushSelectionChanged, CustomBrushSelectionChangedCommand>();
    _commands.map<BucketSelectionChanged, BucketSelectionChangedCommand>();
    _commands.map<TopDrawerSelectionChanged, TopDrawerSelectionChangedCommand>();
    _commands.map<StickerSelectionChanged, StickerSelectionChangedCommand>();
    _commands.map<InteractiveSelectionChanged, InteractiveSelectionChangedCommand>();
    // A request signal keeps its sender apart from the work: whoever asks for a cleared canvas
    // needs to know the signal, not ClearCanvas. ReqSaveCurrentImage and SaveCurrentImage are
    // paired in the same way.
    _commands.map<RequestClearCanvasSignal, ClearCanvas>();
    _commands.map<LowerDrawerTransition, LowerDrawerTransitionCommand>();
    _commands.map<ReqSaveCurrentImage, SaveCurrentImage>();
    // On other platforms this step leaves the three device signals without a command.
    if (_device.isAndroid()) {
        mapDeviceCommands();
    }
}

// Here the command is the only explicit template argument, because the signal comes in as the
// function argument.
void BootCommandMapping::mapDeviceCommands() {
    // Binds to the signal object of this one device behaviour model, not to a signal type as in
    // execute().
    _commands.map<DeviceActivate>(_deviceBehaviour.onActivate());
    _commands.map<DeviceDeactivate>(_deviceBehaviour.onDeactivate());
    _commands.map<DeviceKeyDown>(_deviceBehaviour.onDeviceKeyDown());
}

} // namespace app
