#pragma once
// The registry of the painting tools: it makes every tool the child can use once, tunes each,
// keeps the active tool and its id, and applies colours, sizes and pictures to it.
//
// The flow: the drawer selections reach the model through the commands of app/controller/drawer,
// which call `setTool` or an `activate…` operation. `setTool` reports on `onToolChanged` only
// when another tool object becomes active; the applied settings go out on `onToolUpdated`. The
// canvas follows both and hands the tool to its surface, which borrows it: the model owns every
// tool for the app's life. A canvas clear calls `clearInteractiveTools` first, so that the live
// items and sticker clips go before the surface is cleared.
//
// Takes the clock (for its tween engine), the sound tree and the clip clock in place of the
// injector; all of them outlive the model. The set-up runs in the constructor, so a model is
// never without its tools.

#include "app/signals/model/ToolChangedSignal.h"
#include "app/signals/model/ToolUpdatedSignal.h"
#include "platform/inject/Dependencies.h"

#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace assets {
class AssetScale;
class SoundAssets;
} // namespace assets
namespace framework {
class NativePacer;
}
namespace native {
class Bitmap;
}
namespace sketchwell {
class EraserTool;
class ImageStampTool;
class ITool;
} // namespace sketchwell
namespace tween {
class Clock;
}

namespace app {

class AnimatedStickerTool;
class BubbleTool;
class BucketTool;
class MultiColourBrushTool;
class MuddyPuddleTool;
class SpaceHopperTool;
class SplashBrush;
class TrumpetTool;
class WandTool;

class ToolsModel {
public:
    static constexpr double NOT_A_NUMBER = std::numeric_limits<double>::quiet_NaN();

    // The tuning of the set-up.
    static constexpr uint32_t BRUSH_COLOUR = 0xF19157;
    static constexpr double ERASER_SIZE = 75;
    static constexpr double BUCKET_SIZE = 5;
    static constexpr double BUCKET_SPEED = 1;
    static constexpr int32_t BUCKET_NEW_FILL_THRESHOLD = 20;
    static constexpr uint32_t BUCKET_COLOUR = 0xFFF068;
    static constexpr int32_t BUBBLE_SPACING = 150;
    static constexpr int32_t TRUMPET_SPACING = 150;
    static constexpr int32_t WAND_SPACING = 50;
    static constexpr int32_t SPACE_HOPPER_SPACING = 100;
    static constexpr int32_t MUDDY_PUDDLE_SPACING = 60;
    static constexpr double ITEM_SIZE = 1;
    // From the first colour pick on, the bucket paints at this size.
    static constexpr double BUCKET_PICK_SIZE = 1;

    using Dependencies = inject::Deps<ToolChangedSignal, ToolUpdatedSignal, assets::AssetScale,
                                      tween::Clock, assets::SoundAssets, framework::NativePacer>;

    ToolsModel(ToolChangedSignal& onToolChanged, ToolUpdatedSignal& onToolUpdated,
               assets::AssetScale& assetScale, tween::Clock& clock, assets::SoundAssets& snd,
               framework::NativePacer& jug);
    ~ToolsModel();
    ToolsModel(const ToolsModel&) = delete;
    ToolsModel& operator=(const ToolsModel&) = delete;

    // Makes the tool of that id active and reports it when it is another object than the
    // active one. "BRUSH" and "MULTI_COLOUR_BRUSH" also set which brush was chosen last, even
    // when nothing else changes. An unknown id is logged and changes nothing.
    void setTool(std::string_view id);

    // Applies the settings to the active tool and reports it on `onToolUpdated`. A size or
    // alpha that is not a number is left as it is; the colour's top byte is ignored.
    void updateActiveTool(uint32_t colour, double size = NOT_A_NUMBER, double alpha = NOT_A_NUMBER);

    void activateBrush(uint32_t colour, double size, double alpha = 1);
    // Also gives the bucket its painting size.
    void activateBucket(uint32_t colour, double alpha = 1);
    // Selects the stamp; a picture given becomes its picture and is reported.
    void activateImageStamp(std::shared_ptr<native::Bitmap> picture = nullptr);
    // Selects the animated sticker tool; a controller class other than its current one becomes
    // its class and is reported.
    void activateAnimatedSticker(const std::string& controllerClass);

    // Removes, unbaked, the live items and sticker clips of the tools that keep them.
    void clearInteractiveTools();

    sketchwell::ITool& activeTool() const { return *_activeTool; }
    const std::string& activeToolId() const { return _activeToolId; }
    bool wasPrevBrushMulti() const { return _wasPrevBrushMulti; }

    // The tool of an id, or null for an id the model does not know.
    sketchwell::ITool* toolOrNull(std::string_view id) const;

    SplashBrush& brush() const { return *_brush; }
    MultiColourBrushTool& multiColourBrush() const { return *_multiColourBrush; }
    BucketTool& bucket() const { return *_bucket; }
    sketchwell::EraserTool& eraser() const { return *_eraser; }
    sketchwell::ImageStampTool& imageStamp() const { return *_imageStamp; }
    AnimatedStickerTool& animatedSticker() const { return *_animatedSticker; }
    MuddyPuddleTool& muddyPuddle() const { return *_muddyPuddle; }
    BubbleTool& bubble() const { return *_bubble; }
    WandTool& wand() const { return *_wand; }
    SpaceHopperTool& spaceHopper() const { return *_spaceHopper; }
    TrumpetTool& trumpet() const { return *_trumpet; }

protected:
    void updateTool(sketchwell::ITool& tool, uint32_t colour, double size = NOT_A_NUMBER,
                    double alpha = NOT_A_NUMBER);

private:
    void init(tween::Clock& clock, assets::SoundAssets& snd, framework::NativePacer& jug);
    void tune(const assets::AssetScale& assetScale);
    void notifyUpdated();

    ToolChangedSignal& _onToolChanged;
    ToolUpdatedSignal& _onToolUpdated;

    std::unique_ptr<SplashBrush> _brush;
    std::unique_ptr<MultiColourBrushTool> _multiColourBrush;
    std::unique_ptr<sketchwell::EraserTool> _eraser;
    std::unique_ptr<sketchwell::ImageStampTool> _imageStamp;
    std::unique_ptr<AnimatedStickerTool> _animatedSticker;
    std::unique_ptr<BubbleTool> _bubble;
    std::unique_ptr<BucketTool> _bucket;
    std::unique_ptr<TrumpetTool> _trumpet;
    std::unique_ptr<WandTool> _wand;
    std::unique_ptr<SpaceHopperTool> _spaceHopper;
    std::unique_ptr<MuddyPuddleTool> _muddyPuddle;
    // Every tool under its id, filled once by the set-up.
    std::vector<std::pair<std::string_view, sketchwell::ITool*>> _tools;

    sketchwell::ITool* _activeTool = nullptr;
    std::string _activeToolId;
    bool _wasPrevBrushMulti = false;
};

} // namespace app
