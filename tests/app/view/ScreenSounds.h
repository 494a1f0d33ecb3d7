#pragma once
// The sound tree of a screen's tests: sounds that note the clock's time at each start, filed
// under the groups the screens play from ("fx", "voice"), so a test reads which line was heard
// when. A delayed play is heard at its deadline.

#include "framework/assets/SoundAssets.h"
#include "platform/tween/Clock.h"
#include "tests/framework/sound/FakeSound.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace app::testkit {

struct HeardSound {
    std::string id;
    double atMs = 0;
};

class ScreenSounds {
public:
    explicit ScreenSounds(tween::Clock& clock)
        : _clock(clock), _heard(std::make_shared<std::vector<HeardSound>>()) {}

    void add(std::string_view group, std::initializer_list<std::string_view> ids) {
        for (std::string_view id : ids) {
            ASSERT_EQ(
                sounds.addSound("test", {std::string(group)}, std::string(id),
                                std::make_unique<Sound>(_clock, std::string(id), _heard, _runs)),
                "");
        }
    }
    // Every start so far, in order.
    const std::vector<HeardSound>& heard() const { return *_heard; }
    std::vector<double> timesOf(std::string_view id) const {
        std::vector<double> times;
        for (const HeardSound& sound : *_heard) {
            if (sound.id == id) {
                times.push_back(sound.atMs);
            }
        }
        return times;
    }
    // Whether a run of the sound started and has not been stopped.
    bool isPlaying(std::string_view id) const {
        for (std::size_t i = 0; i < _heard->size(); ++i) {
            if ((*_heard)[i].id == id && (*_runs)[i]->isPlaying()) {
                return true;
            }
        }
        return false;
    }

private:
    class Sound final : public runtime::ISound {
    public:
        Sound(tween::Clock& clock, std::string id, std::shared_ptr<std::vector<HeardSound>> heard,
              std::shared_ptr<framework::testkit::FakeRuns> runs)
            : _clock(clock), _id(std::move(id)), _heard(std::move(heard)), _runs(std::move(runs)) {}
        double length() const override { return 1000; }
        const runtime::SoundId3& id3() const override { return _id3; }
        bool isBuffering() const override { return false; }
        std::unique_ptr<runtime::ISoundChannel>
        play(double startMs, int loops, const runtime::SoundTransform& transform) override {
            auto run = std::make_shared<framework::testkit::FakeRun>();
            run->startMs = startMs;
            run->loops = loops;
            run->transform = transform;
            _runs->push_back(run);
            _heard->push_back({_id, _clock.now()});
            return std::make_unique<framework::testkit::FakeChannel>(run);
        }

    private:
        tween::Clock& _clock;
        std::string _id;
        std::shared_ptr<std::vector<HeardSound>> _heard;
        std::shared_ptr<framework::testkit::FakeRuns> _runs;
        runtime::SoundId3 _id3;
    };

    tween::Clock& _clock;
    std::shared_ptr<std::vector<HeardSound>> _heard;
    std::shared_ptr<framework::testkit::FakeRuns> _runs =
        std::make_shared<framework::testkit::FakeRuns>();

public:
    framework::testkit::FakeSoundSystem system;
    assets::SoundAssets sounds{_clock, system};
};

} // namespace app::testkit
