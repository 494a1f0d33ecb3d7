/*
 * Converts a clip's frame event to its named form, passing the clip pointer along.
 */
#include "framework/skyframe/NativePacerEvent.h"

namespace framework {

NativePacerEvent NativePacerEvent::from(const clips::FrameEvent& event) {
    return {std::string(typeName(event.type)), event.movie};
}

std::string_view NativePacerEvent::typeName(clips::FrameEventType type) {
    switch (type) {
    case clips::FrameEventType::FirstFrame:
        return FIRST_FRAME;
    case clips::FrameEventType::LastFrame:
        return LAST_FRAME;
    // Leaves the switch for the shared return, which also gives unlisted values a name.
    case clips::FrameEventType::EnterFrame:
        break;
    }
    return ENTER_FRAME;
}

} // namespace framework
