#pragma once
// Connects the modal backdrop to the app. The state map makes it with the view at boot and
// both live as long as the app. It lays the view over the whole visible stage with the app's
// version, picks its colour on every state update while a modal is up (pale white under the
// confirm-art modal, dark blue otherwise), and closes every modal on a tap.
//
// Its transitions complete at once: the view fades in after the modal has started to rise and
// vanishes at once when the modal goes.

#include "app/view/modal/bg/ModalBg.h"

#include "framework/basis/StateMediator.h"
#include "platform/inject/Dependencies.h"
#include "platform/inject/StateRoles.h"
#include "platform/signals/Connection.h"

#include <memory>
#include <string>

namespace framework {
class AppDescriptorModel;
}
namespace navigation {
class StateNavigator;
}

namespace app {

class ResolutionModel;

class ModalBgMediator : public framework::StateMediator<ModalBg>, public inject::UpdateBehaviour {
public:
    static constexpr int AREA_BORDER = 2;

    using Dependencies =
        inject::Deps<ResolutionModel, navigation::StateNavigator, framework::AppDescriptorModel>;

    // Everything but the view outlives the mediator.
    ModalBgMediator(std::shared_ptr<ModalBg> view, ResolutionModel& resolution,
                    navigation::StateNavigator& navigator,
                    const framework::AppDescriptorModel& descriptor);

    void initialize() override;
    void destroy() override;
    void intro() override;
    void outro() override;
    void updateState(const std::string& truncated, const std::string& full) override;

    // "v" and the version number, then "-" and the label when it is not empty.
    std::string getAppVersion() const;

private:
    void click_handler();

    ResolutionModel& _resolution;
    navigation::StateNavigator& _navigator;
    const framework::AppDescriptorModel& _descriptor;
    signals::ConnectionList _connections;
};

} // namespace app
