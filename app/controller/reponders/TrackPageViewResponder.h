#pragma once
// Sends an analytics screen view for every state but the root, modal states included.

#include "platform/inject/Dependencies.h"
#include "platform/inject/StateRoles.h"

#include <string>

namespace framework {
class ITracker;
}

namespace app {

class TrackPageViewResponder : public inject::UpdateBehaviour {
public:
    using Dependencies = inject::Deps<framework::ITracker>;

    explicit TrackPageViewResponder(framework::ITracker& tracker) : _tracker(tracker) {}

    void updateState(const std::string& truncated, const std::string& full) override;

private:
    framework::ITracker& _tracker;
};

} // namespace app
