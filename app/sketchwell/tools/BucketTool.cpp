/*
 * Lays growing, tinted splodges along a drag and bakes them into a layer made for that stroke. The
 * base tool's press, move and release arrive as start, update and end, which share one container
 * of live clips, the current splodge and a running scale. A short stroke does not finish in end:
 * its growth tween and its splash both report to checkCompletion, which calls end again once
 * nothing is left. Every finished stroke passes through endNormally, which resets the state the
 * next press relies on. Missing clips or sounds are tolerated: the tool then lays no paint or
 * stays silent.
 */
#include "app/sketchwell/tools/BucketTool.h"

#include "app/model/ids/SndId.h"
#include "app/sketchwell/tools/gen/Splash.h"

#include "framework/basis/Log.h"
#include "framework/math/Rnd.h"
#include "framework/sound/AudioGroup.h"
#include "platform/tween/Tweens.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace app {

namespace {

// Both scale axes of a display object, as tween properties.
std::vector<tween::Prop> scaleProps(native::DisplayObject& object, double target) {
    // The getters and setters hold a plain pointer and do not keep the object alive. For a growth,
    // the GrowingFill entry holds the splodge until its tween has completed or been killed.
    native::DisplayObject* raw = &object;
    return {tween::Prop{"scaleX", [raw] { return raw->scaleX(); },
                        [raw](double v) { raw->setScaleX(v); }, target},
            tween::Prop{"scaleY", [raw] { return raw->scaleY(); },
                        [raw](double v) { raw->setScaleY(v); }, target}};
}

} // namespace

BucketTool::BucketTool(std::vector<ClipFactory> fills, framework::AudioGroup& fx,
                       tween::Tweens& tweens)
    : _container(std::make_shared<native::Sprite>()), _fx(fx), _tweens(tweens),
      _sound_start(SndId::PAINT_SPLODGE1), _sound_busy(SndId::PAINT_SLODGE_LONG),
      _sound_complete(SndId::PAINT_SPLODGE2) {
    // Calling an empty std::function throws, so empty factories are dropped here and createFill
    // can call whichever one it picks.
    std::erase_if(fills, [](const ClipFactory& factory) { return !factory; });
    _fillClasses = std::move(fills);
    _fillClassesLastIndex = int32_t(_fillClasses.size()) - 1;
    if (_fillClasses.empty()) {
        framework::log().warn("The paint tin has no splodge clips: it will lay no paint");
    }
    setSize(1);
    _container->setMouseEnabled(false);
    _container->setMouseChildren(false);
    _container->setTabEnabled(false);
    for (const std::string* id : {&_sound_start, &_sound_busy, &_sound_complete}) {
        if (_fx.getItem(*id) == nullptr) {
            framework::log().warn("The paint tin's sound (" + *id + ") is not in the group (" +
                                  _fx.id() + "): it stays silent");
        }
    }
    if (framework::AudioItem* busy = _fx.getItem(_sound_busy)) {
        busy->setLoops(BUSY_LOOPS);
    }
}

// Only the growths are stopped here. A splash may play on, and its callback then finds _lifetime
// expired and leaves the tool alone.
BucketTool::~BucketTool() {
    for (GrowingFill& growing : _fillsBeingTweened) {
        growing.tween.kill();
    }
}

void BucketTool::deactivate() {
    stopSound(_sound_busy);
    // The layer is released only in endNormally, so a held layer means a stroke is still being
    // drawn or is waiting for its growth.
    if (_layer || !_fillsBeingTweened.empty()) {
        finishAtOnce();
    }
    BaseTool::deactivate();
}

void BucketTool::setSize(double value) {
    BaseTool::setSize(value);
    updateSpacing();
}

void BucketTool::setNewFillThreshold(int32_t value) {
    _fakeNewFillThreshold = value;
    updateSpacing();
}

void BucketTool::setSpeed(double value) {
    _speed = value;
    updateSpacing();
}

