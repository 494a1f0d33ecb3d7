/*
 * Owns the drawing tools and keeps one of them active. The constructor builds the tools, files
 * them by id and gives them their starting settings. After that the activate methods go through
 * setTool, which announces a change of tool, and then adjust the tool and announce the update if
 * there is something to apply. Listeners therefore hear of a new tool before they hear of its new
 * settings. The tool table and the active pointer only borrow from the owning members.
 */
#include "app/model/ToolsModel.h"

#include "app/assets/clips/tools/BucketFill01FC.h"
#include "app/assets/clips/tools/BucketFill02FC.h"
#include "app/assets/clips/tools/BucketFill03FC.h"
#include "app/model/ids/ToolId.h"
#include "app/sketchwell/tools/BrushTuning.h"
#include "app/sketchwell/tools/BucketTool.h"
#include "app/sketchwell/tools/MultiColourBrushTool.h"
#include "app/sketchwell/tools/SplashBrush.h"
#include "app/sketchwell/tools/items/BubbleTool.h"
#include "app/sketchwell/tools/items/MuddyPuddleTool.h"
#include "app/sketchwell/tools/items/SpaceHopperTool.h"
#include "app/sketchwell/tools/items/TrumpetTool.h"
#include "app/sketchwell/tools/items/WandTool.h"
#include "app/sketchwell/tools/stickers/AnimatedStickerTool.h"
#include "framework/assets/AssetScale.h"
#include "framework/assets/SoundAssets.h"
#include "framework/basis/Log.h"
#include "framework/sound/AudioGroup.h"
#include "platform/native/Bitmap.h"
#include "platform/tween/Clock.h"
#include "sketchwell/tools/EraserTool.h"
#include "sketchwell/tools/ImageStampTool.h"

#include <cmath>

