#pragma once
// The paint tin (tool id "BUCKET"). Not a flood fill: along the finger's path it lays paint
// splodges, editor clips tinted in the tin's colour, that keep growing as the drag goes on, and
// bakes them into a new layer of its own for every stroke.
//
// The flow of a stroke:
// 1. press: the start sound; a new layer; a first splodge at the finger; the container of live
//    splodges goes into the layer (moving, with what it holds, out of a layer it still lies in);
// 2. each update: the drag loop starts once the start sound is over; every counted update grows
//    the stroke's scale by speed × ease and gives it to the current splodge; past the spacing
//    the layer is baked, the container emptied and a new splodge laid at the finger;
// 3. release: the complete sound. A long stroke bakes and lets go of the layer at once. A short
//    one (fewer than ten counted updates) throws a splash over its splodge and grows it by ten in
//    half a second; when nothing grows any more and the container is empty, the end runs again
//    (the complete sound a second time) and takes the normal path. The surface has reported the
//    stroke's end at the release already.
//
// Deactivation finishes a stroke under way or ending at once, as it would have looked, so a tool
// change during the growth loses no paint and the drag loop never plays on.

#include "app/sketchwell/tools/ClipFactory.h"

#include "platform/native/Sprite.h"
#include "platform/tween/TweenHandle.h"
#include "sketchwell/tools/BaseTool.h"

#include <deque>
#include <memory>
#include <string>
#include <vector>

namespace framework {
class AudioGroup;
}
namespace tween {
class Tweens;
}

namespace app {

class BucketTool : public sketchwell::BaseTool {
public:
    static constexpr double DEFAULT_SPEED = 2.5;
    static constexpr double DEFAULT_EASE = 0.25;
    static constexpr int32_t DEFAULT_NEW_FILL_THRESHOLD = 10;
    // Fewer counted updates than this make a short stroke.
    static constexpr int32_t SHORT_STROKE_UPDATES = 10;
    static constexpr int32_t BUSY_LOOPS = 1000;
    static constexpr double GROWTH_SECONDS = 0.5;
    static constexpr double GROWTH_SCALE = 10;

    // `fx` is the sound group "fx" holding the tin's three sounds, `tweens` the engine of the
    // growth and the splash; both outlive the tool.
    BucketTool(std::vector<ClipFactory> fills, framework::AudioGroup& fx, tween::Tweens& tweens);
    ~BucketTool() override;

    void deactivate() override;

    // The base setter, then the spacing follows.
    void setSize(double value) override;
    // The spacing threshold as set; the spacing in units is threshold / (size × speed), cut
    // toward zero.
    int32_t newFillThreshold() const { return _fakeNewFillThreshold; }
    void setNewFillThreshold(int32_t value);
    double speed() const { return _speed; }
    void setSpeed(double value);
    // The growth per counted update is speed × ease; the spacing does not depend on it.
    double ease() const { return _ease; }
    void setEase(double value) { _ease = value; }

protected:
    void start(int32_t id) override;
    void update(int32_t id) override;
    void end(int32_t id, bool isLastPoint) override;
    // A new splodge of a clip chosen at random, tinted in the tool's colour of this moment, on
    // top of the container; it becomes the current splodge, at scale 1.
    void createFill();
    // Bakes the held layer, empties the container and forgets the current splodge.
    void flush();

private:
    struct GrowingFill {
        std::shared_ptr<clips::MovieClip> fill;
        tween::TweenHandle tween;
        double targetScale = 1;
    };
    // The tool's listener on the disposal of a splash it threw.
    struct SplashDisposal {
        const native::DisplayObject* splash;
        signals::Connection link;
    };

    void endShortStroke(int32_t id, bool isLastPoint);
    void endNormally();
    void fill_grown_handler(int32_t id, bool isLastPoint);
    // Runs the end again once nothing grows and the container is empty.
    void checkCompletion(int32_t id, bool isLastPoint);
    // Every growth jumps to its end, the splashes go, and the stroke takes the normal end.
    void finishAtOnce();
    void updateSpacing();

    // Sounds are looked up by id on every use: an item lives only as long as the asset group
    // that brought it, the group for the life of the sound tree.
    bool isSoundPlaying(const std::string& id) const;
    void playSound(const std::string& id);
    void stopSound(const std::string& id);
    void playBusySound();

    std::shared_ptr<native::Sprite> _container;
    std::shared_ptr<clips::MovieClip> _fill;
    std::vector<ClipFactory> _fillClasses;
    int32_t _fillClassesLastIndex = -1;
    native::Point _startPt;
    native::Point _latestFillStartPt;
    int32_t _updateCounter = 0;
    double _prevX = 0;
    double _prevY = 0;
    double _speed = DEFAULT_SPEED;
    double _ease = DEFAULT_EASE;
    double _scale = 1;
    int32_t _fakeNewFillThreshold = DEFAULT_NEW_FILL_THRESHOLD;
    int32_t _newFillThreshold = DEFAULT_NEW_FILL_THRESHOLD;
    // Oldest first.
    std::deque<GrowingFill> _fillsBeingTweened;
    std::vector<SplashDisposal> _splashDisposals;
    framework::AudioGroup& _fx;
    tween::Tweens& _tweens;
    const std::string _sound_start;
    const std::string _sound_busy;
    const std::string _sound_complete;
    // Growth tweens and splashes may outlive the tool; their callbacks check this first.
    std::shared_ptr<bool> _lifetime = std::make_shared<bool>(true);
};

} // namespace app
