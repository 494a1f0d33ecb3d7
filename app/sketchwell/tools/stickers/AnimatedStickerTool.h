#pragma once
// The animated sticker tool (tool id "ANIMATED_STICKER"): a touch puts a clip of the chosen
// sticker under the finger, on a layer of its own, and the finger drags it; the release plays
// the clip once with the sticker's sound, and at its last frame that frame is baked into the
// layer and the clip taken away. The clip plays on by itself while the child goes on painting,
// with this tool or another.
//
// The flow of a stroke:
// 1. start: the chosen sticker's controller makes a clip at the tool's size (nothing when none
//    is chosen or the controller is at capacity), the clip goes into a new layer at the touch;
// 2. update: the clip moves to the input's eased point; the first update only records it;
// 3. end: the controller plays the clip; at its last frame the clip's layer bakes it, lets go
//    of it and the controller destroys it. The tool forgets the clip and the layer at once.
//
// Controllers: the tools model hands the tool the chosen sticker as its controller's class name
// (`setAnimationClass("Kite")`, the name the content registry stores). The name is the key of
// the tool's controllers: the first touch with a name makes its controller through
// makeAnimatedSticker, and the tool keeps it for its own life, which is the app's. A name that
// names no controller is logged once, and its touches place nothing.
//
// Takes the clip clock and the sound assets in place of the injector; both outlive the tool.

#include "app/sketchwell/tools/stickers/IAnimatedSticker.h"

#include "platform/inject/Dependencies.h"
#include "platform/native/Geometry.h"
#include "sketchwell/tools/BaseTool.h"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>

namespace assets {
class SoundAssets;
}
namespace framework {
class NativePacer;
}

namespace app {

class AnimatedStickerTool : public sketchwell::BaseTool {
public:
    using Dependencies = inject::Deps<framework::NativePacer, assets::SoundAssets>;

    AnimatedStickerTool(framework::NativePacer& jug, assets::SoundAssets& snd);
    ~AnimatedStickerTool() override;

    // The controller class name of the chosen sticker; empty until the first choice.
    const std::string& animationClass() const { return _animationClass; }
    void setAnimationClass(std::string value) { _animationClass = std::move(value); }

    // Clears every controller made so far: their clips vanish unbaked, and a touch is accepted
    // again at once. A clip being dragged goes too.
    void clear();
    // A stroke cut off here plays its clip as a release would, so the clip is not left
    // registered, unplayed, for ever.
    void deactivate() override;

    // The controller made for a name, or null before its first touch.
    IAnimatedSticker* instanceOrNull(std::string_view animationClass) const;
    // The clip being placed during a stroke, or null.
    const std::shared_ptr<clips::MovieClip>& currentView() const { return _currentView; }

protected:
    void start(int32_t id) override;
    void update(int32_t id) override;
    void end(int32_t id, bool isLastPoint) override;
    // The controller of the chosen sticker, made on first use; null when none is chosen or the
    // name is unknown.
    IAnimatedSticker* getAnimation();

private:
    void releaseCurrentView();
    std::weak_ptr<sketchwell::Sketchwell> ownerHandle() const;

    framework::NativePacer& _jug;
    assets::SoundAssets& _snd;
    std::string _animationClass;
    std::shared_ptr<clips::MovieClip> _currentView;
    // The controller of the clip being placed, kept from the start: a sticker chosen during the
    // stroke is the next touch's.
    IAnimatedSticker* _currentAnimation = nullptr;
    // The stroke's previous point; none before the first update of a stroke.
    std::optional<native::Point> _prevPoint;
    std::map<std::string, std::unique_ptr<IAnimatedSticker>, std::less<>> _instances;
    std::set<std::string, std::less<>> _unknownClasses;
};

} // namespace app