namespace app {
namespace {

// Keeps red, green and blue and drops the bits above them: 0xFF336699 becomes 0x336699.
constexpr uint32_t RGB_MASK = 0xFFFFFF;

// The paint tin plays from the group "fx". It is made here when the sounds have not been loaded
// yet, so that the tin keeps the group the loader fills later rather than a silent stand-in.
framework::AudioGroup& fxGroup(assets::SoundAssets& snd) {
    std::string error;
    if (framework::AudioGroup* fx = snd.ensureGroup({"fx"}, error)) {
        return *fx;
    }
    return snd.getGroup("fx");
}

} // namespace

ToolsModel::ToolsModel(ToolChangedSignal& onToolChanged, ToolUpdatedSignal& onToolUpdated,
                       assets::AssetScale& assetScale, tween::Clock& clock,
                       assets::SoundAssets& snd, framework::NativePacer& jug)
    : _onToolChanged(onToolChanged), _onToolUpdated(onToolUpdated),
      _brush(std::make_unique<SplashBrush>(clock.tweens())),
      _multiColourBrush(std::make_unique<MultiColourBrushTool>()),
      _eraser(std::make_unique<sketchwell::EraserTool>()),
      _imageStamp(std::make_unique<sketchwell::ImageStampTool>()) {
    // init has to run before tune, which dereferences the tools made there.
    init(clock, snd, jug);
    tune(assetScale);
}

// Defined here, where the tool classes are complete, as deleting them through their owning
// pointers requires.
ToolsModel::~ToolsModel() = default;

void ToolsModel::init(tween::Clock& clock, assets::SoundAssets& snd, framework::NativePacer& jug) {
    tween::Tweens& tweens = clock.tweens();
    _animatedSticker = std::make_unique<AnimatedStickerTool>(jug, snd);
    _bubble = std::make_unique<BubbleTool>(tweens, snd);
    // These are factories rather than clips, so each call makes a fresh fill clip.
    std::vector<ClipFactory> fills{[] { return std::make_shared<BucketFill01FC>(); },
                                   [] { return std::make_shared<BucketFill02FC>(); },
                                   [] { return std::make_shared<BucketFill03FC>(); }};
    _bucket = std::make_unique<BucketTool>(std::move(fills), fxGroup(snd), tweens);
    _trumpet = std::make_unique<TrumpetTool>(tweens, snd);
    _wand = std::make_unique<WandTool>(tweens, snd);
    _spaceHopper = std::make_unique<SpaceHopperTool>(tweens, snd);
    _muddyPuddle = std::make_unique<MuddyPuddleTool>(tweens, snd);

    // The table holds plain pointers, so it is filled after the last tool is made. Replacing an
    // owning pointer later would leave a dangling entry here.
    _tools = {{ToolId::BRUSH, _brush.get()},
              {ToolId::MULTI_COLOUR_BRUSH, _multiColourBrush.get()},
              {ToolId::BUCKET, _bucket.get()},
              {ToolId::ERASER, _eraser.get()},
              {ToolId::IMAGE_STAMP, _imageStamp.get()},
              {ToolId::ANIMATED_STICKER, _animatedSticker.get()},
              {ToolId::MUDDY_PUDDLE, _muddyPuddle.get()},
              {ToolId::BUBBLE_BLOWER, _bubble.get()},
              {ToolId::WAND, _wand.get()},
              {ToolId::SPACE_HOPPER, _spaceHopper.get()},
              {ToolId::TRUMPET, _trumpet.get()}};
    // Set directly and not through setTool, so no signal goes out for the first tool. Selecting
    // the plain brush while it is still active is silent too.
    _activeTool = _brush.get();
    _activeToolId = ToolId::BRUSH;
}

// Gives the starting values. updateTool may later replace colour, size and alpha, while nothing
// else in this class touches the item spacings or the bucket's speed and threshold.
void ToolsModel::tune(const assets::AssetScale& assetScale) {
    tuneMultiColourBrush(*_multiColourBrush);

    _brush->setColour(BRUSH_COLOUR);
    _brush->setSize(BRUSH_SIZE);

    _eraser->setSize(ERASER_SIZE);

    _bucket->setSize(BUCKET_SIZE);
    _bucket->setSpeed(BUCKET_SPEED);
    _bucket->setNewFillThreshold(BUCKET_NEW_FILL_THRESHOLD);
    _bucket->setColour(BUCKET_COLOUR);

    _bubble->setNewItemThreshold(BUBBLE_SPACING);
    _trumpet->setNewItemThreshold(TRUMPET_SPACING);
    _wand->setNewItemThreshold(WAND_SPACING);
    _spaceHopper->setNewItemThreshold(SPACE_HOPPER_SPACING);
    _muddyPuddle->setNewItemThreshold(MUDDY_PUDDLE_SPACING);

    // A sticker image then shows at its design size whatever the graphics' resolution.
    _imageStamp->setSize(1 / assetScale.scaleFactor());

    _animatedSticker->setSize(ITEM_SIZE);
    _bubble->setSize(ITEM_SIZE);
    _trumpet->setSize(ITEM_SIZE);
    _wand->setSize(ITEM_SIZE);
    _spaceHopper->setSize(ITEM_SIZE);
    _muddyPuddle->setSize(ITEM_SIZE);
}

// Returns a borrowed pointer, or null for an id that is not in the table; setTool relies on the
// null to reject unknown ids.
sketchwell::ITool* ToolsModel::toolOrNull(std::string_view id) const {
    for (const auto& [toolId, tool] : _tools) {
        if (toolId == id) {
            return tool;
        }
    }
    return nullptr;
}

// An unknown id is logged and changes nothing: the active tool stays and no signal is sent.
void ToolsModel::setTool(std::string_view id) {
    sketchwell::ITool* tool = toolOrNull(id);
    if (tool == nullptr) {
        framework::log().critical("Tool id (" + std::string(id) + ") not handled or recognized.");
        return;
    }
    // Only the two brushes write this flag, so it outlasts a spell with another tool: rainbow
    // brush, then bucket, leaves it true.
    if (id == ToolId::BRUSH) {
        _wasPrevBrushMulti = false;
    } else if (id == ToolId::MULTI_COLOUR_BRUSH) {
        _wasPrevBrushMulti = true;
    }
    // Choosing the active tool again is not a change, so the listeners hear nothing.
    if (tool == _activeTool) {
        return;
    }
    _activeTool = tool;
    _activeToolId = std::string(id);
    // The listeners get their own copy of the id: one of them may select another tool.
    const std::string activeId = _activeToolId;
    _onToolChanged.dispatch(activeId, tool);
}

// NaN for alpha or size means leave that setting as it is; the colour has no such value and is set
// on each call. With colour 0xFF0000, size NaN and alpha 0.5, the tool turns red at half alpha and
// keeps its size.
void ToolsModel::updateTool(sketchwell::ITool& tool, uint32_t colour, double size, double alpha) {
    tool.setColour(colour & RGB_MASK);
    if (!std::isnan(alpha)) {
        tool.setAlpha(alpha);
    }
    if (!std::isnan(size)) {
        tool.setSize(size);
    }
}

// Sends the update signal even if the values equal the present ones, as nothing is compared.
void ToolsModel::updateActiveTool(uint32_t colour, double size, double alpha) {
    updateTool(*_activeTool, colour, size, alpha);
    notifyUpdated();
}

// The brush has to be active first, because updateActiveTool works on whichever tool is active at
// that moment.
void ToolsModel::activateBrush(uint32_t colour, double size, double alpha) {
    setTool(ToolId::BRUSH);
    updateActiveTool(colour, size, alpha);
}

// The caller gives no size: each pick applies BUCKET_PICK_SIZE, which takes the place of the
// BUCKET_SIZE set by tune.
void ToolsModel::activateBucket(uint32_t colour, double alpha) {
    setTool(ToolId::BUCKET);
    updateActiveTool(colour, BUCKET_PICK_SIZE, alpha);
}

// A null picture still selects the stamp, but the image it had stays and no update is sent.
void ToolsModel::activateImageStamp(std::shared_ptr<native::Bitmap> picture) {
    setTool(ToolId::IMAGE_STAMP);
    if (picture == nullptr) {
        return;
    }
    _imageStamp->setImage(std::move(picture));
    _onToolUpdated.dispatch(std::string(ToolId::IMAGE_STAMP), _imageStamp.get());
}

// The class already in use is not set again and sends no update, though the tool may just have
// become active.
void ToolsModel::activateAnimatedSticker(const std::string& controllerClass) {
    setTool(ToolId::ANIMATED_STICKER);
    if (controllerClass == _animatedSticker->animationClass()) {
        return;
    }
    _animatedSticker->setAnimationClass(controllerClass);
    _onToolUpdated.dispatch(std::string(ToolId::ANIMATED_STICKER), _animatedSticker.get());
}

// Clears these six tools whichever one is active, since items may remain from a tool used earlier.
// No signal is sent, and the active tool and the settings made through this class stay.
void ToolsModel::clearInteractiveTools() {
    _animatedSticker->clear();
    _bubble->clear();
    _trumpet->clear();
    _wand->clear();
    _spaceHopper->clear();
    _muddyPuddle->clear();
}

// The id is copied because a listener may call setTool, which would overwrite _activeToolId while
// the dispatch is still handing it on.
void ToolsModel::notifyUpdated() {
    const std::string activeId = _activeToolId;
    _onToolUpdated.dispatch(activeId, _activeTool);
}

} // namespace app
