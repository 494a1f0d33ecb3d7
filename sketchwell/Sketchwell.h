#pragma once
// The drawing surface. The canvas view creates it over the painting's viewport and puts it on
// the native layer. The surface keeps the layers in depths (each a base layer with up to
// `maxLayers` created layers above it), hands layers to tools through its layer factory, and
// holds the current tool and, during a stroke, the pending one.
//
// The flow of a stroke:
// 1. a press on the interaction pad (the bottom child, invisible but hit) reaches the current
//    tool's input, which reports a start, updates and an end;
// 2. the tool handles each report first, the surface second (lowest priority): it relays them
//    as onDrawStarted and onDrawUpdated;
// 3. at the last end it merges the oldest created layer into the base layer when the depth is
//    full, lets a pending tool take over, then reports onDrawEnded.
// A stroke cut off by disabling the surface or by a second tool change gets no end from its
// input: its tool finishes it as it lets go, and the surface closes it as in 3.
//
// The stack: following `layerBelow` from the top layer of the highest depth visits every layer,
// top to bottom, in drawing order. The surface borrows its tools; it never destroys them.

#include "sketchwell/base/Layer.h"
#include "sketchwell/base/LayerOptions.h"
#include "sketchwell/tools/ITool.h"

#include "platform/native/BitmapData.h"
#include "platform/native/Sprite.h"
#include "platform/signals/Signal.h"

#include <climits>
#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <span>
#include <vector>

namespace sketchwell {

class Sketchwell : public native::Sprite {
public:
    static constexpr int32_t DEFAULT_MAX_LAYERS = 10;
    static constexpr int32_t DEFAULT_MAX_HISTORY = 10;
    // One above the lowest: tools listen at the default priority 0 and act first.
    static constexpr int SURFACE_PRIORITY = INT32_MIN + 1;
    static constexpr uint32_t PAD_COLOUR = 0xFF00FF;
    // Memory kept from disposed layers: one serves the layer of every new stroke at the cap,
    // so memory stays at the cap plus the base layer per depth, plus this.
    static constexpr std::size_t MAX_SPARE_BITMAPS = 1;

    // `inputArea` (viewport coordinates) is where a press may start a stroke; the surface and
    // its inputs keep that very rectangle, so an owner that changes it moves the area from the
    // next press on. Null: the whole viewport.
    explicit Sketchwell(const native::Rectangle& viewport,
                        std::shared_ptr<native::Rectangle> inputArea = nullptr);
    ~Sketchwell() override;

    // Makes the tool current at once, or at the end of the stroke under way (a second change
    // during the same stroke takes effect at once). The tool is activated whatever `enabled`
    // holds. Null: no tool.
    void setTool(ITool* tool);
    ITool* tool() const { return _tool; }
    // Called by a tool that goes away while it is current here: the surface lets go of it
    // without calling it.
    void forgetTool(const ITool& tool);

    // Disposes every created layer and clears every base layer; the depths remain.
    void clear();
    // Layers keep no history.
    void undo() {}
    // The layer factory: a new layer when the options ask for one and the depth has room, else
    // the depth's top layer. Depth -1 is the highest depth that exists.
    std::shared_ptr<Layer> getLayer(const LayerOptions& options);
    // The current tool's input starts a stroke where the pointer is now. Nothing while the tool
    // is inactive (the surface disabled), so no stroke starts on a hidden surface.
    void attachToExistingInput();
    // A new bitmap of the surface at `scale`, owned by the caller: (viewport x + width * scale)
    // by (viewport y + height * scale) pixels, truncated. Null when that size is not positive.
    std::shared_ptr<native::BitmapData> createSnapshot(double scale = 1) const;
    // Merges every created layer of an existing depth into its base layer, oldest first.
    void flattenDepth(int32_t depth);
    // Disposes a created layer and takes it out of its depth, so it no longer takes a place
    // under the cap nor serves as a depth's top layer. Nothing for a layer not created here.
    void removeLayer(const std::shared_ptr<Layer>& layer);

