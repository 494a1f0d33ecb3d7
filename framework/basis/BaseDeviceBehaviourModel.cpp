/*
 * Passes the stage's activation and deactivation on through the model's own signals, so listeners
 * need not know the stage.
 */
#include "framework/basis/BaseDeviceBehaviourModel.h"

#include "platform/native/Stage.h"

namespace framework {

void BaseDeviceBehaviourModel::init(native::Stage& stage, bool /*handleHardKeys*/) {
    // Drops the connections of an earlier init, which would otherwise dispatch each event twice.
    _stageConnections.clear();
    _stage = &stage;
    _stageConnections +=
        _stage->onActivate().connect(this, &BaseDeviceBehaviourModel::stage_activate_handler);
    _stageConnections +=
        _stage->onDeactivate().connect(this, &BaseDeviceBehaviourModel::stage_deactivate_handler);
}

void BaseDeviceBehaviourModel::stage_activate_handler() {
    _onActivate.dispatch();
}

void BaseDeviceBehaviourModel::stage_deactivate_handler() {
    _onDeactivate.dispatch();
}

} // namespace framework
