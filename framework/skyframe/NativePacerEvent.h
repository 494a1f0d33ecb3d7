#pragma once
// The clip clock's frame events under their type names. The clock dispatches a
// clips::FrameEvent on each clip it steps (MovieClip::onFrameEvent); this gives such an event
// its name, for listeners and log lines that go by name. The event does not bubble: it is told
// on the clip alone.

#include "platform/clips/FrameEvent.h"

#include <string>
#include <string_view>

namespace framework {

struct NativePacerEvent {
    static constexpr std::string_view FIRST_FRAME = "FIRST_FRAME";
    static constexpr std::string_view ENTER_FRAME = "ENTER_FRAME";
    static constexpr std::string_view LAST_FRAME = "LAST_FRAME";

    std::string type;
    clips::MovieClip* movie = nullptr; // the clip the event was dispatched on

    bool bubbles() const { return false; }

    static NativePacerEvent from(const clips::FrameEvent& event);
    static std::string_view typeName(clips::FrameEventType type);
};

} // namespace framework
