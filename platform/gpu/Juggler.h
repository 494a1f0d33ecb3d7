#pragma once
// The animation clock of the GPU layer: the app advances it by each frame's time, and it
// advances everything added to it (image clips, or anything else that is IAnimatable).
//
// Objects are held weakly: one that is destroyed while on the clock simply drops out. Adding an
// object twice holds it once. Changes during an advance are safe: an object removed during it is
// not advanced after its removal; an object added during it is first advanced by the next one.

#include <memory>
#include <vector>

namespace gpu {

class IAnimatable {
public:
    virtual ~IAnimatable() = default;
    virtual void advanceTime(double seconds) = 0;
};

class Juggler : public IAnimatable {
public:
    void add(const std::shared_ptr<IAnimatable>& object);
    // Returns whether the object was on the clock.
    bool remove(const IAnimatable* object);
    bool contains(const IAnimatable* object) const;
    // Whether anything is on the clock, so the next advance moves something.
    bool isAnimating() const;
    void purge();

    // A negative or non-finite time counts as 0.
    void advanceTime(double seconds) override;
    double elapsedTime() const { return _elapsedTime; }

private:
    struct Entry {
        const IAnimatable* key = nullptr; // null once removed
        std::weak_ptr<IAnimatable> object;
    };

    std::vector<Entry> _entries;
    int _depth = 0;
    double _elapsedTime = 0;
};

} // namespace gpu