void BucketTool::updateSpacing() {
    // Held to the 32-bit range: a size or speed of 0 gives no new splodge at all, rather than
    // an undefined conversion.
    constexpr double LOW = std::numeric_limits<int32_t>::min();
    constexpr double HIGH = std::numeric_limits<int32_t>::max();
    // With threshold 10, size 1 and speed 2.5 the spacing is 4; at size 3 it is 10 / 7.5 = 1.33,
    // cut to 1.
    const double spacing = std::trunc(double(_fakeNewFillThreshold) / (_size * _speed));
    // 0 / 0 is NaN, which clamp would let through to the cast, so it is caught first and gives 0.
    // 10 / 0 is infinite and becomes the largest int32_t.
    _newFillThreshold = std::isnan(spacing) ? 0 : int32_t(std::clamp(spacing, LOW, HIGH));
}

void BucketTool::start(int32_t id) {
    stopSound(_sound_busy);
    stopSound(_sound_complete);
    playSound(_sound_start);

    _layer = invokeLayerFactory();
    const native::Point p = _input ? _input->getPoint(id) : native::Point{};
    _startPt = p;
    _latestFillStartPt = p;
    _updateCounter = 0;
    createFill();
    if (_fill) {
        _fill->setPosition(p.x, p.y);
    }
    if (_layer) {
        _layer->enterEditMode(_container);
    }
}

void BucketTool::update(int32_t id) {
    // A start sound missing from the group counts as not playing, so the busy sound then begins
    // with the first update.
    if (!isSoundPlaying(_sound_start) && !isSoundPlaying(_sound_busy)) {
        playBusySound();
    }
    if (!_layer || !_input) {
        return;
    }
    const native::Point p = _input->getPoint(id);
    // (0, 0) stands for no previous point, so a point on either axis only counts as one.
    if (_prevX != 0 && _prevY != 0) {
        // At the default speed and ease each counted update adds 0.625, so the fourth one brings
        // the scale from 1 to 3.5.
        _scale += _speed * _ease;
        if (_fill) {
            _fill->setScale(_scale);
        }
        // Measured in a straight line from where the current splodge was laid, not along the path.
        // With a spacing of 4, a distance of exactly 4 lays nothing new.
        const double distance = std::hypot(p.x - _latestFillStartPt.x, p.y - _latestFillStartPt.y);
        if (distance > _newFillThreshold) {
            // The old splodge must be baked before the new one joins the container. The new one
            // appears at scale 1 and takes the stroke's running scale at the next counted update.
            flush();
            createFill();
            if (_fill) {
                _fill->setPosition(p.x, p.y);
            }
            _latestFillStartPt = p;
        }
        ++_updateCounter;
    }
    // Stored even when the update was not counted: the first update of a stroke only sets the
    // previous point, and counting begins with the second.
    _prevX = p.x;
    _prevY = p.y;
}

// Runs at the release and, for a short stroke, once more from checkCompletion. While a growth is
// pending it leaves the layer open, because the growing splodge has still to be baked into it.
void BucketTool::end(int32_t id, bool isLastPoint) {
    stopSound(_sound_busy);
    playSound(_sound_complete);
    if (_updateCounter < SHORT_STROKE_UPDATES && _fill) {
        endShortStroke(id, isLastPoint);
        return;
    }
    if (!_fillsBeingTweened.empty()) {
        return;
    }
    endNormally();
}

void BucketTool::endShortStroke(int32_t id, bool isLastPoint) {
    // The second run of the end, from the completion check, takes the normal path.
    _updateCounter = SHORT_STROKE_UPDATES;
    const std::weak_ptr<bool> life = _lifetime;

    const auto splash = Splash::create(_tweens, colour());
    splash->setPosition(_fill->x(), _fill->y());
    splash->setScaleX(_fill->scaleX());
    splash->setScaleY(_fill->scaleY());
    _container->addChild(splash);
    // The links of splashes gone already are dropped first, so only live ones are kept.
    std::erase_if(_splashDisposals,
                  [](const SplashDisposal& disposal) { return !disposal.link.isConnected(); });
    _splashDisposals.push_back(
        {splash.get(), splash->onDispose().connectOnce(signals::ListenerKey(this, 0),
                                                       [this, life, id, isLastPoint] {
                                                           if (!life.expired()) {
                                                               checkCompletion(id, isLastPoint);
                                                           }
                                                       })});

    // Five counted updates at the defaults give a scale of 4.125 and a target of 14.125. The
    // growth begins at the splodge's own scale, which is still 1 if it was laid by the last
    // update.
    const double target = _scale + GROWTH_SCALE;
    tween::TweenOptions options;
    options.onComplete = [this, life, id, isLastPoint] {
        if (!life.expired()) {
            fill_grown_handler(id, isLastPoint);
        }
    };
    const tween::TweenHandle growth =
        _tweens.to(_fill, GROWTH_SECONDS, scaleProps(*_fill, target), std::move(options));
    // The target is kept with the tween so that finishAtOnce can jump straight to it.
    _fillsBeingTweened.push_back({_fill, growth, target});
}

