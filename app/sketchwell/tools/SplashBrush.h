#pragma once
// The plain brush (tool id "BRUSH"): a line in one colour that throws a paint splash where the
// stroke begins and another where it ends. The surface reports the stroke's end at the release,
// but the brush finishes the stroke (bakes its last part, takes the tip out, lets go of the
// layer) only once the end splash has played out, so that the splash shows over the live line.
// The pending end is completed once, by the first of: the end splash's disposal, the next
// stroke's start (the bake then includes the frame the end splash shows), or deactivation (the
// end splash is taken away first, so it never reaches the bitmap). A stroke cut off before its
// release by deactivation throws no end splash and is finished at once.

#include "app/sketchwell/tools/gen/Splash.h"

#include "sketchwell/tools/BrushTool.h"

#include <functional>
#include <memory>
#include <optional>

namespace tween {
class Tweens;
}

namespace app {

class SplashBrush : public sketchwell::BrushTool {
public:
    explicit SplashBrush(tween::Tweens& tweens);

    void deactivate() override;

    // Whether a stroke's end waits for its end splash.
    bool hasPendingEnd() const { return _pendingEnd.has_value(); }

protected:
    void start(int32_t id) override;
    void end(int32_t id, bool isLastPoint) override;
    // No end splash: the end would wait for it while the tool no longer holds its layer.
    void endCutOffStroke(int32_t id, bool isLastPoint) override;
    // A splash thrown, and the link of its `onDispose` function, which the tool lets go of
    // when it no longer waits for the splash.
    struct ThrownSplash {
        std::shared_ptr<Splash> splash;
        signals::Connection disposal;
    };

    // Puts a splash in the tool's colour at the id's sample before the latest, in the held
    // layer; `onDispose` runs once when it disposes, or at once when the id's stroke has ended.
    // The splash is null when none was made.
    ThrownSplash splash(int32_t id, std::function<void()> onDispose = {});

private:
    struct PendingEnd {
        int32_t id = 0;
        bool isLastPoint = true;
        // Identifies the stroke, so a late splash never ends a later stroke.
        uint64_t serial = 0;
        // Held, so that the end comes on time even when the layer has let go of the splash.
        std::shared_ptr<Splash> splash;
        signals::Connection splashDisposal;
        // The colour the stroke was painted in: a colour picked while its end splash plays
        // belongs to the next stroke.
        native::ColorTransform colourTransform;
    };

    void completePendingEnd(bool isSplashBaked);
    signals::ListenerKey pendingKey(uint64_t serial) const { return {this, std::size_t(serial)}; }

    tween::Tweens& _tweens;
    std::optional<PendingEnd> _pendingEnd;
    uint64_t _endSerial = 0;
};

} // namespace app
