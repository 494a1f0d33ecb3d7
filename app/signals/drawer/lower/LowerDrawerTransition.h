#pragma once
// The lower drawer's movement, relayed by its mediator: "OPEN" as it starts to slide open,
// "OPEN_COMPLETE" once open, and "CLOSE_COMPLETE" both as a close starts (CLOSE has that value)
// and once it has closed. Its command hides the canvas while the drawer is open and shows it as
// soon as the drawer starts to close. The signal keeps the last status, which the canvas
// replacer reads on a touch (it acts only while the drawer is fully open) and the canvas model
// before it shows the canvas (not over the open drawer).

#include "platform/signals/Signal.h"

#include <string>
#include <string_view>

namespace app {

class LowerDrawerTransition : public signals::Signal<const std::string&> {
public:
    static constexpr std::string_view OPEN = "OPEN";
    static constexpr std::string_view OPEN_COMPLETE = "OPEN_COMPLETE";
    static constexpr std::string_view CLOSE = "CLOSE_COMPLETE";
    static constexpr std::string_view CLOSE_COMPLETE = "CLOSE_COMPLETE";

    // Stores the status first, so a listener that reads `status` sees the one it is given.
    void dispatch(const std::string& status) override;
    void dispatch(std::string_view status) { dispatch(std::string(status)); }
    void dispatch(const char* status) { dispatch(std::string(status)); }

    // The status last dispatched; empty until the drawer first moves.
    const std::string& status() const { return _status; }

private:
    std::string _status;
};

} // namespace app