void BucketTool::fill_grown_handler(int32_t id, bool isLastPoint) {
    if (_fillsBeingTweened.empty()) {
        return;
    }
    // Growths all last equally long and are queued in starting order, so the one that has just
    // completed is at the front.
    const std::shared_ptr<clips::MovieClip> grown = std::move(_fillsBeingTweened.front().fill);
    _fillsBeingTweened.pop_front();
    if (_layer) {
        // Baked while the splodge is still in the container; removing it first would lose its
        // paint.
        _layer->draw();
    }
    if (grown->parent() == _container.get()) {
        _container->removeChild(*grown);
    }
    checkCompletion(id, isLastPoint);
}

// Reached from both the growth's end and the splash's disposal, so it does not matter which of
// them comes last.
void BucketTool::checkCompletion(int32_t id, bool isLastPoint) {
    if (_fillsBeingTweened.empty() && _container->numChildren() == 0) {
        end(id, isLastPoint);
    }
}

void BucketTool::endNormally() {
    flush();
    if (_layer) {
        _layer->exitEditMode(*_container);
    }
    // start does not set these three, so the next stroke depends on their being reset here.
    _prevX = 0;
    _prevY = 0;
    _scale = 1;
    _layer.reset();
}

void BucketTool::finishAtOnce() {
    for (GrowingFill& growing : _fillsBeingTweened) {
        // Killed before the scale is set, so that the tween cannot overwrite the final size.
        growing.tween.kill();
        growing.fill->setScale(growing.targetScale);
    }
    _fillsBeingTweened.clear();
    // A splash would have played out by the time its splodge finished growing.
    std::vector<std::shared_ptr<Splash>> splashes;
    // Collected first, because removing a child while looping over the container's children would
    // disturb the loop.
    for (const auto& child : _container->children()) {
        if (auto splash = std::dynamic_pointer_cast<Splash>(child)) {
            splashes.push_back(std::move(splash));
        }
    }
    for (const auto& splash : splashes) {
        // With the growth list already empty, a disposal callback could run the end again from
        // here, so the link is dropped before the splash is removed.
        std::erase_if(_splashDisposals, [&](const SplashDisposal& disposal) {
            return disposal.splash == splash.get();
        });
        _container->removeChild(*splash);
    }
    endNormally();
}

// Leaves no current splodge when there are no factories or the chosen one returns null, so callers
// test _fill before using it.
void BucketTool::createFill() {
    _fill.reset();
    if (_fillClasses.empty()) {
        return;
    }
    const auto index = std::size_t(framework::Rnd::integer(0, _fillClassesLastIndex));
    auto made = _fillClasses[index]();
    if (!made) {
        return;
    }
    // Only scaled while live, so drawn once.
    made->setCacheAsBitmap(true);
    made->setColorTransform(_colourTransform);
    _container->addChild(made);
    _fill = std::move(made);
}

void BucketTool::flush() {
    if (_layer) {
        _layer->draw();
    }
    _container->removeChildren();
    _fill.reset();
}

bool BucketTool::isSoundPlaying(const std::string& id) const {
    const framework::AudioItem* item = _fx.getItem(id);
    return item != nullptr && item->isPlaying();
}

void BucketTool::playSound(const std::string& id) {
    if (framework::AudioItem* item = _fx.getItem(id)) {
        item->play();
    }
}

void BucketTool::stopSound(const std::string& id) {
    if (framework::AudioItem* item = _fx.getItem(id)) {
        item->stop();
    }
}

void BucketTool::playBusySound() {
    if (framework::AudioItem* item = _fx.getItem(_sound_busy)) {
        // Every repeat uses one up, so each drag starts with the full count.
        item->setLoops(BUSY_LOOPS);
        item->play();
    }
}

} // namespace app
