/*
 * Sets the backdrop up once and afterwards only relays. `initialize` places the view, builds it
 * and then gives it the version text, in that order. State updates choose the colour, and a tap
 * goes to the navigator, not back to the view.
 */
#include "app/view/modal/bg/ModalBgMediator.h"

#include "app/model/ResolutionModel.h"
#include "app/model/ids/SecId.h"
#include "framework/runtime/AppDescriptorModel.h"
#include "platform/navigation/StateNavigator.h"

namespace app {

ModalBgMediator::ModalBgMediator(std::shared_ptr<ModalBg> view, ResolutionModel& resolution,
                                 navigation::StateNavigator& navigator,
                                 const framework::AppDescriptorModel& descriptor)
    : StateMediator(std::move(view)), _resolution(resolution), _navigator(navigator),
      _descriptor(descriptor) {}

void ModalBgMediator::initialize() {
    StateMediator::initialize();
    ModalBg& view = *viewComponent();
    // Position and area are both asked for with the "left", "top" anchor, so the area fits the
    // origin the view has just been given.
    const native::Point position = _resolution.getActualPosition("left", "top");
    view.setPosition(position.x, position.y);
    view.init(_resolution.getAdjustedStageArea("left", "top", AREA_BORDER));
    _connections += view.onClick.connect(this, &ModalBgMediator::click_handler);
    // Must follow `init`, whose area decides where the label sits.
    view.setVersion(getAppVersion());
}

void ModalBgMediator::destroy() {
    _connections.clear();
}

// Number "2.1" with label "beta" gives "v2.1-beta"; with no label it is "v2.1", and with no number
// either just "v".
std::string ModalBgMediator::getAppVersion() const {
    std::string version = "v" + _descriptor.versionNumber().value_or("");
    const std::string label = _descriptor.versionLabel().value_or("");
    if (!label.empty()) {
        version += "-" + label;
    }
    return version;
}

void ModalBgMediator::updateState(const std::string&, const std::string&) {
    const bool isConfirmArt = _navigator.isActive(SecId::CONFIRM_ART_MODAL("*"));
    // Cheap to repeat on each update: the view returns early when the colour is unchanged.
    viewComponent()->setColour(isConfirmArt ? ModalBg::PALE_WHITE : ModalBg::DARK_BLUE);
}

void ModalBgMediator::intro() {
    StateMediator::intro();
    viewComponent()->intro();
}

void ModalBgMediator::outro() {
    StateMediator::outro();
    viewComponent()->outro();
}

// Does not hide the backdrop itself; that happens in `outro`.
void ModalBgMediator::click_handler() {
    _navigator.removeDynamic();
}

} // namespace app
