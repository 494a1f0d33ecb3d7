#pragma once
// Loads and unloads the asset groups of the map, a little on every frame, and reports progress
// and completion from the frames, never from inside `load`. The boot loads its four groups and
// waits for the completion; the asset guard loads a screen's scene groups before it shows and
// unloads the others once it has entered.
//
// One load call, step by step:
//   1. `load` notes the groups and returns a load id; a group loaded already is counted in, a
//      group that another call is loading is joined (both calls wait for it), the others are
//      queued. Nothing is read yet.
//   2. On the next frame every queued group is expanded into units of work: each atlas index
//      is read (a unit a page), each sound folder listed (a unit a sound file), each locale file
//      is one unit. `onProgress` reports 0.
//   3. On each frame the next `unitsPerFrame` units are decoded and handed to the texture,
//      sound and text assets, and `onProgress` reports the call's share of units done.
//   4. When every group of the call is in, `onProgress` reports 1 and `onComplete` fires, once.
// A file that is missing or broken costs one critical log line and the load goes on, so a
// screen that waits for a load is never left waiting. A group unloaded while it loads stops
// there, and the calls that wait for it complete without it.
//
// Listeners may load and unload from a report; a load made there starts on the next frame. The
// loader must not be destroyed from inside its own reports. The frame signal outlives it.

#include "framework/assets/AssetGroupMap.h"
#include "framework/assets/SoundFolder.h"
#include "platform/gpu/Atlas.h"
#include "platform/signals/Signal.h"

#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace assets {

class SoundAssets;
class TextAssets;
class TextureAssets;

class AssetGroupLoader {
public:
    static constexpr int DEFAULT_UNITS_PER_FRAME = 4;

    using ProgressSignal = signals::Signal<const std::string&, double>;
    using CompleteSignal = signals::Signal<const std::string&, const std::vector<std::string>&>;

    // Everything passed in outlives the loader.
    AssetGroupLoader(const AssetGroupMap& map, signals::Signal<>& frames, TextureAssets& textures,
                     SoundAssets& sounds, TextAssets& texts);
    AssetGroupLoader(const AssetGroupLoader&) = delete;
    AssetGroupLoader& operator=(const AssetGroupLoader&) = delete;

    // Returns the load id that the reports carry. A group the map does not hold is logged and
    // left out.
    std::string load(const std::vector<std::string>& groupIds);
    // (load id, fraction 0..1).
    ProgressSignal& onProgress() { return _onProgress; }
    // (load id, the group ids of the call), once per `load`.
    CompleteSignal& onComplete() { return _onComplete; }

    // True only when every named group is loaded.
    bool isLoaded(const std::vector<std::string>& groupIds) const;
    bool isGroupLoaded(const std::string& groupId) const { return _loaded.contains(groupId); }
    // True while any load call has not completed.
    bool inProgress() const { return !_jobs.empty(); }
    // Releases the group's textures, sounds and texts; a group still loading stops loading.
    void unload(const std::string& groupId);

    int unitsPerFrame() const { return _unitsPerFrame; }
    void setUnitsPerFrame(int units) { _unitsPerFrame = units < 1 ? 1 : units; }

private:
    struct Unit {
        enum class Kind { Page, Sound, Locale };
        Kind kind = Kind::Page;
        runtime::File file;
        std::vector<gpu::AtlasRegion> regions; // a page's
        SoundGroupPath soundGroup;             // a sound's
        std::string soundId;
    };
    struct GroupLoad {
        std::string groupId;
        std::vector<Unit> units;
        std::size_t next = 0;
        bool isExpanded = false;
        bool isSettled = false;
    };
    struct Job {
        std::string loadId;
        std::vector<std::string> groupIds;
        std::vector<std::shared_ptr<GroupLoad>> loads;
        bool hasReported = false;
        double reported = 0.0;
    };
    struct Report {
        std::string loadId;
        double fraction = 0.0;
        bool isComplete = false;
        std::vector<std::string> groupIds;
    };

    void frames_enterFrame_handler();
    void expand(GroupLoad& load);
    void expandAtlas(GroupLoad& load, const std::string& path);
    void expandSoundRoot(GroupLoad& load, const std::string& path);
    void runUnits();
    void runUnit(const GroupLoad& load, const Unit& unit);
    void runPage(const GroupLoad& load, const Unit& unit);
    void runSound(const GroupLoad& load, const Unit& unit);
    void runLocale(const GroupLoad& load, const Unit& unit);
    void finish(GroupLoad& load);
    void collectReports(std::size_t jobCount, std::vector<Report>& reports);
    std::string resolve(const AssetFile& file);
    void releaseContent(const std::string& groupId);

    const AssetGroupMap& _map;
    TextureAssets& _textures;
    SoundAssets& _sounds;
    TextAssets& _texts;
    ProgressSignal _onProgress;
    CompleteSignal _onComplete;
    std::map<std::string, std::shared_ptr<GroupLoad>, std::less<>> _loading;
    std::set<std::string, std::less<>> _loaded;
    std::deque<std::shared_ptr<GroupLoad>> _queue;
    std::vector<Job> _jobs;
    std::set<std::string, std::less<>> _warnedLocales;
    std::uint64_t _lastLoadId = 0;
    int _unitsPerFrame = DEFAULT_UNITS_PER_FRAME;
    signals::Connection _frameConnection;
};

} // namespace assets
