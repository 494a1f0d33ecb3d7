/*
 * Connects the gesture library to the native stage for its input and to the GPU stage for a
 * further hit test.
 */
#include "framework/skyframe/BootHandwave.h"

#include "framework/basis/Log.h"
#include "platform/gestures/GestureManager.h"
#include "platform/gestures/GpuTouchHitTester.h"
#include "platform/gestures/NativeInputAdapter.h"
#include "platform/gpu/Skyframe.h"

#include <memory>

namespace framework {

void BootHandwave::execute() {
    log().debug("...");
    // An adapter installed earlier is kept, while the hit tester below is added on each run.
    if (!_gestures.hasInputAdapter()) {
        _gestures.setInputAdapter(std::make_unique<gestures::NativeInputAdapter>(
            _skyframe.nativeOverlay().sharedStage()));
    }
    _gestures.addHitTester(std::make_unique<gestures::GpuTouchHitTester>(_skyframe.sharedStage()),
                           GPU_HIT_TEST_PRIORITY);
}

} // namespace framework
