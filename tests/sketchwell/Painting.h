#pragma once
// Test fixture: a stage with a drawing surface on it, a pointer that drives strokes frame by
// frame, and pictures of bitmaps as rows of text.

#include "sketchwell/Sketchwell.h"

#include "platform/native/BitmapData.h"
#include "platform/native/Stage.h"

#include <memory>
#include <string>
#include <vector>

namespace sketchwell::testkit {

class Painting {
public:
    explicit Painting(const native::Rectangle& viewport = {0, 0, 16, 16},
                      std::shared_ptr<native::Rectangle> inputArea = nullptr)
        : stage(std::make_shared<native::Stage>(160, 120)),
          surface(std::make_shared<Sketchwell>(viewport, std::move(inputArea))) {
        stage->addChild(surface);
    }

    void press(double x, double y) {
        stage->pointerMove(x, y);
        stage->pointerDown(x, y);
    }
    void moveTo(double x, double y) { stage->pointerMove(x, y); }
    void frames(int count) {
        for (int i = 0; i < count; ++i) {
            stage->enterFrame();
        }
    }
    void release(double x, double y) {
        stage->pointerMove(x, y);
        stage->pointerUp(x, y);
    }
    // A press, some frames with the pointer held still, and the release at the same place.
    void tap(double x, double y, int heldFrames = 0) {
        press(x, y);
        frames(heldFrames);
        release(x, y);
    }

    std::shared_ptr<native::Stage> stage;
    std::shared_ptr<Sketchwell> surface;
};

// One character a pixel, by alpha: '.' transparent, '#' opaque, '+' anything between.
inline std::vector<std::string> alphaPicture(const native::BitmapData& bitmap) {
    std::vector<std::string> rows;
    for (int y = 0; y < bitmap.height(); ++y) {
        std::string row;
        for (int x = 0; x < bitmap.width(); ++x) {
            const uint32_t a = bitmap.getPixel32(x, y) >> 24;
            row += a == 0 ? '.' : a == 255 ? '#' : '+';
        }
        rows.push_back(row);
    }
    return rows;
}

inline bool isBlank(const native::BitmapData& bitmap) {
    for (int y = 0; y < bitmap.height(); ++y) {
        for (int x = 0; x < bitmap.width(); ++x) {
            if (bitmap.getPixel32(x, y) != 0) {
                return false;
            }
        }
    }
    return true;
}

inline uint32_t alphaAt(const native::BitmapData& bitmap, int x, int y) {
    return bitmap.getPixel32(x, y) >> 24;
}

inline uint32_t rgbAt(const native::BitmapData& bitmap, int x, int y) {
    return bitmap.getPixel32(x, y) & 0xFFFFFF;
}

// How many pixels are exactly this unpremultiplied ARGB value.
inline int countPixels(const native::BitmapData& bitmap, uint32_t argb) {
    int count = 0;
    for (int y = 0; y < bitmap.height(); ++y) {
        for (int x = 0; x < bitmap.width(); ++x) {
            count += bitmap.getPixel32(x, y) == argb ? 1 : 0;
        }
    }
    return count;
}

// The live content left in the graphic containers of every layer of the surface.
inline int liveChildren(const Sketchwell& surface) {
    int count = 0;
    for (const int32_t depth : surface.depths()) {
        count += surface.baseLayerOrNull(depth)->graphicContainer().numChildren();
        for (const auto& layer : surface.createdLayers(depth)) {
            count += layer->graphicContainer().numChildren();
        }
    }
    return count;
}

// What a display object shows, rendered into a fresh transparent bitmap.
inline std::shared_ptr<native::BitmapData> rendered(const native::DisplayObject& object, int width,
                                                    int height) {
    auto out = native::BitmapData::create(width, height, true, 0);
    out->draw(object);
    return out;
}

} // namespace sketchwell::testkit
