/*
 * Keeps one live tip per pointer and moves its drawing into a layer that all pointers share. Start
 * sets up the samples, update grows the tip and flushes at intervals, and end flushes the rest and
 * removes the stroke. The flush counter is also shared, so updates from every pointer bring the
 * next flush closer.
 */
#include "sketchwell/tools/AbstractLineTool.h"

#include <vector>

namespace sketchwell {

void AbstractLineTool::deactivate() {
    // Left live, the part drawn since the last flush would stay out of the bitmap, where no
    // eraser reaches it and a merge at the cap bakes it as it shows: the eraser's white tip too.
    std::vector<int32_t> ids;
    // The ids are copied first because ending a stroke erases it from the map being walked. With
    // ids 1 and 4, only 4 is ended as the last point, so the layer stays held until then.
    for (const auto& [id, stroke] : _strokes) {
        ids.push_back(id);
    }
    for (std::size_t i = 0; i < ids.size(); ++i) {
        endCutOffStroke(ids[i], i + 1 == ids.size());
    }
    BaseTool::deactivate();
}

void AbstractLineTool::start(int32_t id) {
    if (!_layer) {
        _layer = invokeLayerFactory();
    }
    const native::Point p = _input ? _input->getPoint(id) : native::Point{};
    PointerStroke& stroke = _strokes[id];
    stroke.tip = std::make_shared<native::Shape>();
    stroke.samples = {p, native::Point{p.x + 1, p.y + 1}, native::Point{p.x - 1, p.y - 1}};
    stroke.updateCounter = GROWS_AT;
}

void AbstractLineTool::update(int32_t id) {
    PointerStroke* stroke = strokeOrNull(id);
    if (stroke == nullptr || !_input) {
        return;
    }
    const native::Point p = _input->getPoint(id);
    // Starting at GROWS_AT makes updates 1, 3, 5 and so on grow the tip. It must grow before the
    // samples shift: update 3 then still finds the points of updates 1 and 2.
    if (stroke->updateCounter == GROWS_AT) {
        updateTip(id, p.x, p.y);
        stroke->updateCounter = 0;
    }
    stroke->samples[2] = stroke->samples[1];
    stroke->samples[1] = p;
    ++stroke->updateCounter;

    // Tested before counting: with a threshold of 10, the first flush comes in update 11 and the
    // next in update 21.
    if (_flushCounter >= _flushThreshold) {
        updateLayer();
        for (auto& [pointer, each] : _strokes) {
            each.tip->graphics().clear();
        }
        _flushCounter = 0;
    }
    ++_flushCounter;
}

void AbstractLineTool::end(int32_t id, bool isLastPoint) {
    // Baked while the tip still holds its drawing; clearing first would lose what was drawn since
    // the last flush.
    updateLayer();
    _flushCounter = 0;
    if (PointerStroke* stroke = strokeOrNull(id)) {
        stroke->tip->graphics().clear();
        if (_layer) {
            _layer->exitEditMode(*stroke->tip);
        }
        _strokes.erase(id);
    }
    if (isLastPoint) {
        _layer.reset();
    }
}

void AbstractLineTool::updateLayer() {
    if (_layer) {
        _layer->draw(nullptr, &_colourTransform);
    }
}

AbstractLineTool::PointerStroke* AbstractLineTool::strokeOrNull(int32_t id) {
    const auto it = _strokes.find(id);
    return it == _strokes.end() ? nullptr : &it->second;
}

} // namespace sketchwell
