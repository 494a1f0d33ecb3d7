#pragma once
// The engine's node of a timeline: children placed at times of its own, rendered in step.
//
// The Timeline handle owns it; the engine's top level and a parent timeline reach it. At each
// render it brings every child to (its local time - the child's anchor): in start order going
// forward, in reverse order going backward, so where children share a property the one that
// lies later in the direction of play wins. Children added while it renders wait until the
// render ends. It completes at the end of its last child and reports onComplete; played back to
// its start it reports onReverseComplete.

#include "platform/signals/Signal.h"
#include "platform/tween/Animation.h"

#include <memory>
#include <vector>

namespace tween {

class TimelineNode final : public Animation {
public:
    TimelineNode(Tweens* engine, double delay) : Animation(engine, delay) {}

    void render(double time, bool suppressEvents) override;
    double totalDuration() const override;
    TimelineNode* asTimeline() override { return this; }

    // Places child so that its local time 0 lies at `at` plus its own delay.
    void add(std::shared_ptr<Animation> child, double at);

    template <typename Visit> void forEachChild(Visit&& visit) const {
        for (const auto* list : {&_children, &_pending}) {
            for (const auto& child : *list) {
                visit(*child);
            }
        }
    }

    signals::Signal<> onComplete;
    signals::Signal<> onReverseComplete;

private:
    void insertSorted(std::shared_ptr<Animation> child);
    void settle();

    std::vector<std::shared_ptr<Animation>> _children; // by anchor, equal ones in order added
    std::vector<std::shared_ptr<Animation>> _pending;
    int _depth = 0;
};

} // namespace tween
