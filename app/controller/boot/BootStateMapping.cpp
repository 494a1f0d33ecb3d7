/*
 * Declares which views, mediators and responders belong to which navigation state. Each statement
 * is one rule: a state, a list of states or a pattern, then either a view with its mediator or a
 * responder, then optional flags. Several rules may name the same state, and MAIN_SCREEN gathers
 * its parts that way. The step only fills the state map and requests no state itself.
 */
#include "app/controller/boot/BootStateMapping.h"

#include "app/controller/reponders/AssetGuardResponder.h"
#include "app/controller/reponders/NativeOverlayVisibilityModalResponder.h"
#include "app/controller/reponders/TrackPageViewResponder.h"
#include "app/model/ids/SecId.h"
#include "app/view/CanvasReplacer.h"
#include "app/view/CanvasReplacerMediator.h"
#include "app/view/artbackground/ArtBackground.h"
#include "app/view/artbackground/ArtBackgroundMediator.h"
#include "app/view/background/Background.h"
#include "app/view/background/BackgroundMediator.h"
#include "app/view/done/DoneScreen.h"
#include "app/view/done/DoneScreenMediator.h"
#include "app/view/done/menu/DoneSideMenu.h"
#include "app/view/done/menu/DoneSideMenuMediator.h"
#include "app/view/drawer/ToolsDrawer.h"
#include "app/view/drawer/ToolsDrawerMediator.h"
#include "app/view/help/HelpScreen.h"
#include "app/view/help/HelpScreenMediator.h"
#include "app/view/home/HomeScreen.h"
#include "app/view/home/HomeScreenMediator.h"
#include "app/view/modal/bg/ModalBg.h"
#include "app/view/modal/bg/ModalBgMediator.h"
#include "app/view/modal/settings/SettingsModal.h"
#include "app/view/modal/settings/SettingsModalMediator.h"
#include "app/view/surface/canvas/Canvas.h"
#include "app/view/surface/canvas/CanvasMediator.h"
#include "app/view/surface/confirmart/ConfirmArtModal.h"
#include "app/view/surface/confirmart/ConfirmArtModalMediator.h"
#include "app/view/surface/cornerbutton/CornerButton.h"
#include "app/view/surface/cornerbutton/CornerButtonMediator.h"
#include "app/view/surface/handle/DrawerHandles.h"
#include "app/view/surface/handle/DrawerHandlesMediator.h"
#include "app/view/surface/intro/IntroAnimation.h"
#include "app/view/surface/intro/IntroAnimationMediator.h"
#include "app/view/surface/motivation/MotivationAnimation.h"
#include "app/view/surface/motivation/MotivationAnimationMediator.h"
#include "app/view/surface/spinner/Spinner.h"
#include "app/view/surface/spinner/SpinnerMediator.h"
#include "app/view/surface/splash/SplashScreen.h"
#include "app/view/surface/splash/SplashScreenMediator.h"

#include "app/model/ResolutionModel.h"
#include "app/model/ToolsModel.h"
#include "app/model/canvas/CanvasModel.h"
#include "app/model/content/ArtModel.h"
#include "app/model/content/CharacterModel.h"
#include "app/signals/drawer/lower/DrawerHandleClick.h"
#include "app/signals/drawer/lower/LowerDrawerSetX.h"
#include "app/signals/drawer/lower/LowerDrawerTransition.h"
#include "app/signals/service/ArtLoaded.h"
#include "app/signals/service/ReqSaveCurrentImage.h"
#include "app/signals/service/SaveCurrentImageResult.h"
#include "framework/assets/AssetGroupLoader.h"
#include "framework/assets/AssetScale.h"
#include "framework/assets/SoundAssets.h"
#include "framework/basis/IPersistantDataModel.h"
#include "framework/model/IDeviceBehaviourModel.h"
#include "framework/runtime/AppDescriptorModel.h"
#include "framework/service/ITracker.h"
#include "framework/skyframe/NativePacer.h"
#include "platform/gestures/GestureManager.h"
#include "platform/gpu/RenderDevice.h"
#include "platform/gpu/Skyframe.h"
#include "platform/inject/MediatorMap.h"
#include "platform/navigation/StateHistory.h"
#include "platform/navigation/StateMap.h"
#include "platform/navigation/StateNavigator.h"

