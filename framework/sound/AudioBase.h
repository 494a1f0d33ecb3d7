#pragma once
// The transform rules that every node of the sound tree shares; groups and items derive from it
// and override applyTransformUpdate, which runs after every change of the current transform (a
// group pushes it to its children, an item hands it to its channel).
//
// - A transform coming in (from the parent, or set directly) with a volume above 0 is combined
//   with the default while relative transforming is on: volume × the default's, pan + the
//   default's. A mono node stays mono. A volume of 0 or less mutes instead.
// - Muting remembers the volume and sets it to 0; unmuting restores what was remembered. A
//   volume above 0 that arrives while muted unmutes directly.
// - mono makes both speakers get the same mix; reverseStereo swaps the sides.

#include "framework/sound/IAudio.h"

#include <optional>
#include <string>

namespace framework {

class AudioBase : public IAudio {
public:
    ~AudioBase() override = default;
    AudioBase(const AudioBase&) = delete;
    AudioBase& operator=(const AudioBase&) = delete;

    void destroy() override;
    bool isGroup() const override { return _isGroup; }
    double leftPeak() const override { return 0.0; }
    double rightPeak() const override { return 0.0; }
    const SoundTransform& transform() const override { return _transform; }
    void setTransform(const SoundTransform& transform) override;
    double volume() const override { return _transform.volume; }
    void setVolume(double volume) override;
    double pan() const override { return _transform.pan; }
    void setPan(double pan) override;
    bool mute() const override { return _transform.volume <= 0.0; }
    void setMute(bool mute) override;
    bool mono() const override;
    void setMono(bool mono) override;
    bool reverseStereo() const override;
    void setReverseStereo(bool reverseStereo) override;
    const std::string& id() const override { return _id; }
    const SoundTransform& defaultTransform() const override { return _defaultTransform; }
    void setDefaultTransform(const SoundTransform& transform) override;
    bool relativeTransforming() const override { return _relativeTransforming; }
    void setRelativeTransforming(bool relativeTransforming) override {
        _relativeTransforming = relativeTransforming;
    }
    bool isPlaying() const override { return _isPlaying; }

protected:
    AudioBase(std::string id, bool isGroup, const std::optional<SoundTransform>& defaultTransform);

    virtual void applyTransformUpdate() {}

    std::string _id;
    bool _isGroup = false;
    bool _isPlaying = false;
    SoundTransform _defaultTransform;
    SoundTransform _transform;
    SoundTransform _transformBeforeMute; // only its volume is used
    bool _relativeTransforming = true;
};

} // namespace framework
