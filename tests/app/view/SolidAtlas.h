#pragma once
// The textures a screen's test asks for, solid grey under their names: each name a region of the
// given size at the corner of one page, which goes into the texture assets in one piece, as an
// atlas page of the data tree would.

#include "framework/assets/TextureAssets.h"
#include "platform/gpu/Atlas.h"
#include "platform/native/BitmapData.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

namespace app::testkit {

class SolidAtlas {
public:
    void add(std::string_view name, int width, int height) {
        _regions.push_back({std::string(name), {0, 0, width, height}});
    }
    // A clip's frames, as the atlases name them: `base` and the frame's number in four digits,
    // from 0001 to `count`.
    void addFrames(std::string_view base, int count, int width, int height) {
        for (int i = 1; i <= count; ++i) {
            const std::string number = std::to_string(i);
            add(std::string(base) + std::string(4 - number.size(), '0') + number, width, height);
        }
    }
    // The page, `width` by `height`, into `textures` as `page` of `group`.
    void addTo(assets::TextureAssets& textures, const std::string& group, const std::string& page,
               int width, int height) const {
        auto pixels = native::BitmapData::create(width, height, true, 0xFF808080);
        std::vector<std::string> skipped;
        ASSERT_EQ(textures.addPage(group, page, *pixels, _regions, skipped), "");
    }

private:
    std::vector<gpu::AtlasRegion> _regions;
};

} // namespace app::testkit
