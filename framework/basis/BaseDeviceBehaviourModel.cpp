#include "framework/basis/BaseDeviceBehaviourModel.h"

#include "platform/native/Stage.h"

namespace framework {

BaseDeviceBehaviourModel::~BaseDeviceBehaviourModel() {
    stopListeningToStage();
}

void BaseDeviceBehaviourModel::init(native::Stage& stage, bool /*handleHardKeys*/) {
    stopListeningToStage();
    _stage = &stage;
    _stage->onActivate().add(this, &BaseDeviceBehaviourModel::stage_activate_handler);
    _stage->onDeactivate().add(this, &BaseDeviceBehaviourModel::stage_deactivate_handler);
    _isListeningToStage = true;
}

void BaseDeviceBehaviourModel::stopListeningToStage() {
    if (!_isListeningToStage) {
        return;
    }
    _stage->onActivate().remove(this, &BaseDeviceBehaviourModel::stage_activate_handler);
    _stage->onDeactivate().remove(this, &BaseDeviceBehaviourModel::stage_deactivate_handler);
    _isListeningToStage = false;
}

void BaseDeviceBehaviourModel::stage_activate_handler() {
    _onActivate.dispatch();
}

void BaseDeviceBehaviourModel::stage_deactivate_handler() {
    _onDeactivate.dispatch();
}

} // namespace framework
