#pragma once
// Test fixture for the item tools: a drawing surface on a stage, the one clock driven by hand,
// and the group "fx" of fake sounds, whose plays are recorded with the clock's time.

#include "tests/framework/sound/FakeSound.h"
#include "tests/sketchwell/Painting.h"

#include "framework/assets/SoundAssets.h"
#include "framework/math/Rnd.h"
#include "platform/clips/MovieClip.h"
#include "platform/tween/Clock.h"
#include "sketchwell/input/MouseInput.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace app::testkit {

struct Play {
    std::string id;
    double atMs = 0;
    bool operator==(const Play&) const = default;
};

class ItemsFixture : public ::testing::Test {
protected:
    // The seed is written down so that a failure repeats.
    static constexpr uint64_t SEED = 20240;

    ItemsFixture() {
        framework::Rnd::seed(SEED);
        painting.surface->onDrawStarted().add(signals::ListenerKey(this, 1),
                                              [this] { ++drawStarts; });
        painting.surface->onDrawEnded().add(signals::ListenerKey(this, 2), [this] { ++drawEnds; });
    }

    void addSounds(std::initializer_list<std::string_view> ids) {
        std::string error;
        sounds.ensureGroup({"fx"}, error);
        for (const std::string_view id : ids) {
            sounds.addSound("test", {"fx"}, std::string(id),
                            std::make_unique<framework::testkit::FakeSound>(runs, 1000));
            sounds.getGroup("fx")
                .getItem(std::string(id))
                ->onPlay()
                .add(signals::ListenerKey(this, 0),
                     [this](const std::string& played, framework::AudioItem&) {
                         plays.push_back({played, clock.now()});
                     });
        }
    }
    std::vector<std::string> playedIds() const {
        std::vector<std::string> ids;
        for (const Play& play : plays) {
            ids.push_back(play.id);
        }
        return ids;
    }

    // Makes the tool current, with an input that follows the pointer exactly.
    void use(sketchwell::ITool& tool) {
        painting.surface->setTool(&tool);
        if (auto* mouse = dynamic_cast<sketchwell::MouseInput*>(tool.input())) {
            mouse->setEase(1);
        }
    }
    // A press at the first point, one display frame at every point, the release at the last.
    void stroke(std::initializer_list<native::Point> points) {
        const native::Point first = *points.begin();
        painting.press(first.x, first.y);
        native::Point last = first;
        for (const native::Point& p : points) {
            painting.moveTo(p.x, p.y);
            painting.frames(1);
            last = p;
        }
        painting.release(last.x, last.y);
    }
    // Runs the clock on by `ms` in ticks of `step`.
    void run(double ms, double step = TICK_MS) {
        for (double done = 0; done < ms - 1e-9; done += step) {
            clock.tick(std::min(step, ms - done));
        }
    }
    // A press at each x along y, one display frame at each, and the release at the last: with
    // a spacing just below the steps between them, an item at every point.
    void layChain(const std::vector<double>& xs, double y) {
        painting.press(xs.front(), y);
        for (const double x : xs) {
            painting.moveTo(x, y);
            painting.frames(1);
        }
        painting.release(xs.back(), y);
    }
    // A stage point near the item's origin where a press lands on the item: the first found on
    // square rings around the origin, growing outward up to the item's bounds.
    std::optional<native::Point> hitPointOf(const clips::MovieClip& item) const {
        const native::Rectangle bounds = item.getBounds();
        const native::Point origin = item.localToGlobal({0, 0});
        const double reach = std::max(bounds.width, bounds.height);
        const auto hits = [&](double x, double y) {
            const native::DisplayObject* target = painting.stage->hitTarget(x, y);
            return target != nullptr && item.contains(target);
        };
        for (double r = 0; r <= reach; ++r) {
            for (double d = -r; d <= r; ++d) {
                const native::Point ring[] = {{origin.x + d, origin.y - r},
                                              {origin.x + d, origin.y + r},
                                              {origin.x - r, origin.y + d},
                                              {origin.x + r, origin.y + d}};
                for (const native::Point& p : ring) {
                    if (hits(p.x, p.y)) {
                        return p;
                    }
                }
            }
        }
        return std::nullopt;
    }
    // A tap on the item; false when no point of the stage lands on it.
    bool tapOn(const clips::MovieClip& item) {
        const auto at = hitPointOf(item);
        if (!at) {
            return false;
        }
        painting.tap(at->x, at->y);
        return true;
    }

    static constexpr double TICK_MS = 5;

    tween::Clock clock;
    framework::testkit::FakeSoundSystem system;
    assets::SoundAssets sounds{clock, system};
    std::shared_ptr<framework::testkit::FakeRuns> runs =
        std::make_shared<framework::testkit::FakeRuns>();
    std::vector<Play> plays;
    int drawStarts = 0;
    int drawEnds = 0;
    sketchwell::testkit::Painting painting{{0, 0, 160, 120}};
};

} // namespace app::testkit