namespace app {

void BootStateMapping::execute() {
    using S = SecId;
    // Has to be a reference, so that the rules land in the shared map and not in a local copy.
    auto& m = _stateMap;
    // clang-format off
    m.map(S::BG).toView<Background>().withMediator<BackgroundMediator>().initialize();
    // Page view tracking is declared once with the pattern instead of state by state, so a newly
    // added state needs no tracking line of its own.
    m.map("*").withResponders<TrackPageViewResponder>();
    // One responder covers the four listed states. SPLASH and INTRO are not among them, so a new
    // screen that relies on the asset guard has to be added to this list.
    m.map({S::HOME_SCREEN, S::MAIN_SCREEN, S::HELP_SCREEN, S::DONE_SCREEN}).withResponders<AssetGuardResponder>();
    m.map(S::SPLASH).toView<SplashScreen>().withMediator<SplashScreenMediator>().initialize();
    m.map(S::INTRO).toView<IntroAnimation>().withMediator<IntroAnimationMediator>().initialize();
    m.map(S::HOME_SCREEN).toView<HomeScreen>().withMediator<HomeScreenMediator>().initialize();
    m.map(S::HELP_SCREEN).toView<HelpScreen>().withMediator<HelpScreenMediator>();
    // The responder has a rule of its own, apart from the six view rules for the same state that
    // follow.
    m.map(S::MAIN_SCREEN).withResponders<NativeOverlayVisibilityModalResponder>();
    // Each part of the main screen gets a separate rule, which pairs it with its own mediator; one
    // can be added or removed without touching the others.
    m.map(S::MAIN_SCREEN).toView<Canvas>().withMediator<CanvasMediator>();
    m.map(S::MAIN_SCREEN).toView<DrawerHandles>().withMediator<DrawerHandlesMediator>();
    m.map(S::MAIN_SCREEN).toView<MotivationAnimation>().withMediator<MotivationAnimationMediator>();
    m.map(S::MAIN_SCREEN).toView<ArtBackground>().withMediator<ArtBackgroundMediator>();
    m.map(S::MAIN_SCREEN).toView<CanvasReplacer>().withMediator<CanvasReplacerMediator>();
    m.map(S::MAIN_SCREEN).toView<ToolsDrawer>().withMediator<ToolsDrawerMediator>();
    // Two rules share DONE_SCREEN, so the screen and its side menu are separate views, each with
    // its own mediator.
    m.map(S::DONE_SCREEN).toView<DoneScreen>().withMediator<DoneScreenMediator>();
    m.map(S::DONE_SCREEN).toView<DoneSideMenu>().withMediator<DoneSideMenuMediator>();
    // This rule and the next two, the modals, are the only ones marked asDynamic(); of the three,
    // only the background also calls initialize().
    m.map(S::MODAL_BG).toView<ModalBg>().withMediator<ModalBgMediator>().asDynamic().initialize();
    m.map(S::SETTINGS_MODAL).toView<SettingsModal>().withMediator<SettingsModalMediator>().asDynamic();
    // CONFIRM_ART_MODAL builds the state from an argument. Passing "*" there lets one rule stand
    // for the modal whatever the argument is, instead of one rule for each value.
    m.map(S::CONFIRM_ART_MODAL("*")).toView<ConfirmArtModal>().withMediator<ConfirmArtModalMediator>().asDynamic();
    // One rule serves the corner button on three screens. DONE_SCREEN is absent here although the
    // asset guard's list has it, so the two lists are not interchangeable.
    m.map({S::HOME_SCREEN, S::MAIN_SCREEN, S::HELP_SCREEN}).toView<CornerButton>().withMediator<CornerButtonMediator>().initialize();
    // Mapped with the pattern, so the spinner is not tied to a particular screen and a new state
    // needs no spinner rule.
    m.map("*").toView<Spinner>().withMediator<SpinnerMediator>().initialize();
    // clang-format on
}

} // namespace app