    int32_t maxLayers() const { return _maxLayers; }
    void setMaxLayers(int32_t value) { _maxLayers = value; }
    // Kept for owners that set it; it has no effect.
    int32_t maxHistory() const { return _maxHistory; }
    void setMaxHistory(int32_t value) { _maxHistory = value; }
    const native::Rectangle& viewport() const { return _viewport; }
    const std::shared_ptr<native::Rectangle>& inputArea() const { return _inputArea; }

    // Setting true activates the current tool, false deactivates it, on every assignment.
    bool enabled() const { return _enabled; }
    void setEnabled(bool value);
    // A stroke is under way: from the input's start to its last end.
    bool isDrawing() const { return _isDrawing; }

    // Owners and tools also dispatch these when the picture changes outside a stroke.
    signals::Signal<>& onDrawStarted() { return _onDrawStarted; }
    signals::Signal<>& onDrawUpdated() { return _onDrawUpdated; }
    signals::Signal<>& onDrawEnded() { return _onDrawEnded; }

    // The stack, for owners and tests.
    const std::vector<int32_t>& depths() const { return _depths; }
    bool hasDepth(int32_t depth) const { return _containers.contains(depth); }
    // Null for a depth that does not exist.
    std::shared_ptr<Layer> baseLayerOrNull(int32_t depth) const;
    // The depth's created layers, oldest first; empty for a depth that does not exist.
    std::span<const std::shared_ptr<Layer>> createdLayers(int32_t depth) const;
    const std::shared_ptr<native::Sprite>& interactionPad() const { return _interactionPad; }

private:
    void setUp();
    void activateTool();
    void deactivateTool();
    void closeCutOffStroke();
    void tool_start_handler(int32_t id);
    void tool_update_handler(int32_t id);
    void tool_end_handler(int32_t id, bool isLastPoint);

    int32_t resolveDepth(int32_t depth) const;
    void spawnDepth(int32_t depth);
    std::shared_ptr<Layer> createLayer(int32_t depth, const LayerOptions& options);
    std::shared_ptr<Layer> topLayer(int32_t depth) const;
    void mergeAtCap();
    void mergeOldest(int32_t depth);
    void disposeLayer(int32_t depth, const std::shared_ptr<Layer>& layer);
    // The pixels of disposed layers serve the next layers made: a layer's memory, once painted,
    // is wiped where it was painted rather than freed and faulted in afresh.
    void keepSpareBitmap(std::shared_ptr<native::BitmapData> pixels);
    // A fresh transparent bitmap over a spare's memory, or null when there is no spare.
    std::shared_ptr<native::BitmapData> takeSpareBitmap();
    void linkLayers();
    LayerFactory makeLayerFactory();
    Layer::ScratchSource makeEraseScratchSource();
    // A transparent bitmap of at least this size, kept for the next erase.
    native::BitmapData& eraseScratch(int width, int height);

    native::Rectangle _viewport;
    std::shared_ptr<native::Rectangle> _inputArea;
    std::shared_ptr<native::Sprite> _interactionPad;
    std::shared_ptr<native::Sprite> _containersContainer;
    std::vector<int32_t> _depths;
    std::map<int32_t, std::shared_ptr<native::Sprite>> _containers;
    std::map<int32_t, std::shared_ptr<Layer>> _baseLayers;
    std::map<int32_t, std::vector<std::shared_ptr<Layer>>> _layers;
    std::vector<std::shared_ptr<native::BitmapData>> _spareBitmaps;
    // The scratch of every layer's erase.
    std::unique_ptr<native::BitmapData> _eraseScratch;
    ITool* _tool = nullptr;
    ITool* _pendingTool = nullptr;
    bool _hasPendingTool = false;
    bool _isToolActive = false;
    int32_t _maxLayers = DEFAULT_MAX_LAYERS;
    int32_t _maxHistory = DEFAULT_MAX_HISTORY;
    bool _isDrawing = false;
    bool _enabled = false;
    signals::Signal<> _onDrawStarted;
    signals::Signal<> _onDrawUpdated;
    signals::Signal<> _onDrawEnded;
    // The surface's handlers on the current tool's input while the tool is active.
    signals::Connection _toolStart;
    signals::Connection _toolUpdate;
    signals::Connection _toolEnd;
};

} // namespace sketchwell
