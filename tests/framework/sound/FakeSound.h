#pragma once
// Fake sounds, channels and sound output for the sound tree's tests. Every run a fake sound
// starts is recorded as a FakeRun that outlives its channel, so a test can read what the tree
// did with it (where it started, its transform, whether it was stopped or dropped) and end it
// as the device would with complete().

#include "platform/runtime/SoundSystem.h"

#include <memory>
#include <string>
#include <vector>

namespace framework::testkit {

struct FakeRun {
    double startMs = 0.0;
    int loops = 0;
    runtime::SoundTransform transform;
    double position = 0.0;
    double leftPeak = 0.0;
    double rightPeak = 0.0;
    bool isStopped = false;
    bool isDropped = false; // the handle was destroyed
    bool isDone = false;    // played to its end
    runtime::ISoundChannel::Completion onComplete;

    bool isPlaying() const { return !isStopped && !isDropped && !isDone; }
    // The run plays to its end: the follower, if any, hears of it.
    void complete() {
        isDone = true;
        auto call = std::move(onComplete);
        onComplete = nullptr;
        if (call) {
            call();
        }
    }
};

using FakeRuns = std::vector<std::shared_ptr<FakeRun>>;

class FakeChannel final : public runtime::ISoundChannel {
public:
    explicit FakeChannel(std::shared_ptr<FakeRun> run) : _run(std::move(run)) {}
    ~FakeChannel() override {
        _run->isDropped = true;
        _run->onComplete = nullptr;
    }
    FakeChannel(const FakeChannel&) = delete;
    FakeChannel& operator=(const FakeChannel&) = delete;

    double position() const override { return _run->position; }
    double leftPeak() const override { return _run->isPlaying() ? _run->leftPeak : 0.0; }
    double rightPeak() const override { return _run->isPlaying() ? _run->rightPeak : 0.0; }
    bool isPlaying() const override { return _run->isPlaying(); }
    runtime::SoundTransform transform() const override { return _run->transform; }
    void setTransform(const runtime::SoundTransform& transform) override {
        _run->transform = transform;
    }
    void stop() override {
        _run->isStopped = true;
        _run->onComplete = nullptr;
    }
    void setOnComplete(Completion call) override { _run->onComplete = std::move(call); }

private:
    std::shared_ptr<FakeRun> _run;
};

class FakeSound final : public runtime::ISound {
public:
    FakeSound(std::shared_ptr<FakeRuns> runs, double lengthMs)
        : _runs(std::move(runs)), _lengthMs(lengthMs) {}

    double length() const override { return _lengthMs; }
    const runtime::SoundId3& id3() const override { return _id3; }
    bool isBuffering() const override { return false; }
    std::unique_ptr<runtime::ISoundChannel>
    play(double startMs, int loops, const runtime::SoundTransform& transform) override {
        auto run = std::make_shared<FakeRun>();
        run->startMs = startMs;
        run->position = startMs;
        run->loops = loops;
        run->transform = transform;
        _runs->push_back(run);
        return std::make_unique<FakeChannel>(run);
    }

private:
    std::shared_ptr<FakeRuns> _runs;
    double _lengthMs;
    runtime::SoundId3 _id3;
};

class FakeSoundSystem final : public runtime::ISoundSystem {
public:
    bool isSilent() const override { return false; }
    runtime::SoundLoadResult load(const runtime::File&) override { return platform::Error("fake"); }
    runtime::SoundLoadResult loadBytes(std::span<const std::uint8_t>, std::string_view) override {
        return platform::Error("fake");
    }
    runtime::SoundTransform globalTransform() const override { return global; }
    void setGlobalTransform(const runtime::SoundTransform& transform) override {
        global = transform;
    }
    void stopAll() override { hasStoppedAll = true; }
    void pump() override {}

    runtime::SoundTransform global;
    bool hasStoppedAll = false;
};

} // namespace framework::testkit
