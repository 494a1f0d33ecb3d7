#pragma once
// The animated sticker tool on a 160 x 120 surface, with the clip clock and the sounds of the
// stickers' group on one manual clock. Every sticker sound records its runs under its id.

#include "app/sketchwell/tools/stickers/AnimatedStickerTool.h"
#include "app/sketchwell/tools/stickers/BaseAnimatedSticker.h"

#include "tests/framework/LogCapture.h"
#include "tests/framework/sound/FakeSound.h"
#include "tests/sketchwell/Painting.h"

#include "framework/assets/SoundAssets.h"
#include "framework/skyframe/NativePacer.h"
#include "platform/tween/Clock.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace app::testkit {

class StickerFixture : public ::testing::Test {
protected:
    static constexpr double TICK_MS = 1000.0 / 24;
    static constexpr const char* SOUNDS[] = {"JackinBox_Boing",
                                             "mossa-splat-muddy-puddle",
                                             "sticker_duck",
                                             "sticker_hat",
                                             "sticker_train",
                                             "flower_growing",
                                             "swishy_fish_jump_out_and_in",
                                             "kite"};

    StickerFixture() {
        pacer.init(24);
        pacer.start();
        for (const char* id : SOUNDS) {
            runs[id] = std::make_shared<framework::testkit::FakeRuns>();
            snd.addSound("stickers", {"fx", "stickers"}, id,
                         std::make_unique<framework::testkit::FakeSound>(runs[id], 5000));
        }
        painting.surface->setTool(&tool);
    }

    // Ticks of the clip clock.
    void ticks(int count) {
        for (int i = 0; i < count; ++i) {
            clock.tick(TICK_MS);
        }
    }
    void choose(const std::string& name) { tool.setAnimationClass(name); }
    // The controller as its base, to read its registered clips.
    BaseAnimatedSticker* controllerOrNull(const std::string& name) const {
        return dynamic_cast<BaseAnimatedSticker*>(tool.instanceOrNull(name));
    }
    std::size_t registered(const std::string& name) const {
        const auto* controller = controllerOrNull(name);
        return controller == nullptr ? 0 : controller->instances().size();
    }
    std::size_t soundRuns() const {
        std::size_t count = 0;
        for (const auto& [id, list] : runs) {
            count += list->size();
        }
        return count;
    }
    // Both clears of a canvas clear, as the tools model does them, and the sounds forgotten.
    void clearAll() {
        tool.clear();
        painting.surface->clear();
        for (auto& [id, list] : runs) {
            list->clear();
        }
    }

    framework::testkit::LogCapture logs;
    tween::Clock clock;
    framework::NativePacer pacer{clock};
    framework::testkit::FakeSoundSystem system;
    assets::SoundAssets snd{clock, system};
    std::map<std::string, std::shared_ptr<framework::testkit::FakeRuns>> runs;
    sketchwell::testkit::Painting painting{{0, 0, 160, 120}};
    AnimatedStickerTool tool{pacer, snd};
};

// What a clip shows at `frame`, placed and scaled, rendered into a bitmap of the surface's size.
inline std::shared_ptr<native::BitmapData>
renderedClip(const std::shared_ptr<clips::MovieClip>& clip, int frame, double x, double y,
             double scale) {
    clip->gotoAndStop(frame);
    clip->setPosition(x, y);
    clip->setScale(scale);
    auto holder = std::make_shared<native::Sprite>();
    holder->addChild(clip);
    auto out = native::BitmapData::create(160, 120, true, 0);
    out->draw(*holder);
    return out;
}

inline int differingPixels(const native::BitmapData& a, const native::BitmapData& b) {
    int count = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            count += a.getPixel32(x, y) != b.getPixel32(x, y) ? 1 : 0;
        }
    }
    return count;
}

} // namespace app::testkit
