#pragma once
// A node of the sound mixer tree: a group of nodes or one sound item. Every node has a current
// transform made from its own default and what its parent pushes down, so volumes multiply and
// pans add from the root to the leaves. See AudioBase for the rules, AudioGroup and AudioItem
// for the two kinds.

#include "platform/runtime/SoundTransform.h"

#include <string>

namespace framework {

using SoundTransform = runtime::SoundTransform;

class IAudio {
public:
    virtual ~IAudio() = default;

    virtual void destroy() = 0;
    virtual bool isGroup() const = 0;
    virtual double leftPeak() const = 0;
    virtual double rightPeak() const = 0;
    virtual const SoundTransform& transform() const = 0;
    virtual void setTransform(const SoundTransform& transform) = 0;
    virtual double volume() const = 0;
    virtual void setVolume(double volume) = 0;
    virtual double pan() const = 0;
    virtual void setPan(double pan) = 0;
    virtual bool mute() const = 0;
    virtual void setMute(bool mute) = 0;
    virtual bool mono() const = 0;
    virtual void setMono(bool mono) = 0;
    virtual bool reverseStereo() const = 0;
    virtual void setReverseStereo(bool reverseStereo) = 0;
    virtual const std::string& id() const = 0;
    virtual const SoundTransform& defaultTransform() const = 0;
    virtual void setDefaultTransform(const SoundTransform& transform) = 0;
    virtual bool relativeTransforming() const = 0;
    virtual void setRelativeTransforming(bool relativeTransforming) = 0;
    virtual bool isPlaying() const = 0;
};

} // namespace framework
