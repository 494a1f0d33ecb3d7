/*
 * Turns load calls into work shared by group and does a limited part of it on each frame signal.
 * `load` only records a job and queues its groups; the frame handler expands them into units, runs
 * units from the front of the queue, works out the reports and dispatches them last. A GroupLoad
 * is shared by the queue, the loading map and the jobs waiting for it, so settling it once is seen
 * by all of them. A file that fails is logged and still counts as done, which keeps jobs moving to
 * completion.
 */
#include "framework/assets/AssetGroupLoader.h"

#include "framework/assets/AtlasIndex.h"
#include "framework/assets/LocaleFile.h"
#include "framework/assets/SoundAssets.h"
#include "framework/assets/TextAssets.h"
#include "framework/assets/TextureAssets.h"
#include "framework/basis/Log.h"
#include "platform/image/ImageCodec.h"
#include "platform/runtime/SoundSystem.h"

#include <algorithm>
#include <exception>
#include <filesystem>

namespace assets {

namespace {

std::string joined(const std::vector<std::string>& names) {
    std::string text;
    for (const std::string& name : names) {
        text += (text.empty() ? "" : ", ") + name;
    }
    return text;
}

// The map may name an atlas with or without its ending: "ui/main" and "ui/main.xml" both give
// "ui/main.xml".
std::string atlasIndexPath(const std::string& path) {
    return path.ends_with(".xml") ? path : path + ".xml";
}

bool exists(AssetFileKind kind, const std::string& path) {
    switch (kind) {
    case AssetFileKind::Atlas:
        return runtime::File(atlasIndexPath(path)).exists();
    case AssetFileKind::SoundRoot:
        return runtime::File(path).isDirectory();
    case AssetFileKind::Locale:
        return runtime::File(path).exists();
    }
    return false;
}

// The path with every component named `from` named `to`; empty when it has none.
std::string replaceComponent(const std::string& path, const std::string& from,
                             const std::string& to) {
    std::filesystem::path result;
    bool isReplaced = false;
    for (const auto& part : std::filesystem::path(path)) {
        // Whole components are compared, so from "en" to "de" the path "text/en/menu_en.xml"
        // becomes "text/de/menu_en.xml", its file name untouched.
        const bool matches = part == from;
        isReplaced = isReplaced || matches;
        result /= matches ? std::filesystem::path(to) : part;
    }
    return isReplaced ? result.string() : std::string();
}

} // namespace

// `_frameConnection` is the last member, so everything the handler uses is initialised before the
// signal is connected.
AssetGroupLoader::AssetGroupLoader(const AssetGroupMap& map, signals::Signal<>& frames,
                                   TextureAssets& textures, SoundAssets& sounds, TextAssets& texts)
    : _map(map), _textures(textures), _sounds(sounds), _texts(texts),
      _frameConnection(frames.connect(this, &AssetGroupLoader::frames_enterFrame_handler)) {}

std::string AssetGroupLoader::load(const std::vector<std::string>& groupIds) {
    Job job;
    job.loadId = "load" + std::to_string(++_lastLoadId);
    job.groupIds = groupIds;
    std::set<std::string, std::less<>> seen;
    for (const std::string& id : groupIds) {
        // A repeated id is taken once, and a loaded group adds no work. Both stay in
        // `job.groupIds`, so the completion still names them.
        if (!seen.insert(id).second || _loaded.contains(id)) {
            continue;
        }
        if (const auto loading = _loading.find(id); loading != _loading.end()) {
            // Joining shares the other call's GroupLoad, so the units already done count towards
            // this job's progress from its first report.
            job.loads.push_back(loading->second);
            continue;
        }
        if (!_map.hasGroup(id)) {
            framework::log().critical("Asset group not mapped: " + id);
            continue;
        }
        auto groupLoad = std::make_shared<GroupLoad>();
        groupLoad->groupId = id;
        _loading.emplace(id, groupLoad);
        _queue.push_back(groupLoad);
        job.loads.push_back(std::move(groupLoad));
    }
    // A job may hold no loads, when its groups are all loaded, unmapped or absent. It still
    // completes, on the next frame signal.
    _jobs.push_back(std::move(job));
    return _jobs.back().loadId;
}

bool AssetGroupLoader::isLoaded(const std::vector<std::string>& groupIds) const {
    // An empty list counts as loaded.
    return std::all_of(groupIds.begin(), groupIds.end(),
                       [this](const std::string& id) { return isGroupLoaded(id); });
}

void AssetGroupLoader::unload(const std::string& groupId) {
    if (const auto loading = _loading.find(groupId); loading != _loading.end()) {
        // Jobs keep their own pointer to this GroupLoad, so the flag is what frees them from
        // waiting once it has left the queue and the map.
        loading->second->isSettled = true;
        std::erase(_queue, loading->second);
        _loading.erase(loading);
        // Units that ran before the unload may have handed over content already, so a half-loaded
        // group is released too.
        releaseContent(groupId);
        return;
    }
    if (_loaded.erase(groupId) > 0) {
        releaseContent(groupId);
    }
}

void AssetGroupLoader::releaseContent(const std::string& groupId) {
    _textures.releaseGroup(groupId);
    _sounds.releaseGroup(groupId);
    _texts.releaseGroup(groupId);
}

void AssetGroupLoader::frames_enterFrame_handler() {
    // Calls made from the reports below wait for the next frame.
    const std::size_t jobCount = _jobs.size();
    if (jobCount == 0) {
        return;
    }
    // Expansion is outside the unit budget: every group the counted jobs still wait for has its
    // indexes read and folders listed on this one frame.
    for (std::size_t i = 0; i < jobCount; ++i) {
        for (const auto& groupLoad : _jobs[i].loads) {
            if (!groupLoad->isExpanded && !groupLoad->isSettled) {
                expand(*groupLoad);
            }
        }
    }
    runUnits();
    // Reports are copies, so a listener that calls `load` or `unload` cannot disturb the loop that
    // dispatches them.
    std::vector<Report> reports;
    collectReports(jobCount, reports);
    for (const Report& report : reports) {
        if (report.isComplete) {
            _onComplete.dispatch(report.loadId, report.groupIds);
        } else {
            _onProgress.dispatch(report.loadId, report.fraction);
        }
    }
}

void AssetGroupLoader::collectReports(std::size_t jobCount, std::vector<Report>& reports) {
    std::vector<std::string> completed;
    for (std::size_t i = 0; i < jobCount; ++i) {
        Job& job = _jobs[i];
        std::size_t total = 0;
        std::size_t done = 0;
        bool isSettled = true;
        for (const auto& groupLoad : job.loads) {
            total += groupLoad->units.size();
            // An unloaded group counts in full, though its remaining units never run, so the
            // fraction can still reach 1.
            done += groupLoad->isSettled ? groupLoad->units.size() : groupLoad->next;
            isSettled = isSettled && groupLoad->isSettled;
        }
        // With groups of 6 and 2 units, four units done give 4 / 8 = 0.5. A job with no units has
        // no share to work out, so it stands at 0 until it settles and then goes straight to 1.
        const double fraction = isSettled ? 1.0 : (total == 0 ? 0.0 : double(done) / double(total));
        // The opening 0 is sent apart from the real fraction: a job that settles on its first
        // frame reports 0, then 1, then completion, in that order.
        if (!job.hasReported) {
            reports.push_back({job.loadId, 0.0, false, {}});
            job.hasReported = true;
        }
        // Frames that bring the job no further send nothing, such as those spent on groups ahead
        // of it in the queue.
        if (fraction != job.reported) {
            reports.push_back({job.loadId, fraction, false, {}});
            job.reported = fraction;
        }
        if (isSettled) {
            reports.push_back({job.loadId, 1.0, true, job.groupIds});
            completed.push_back(job.loadId);
        }
    }
    // Finished jobs go before any report is dispatched, so `inProgress` is already false in a
    // completion listener when no other job is left.
    std::erase_if(_jobs, [&](const Job& job) {
        return std::find(completed.begin(), completed.end(), job.loadId) != completed.end();
    });
}

void AssetGroupLoader::runUnits() {
    // The budget is shared by the whole queue, not given to each group. At 4 units a frame, groups
    // of 3 and 2 units run as three and one on the first frame, and the last one on the next.
    int budget = _unitsPerFrame;
    while (!_queue.empty()) {
        // A copy of the pointer, because `pop_front` drops the queue's hold and `finish` still
        // needs the object.
        const std::shared_ptr<GroupLoad> groupLoad = _queue.front();
        // Its units are not known yet, and finishing it now would mark it loaded with nothing
        // read. It waits for the next frame's expansion.
        if (!groupLoad->isExpanded) {
            return;
        }
        if (groupLoad->next < groupLoad->units.size()) {
            // Checked only when a unit is due, so a group without units finishes even after the
            // budget is spent.
            if (budget == 0) {
                return;
            }
            runUnit(*groupLoad, groupLoad->units[groupLoad->next]);
            ++groupLoad->next;
            --budget;
        }
        if (groupLoad->next >= groupLoad->units.size()) {
            _queue.pop_front();
            finish(*groupLoad);
        }
    }
}

void AssetGroupLoader::finish(GroupLoad& groupLoad) {
    groupLoad.isSettled = true;
    _loading.erase(groupLoad.groupId);
    _loaded.insert(groupLoad.groupId);
}

std::string AssetGroupLoader::resolve(const AssetFile& file) {
    const auto& fallback = _map.localeFallback();
    // The path as mapped wins whenever it exists. It is also returned when the fallback has
    // nothing either, so the later error names the path that was asked for.
    if (exists(file.kind, file.path) || !fallback || fallback->locale == fallback->fallbackLocale) {
        return file.path;
    }
    const std::string other =
        replaceComponent(file.path, fallback->locale, fallback->fallbackLocale);
    if (other.empty() || !exists(file.kind, other)) {
        return file.path;
    }
    // The insert succeeds once for each locale, which keeps the warning to one line however many
    // files fall back.
    if (_warnedLocales.insert(fallback->locale).second) {
        framework::log().warn("Locale " + fallback->locale +
                              " ships no files of its own, reading those of " +
                              fallback->fallbackLocale + " instead");
    }
    return other;
}

void AssetGroupLoader::expand(GroupLoad& groupLoad) {
    // Set before the files are looked up, so a group without any still passes through `runUnits`
    // and settles instead of blocking the queue.
    groupLoad.isExpanded = true;
    const std::vector<AssetFile>* files = _map.filesOrNull(groupLoad.groupId);
    if (files == nullptr) {
        return;
    }
    for (const AssetFile& file : *files) {
        const std::string path = resolve(file);
        switch (file.kind) {
        case AssetFileKind::Atlas:
            expandAtlas(groupLoad, path);
            break;
        case AssetFileKind::SoundRoot:
            expandSoundRoot(groupLoad, path);
            break;
        case AssetFileKind::Locale:
            groupLoad.units.push_back({Unit::Kind::Locale, runtime::File(path), {}, {}, {}});
            break;
        }
    }
}

void AssetGroupLoader::expandAtlas(GroupLoad& groupLoad, const std::string& path) {
    const std::string indexPath = atlasIndexPath(path);
    if (!runtime::File(indexPath).exists()) {
        framework::log().critical("Atlas not found: " + indexPath);
        _textures.addBrokenAtlas(groupLoad.groupId);
        return;
    }
    AtlasIndex index = AtlasIndex::read(indexPath);
    if (!index.isOk()) {
        framework::log().critical("Atlas could not be read: " + index.error());
        _textures.addBrokenAtlas(groupLoad.groupId);
        return;
    }
    // Skipped entries do not stop the atlas: the pages that could be read still become units.
    if (!index.skipped().empty()) {
        framework::log().critical("Atlas entries skipped in " + indexPath + ": " +
                                  joined(index.skipped()));
    }
    for (const AtlasPageEntry& page : index.pages()) {
        groupLoad.units.push_back(
            {Unit::Kind::Page, runtime::File(page.file), page.regions, {}, {}});
    }
}

void AssetGroupLoader::expandSoundRoot(GroupLoad& groupLoad, const std::string& path) {
    const runtime::File root(path);
    if (!root.isDirectory()) {
        framework::log().critical("Sound folder not found: " + path);
        return;
    }
    const SoundFolderListing listing = SoundFolder::list(root);
    if (listing.isTooDeep) {
        framework::log().critical("Sound folders nested too deep, the deepest left out: " + path);
    }
    for (const SoundGroupPath& group : listing.groups) {
        std::string error;
        // Groups are made here, before any sound unit runs, so a folder gets its group even if its
        // sounds fail to load. A group that cannot be made is logged, and the files listed are
        // queued all the same.
        if (_sounds.ensureGroup(group, error) == nullptr) {
            framework::log().critical("Sound group not made in " + path + ": " + error);
        }
    }
    for (const SoundFileEntry& entry : listing.files) {
        groupLoad.units.push_back({Unit::Kind::Sound, entry.file, {}, entry.group, entry.id});
    }
}

void AssetGroupLoader::runUnit(const GroupLoad& groupLoad, const Unit& unit) {
    // Nothing may leave a frame by an exception: a unit that throws is one failed file.
    try {
        switch (unit.kind) {
        case Unit::Kind::Page:
            runPage(groupLoad, unit);
            break;
        case Unit::Kind::Sound:
            runSound(groupLoad, unit);
            break;
        case Unit::Kind::Locale:
            runLocale(groupLoad, unit);
            break;
        }
    } catch (const std::exception& e) {
        // Returning normally lets `runUnits` step past the unit, so one bad file is not tried
        // again on every frame.
        framework::log().critical("Asset could not be loaded: " + unit.file.nativePath() + ": " +
                                  e.what());
    }
}

void AssetGroupLoader::runPage(const GroupLoad& groupLoad, const Unit& unit) {
    const image::DecodeResult decoded = image::decodeImageFile(unit.file.nativePath());
    if (!decoded.isOk()) {
        framework::log().critical("Atlas page could not be loaded: " + unit.file.nativePath() +
                                  ": " + decoded.error().message());
        _textures.addBrokenAtlas(groupLoad.groupId);
        return;
    }
    std::vector<std::string> skipped;
    const std::string error = _textures.addPage(groupLoad.groupId, unit.file.nativePath(),
                                                *decoded.value(), unit.regions, skipped);
    // An empty string means success; `skipped` is filled separately, so a page can be added and
    // still have regions to report.
    if (!error.empty()) {
        framework::log().critical(
            "Atlas page could not be made a texture: " + unit.file.nativePath() + ": " + error);
        _textures.addBrokenAtlas(groupLoad.groupId);
        return;
    }
    if (!skipped.empty()) {
        framework::log().critical("Atlas regions skipped in " + unit.file.nativePath() + ": " +
                                  joined(skipped));
    }
}

void AssetGroupLoader::runSound(const GroupLoad& groupLoad, const Unit& unit) {
    runtime::SoundLoadResult loaded = _sounds.system().load(unit.file);
    if (!loaded.isOk()) {
        framework::log().critical("Sound could not be loaded: " + loaded.error().message());
        return;
    }
    // The loaded sound is moved into the assets, so `loaded` must not be read after this call.
    const std::string error = _sounds.addSound(groupLoad.groupId, unit.soundGroup, unit.soundId,
                                               std::move(loaded).value());
    if (!error.empty()) {
        framework::log().critical("Sound left out, " + error + ": " + unit.file.nativePath());
    }
}

void AssetGroupLoader::runLocale(const GroupLoad& groupLoad, const Unit& unit) {
    LocaleFile file = LocaleFile::read(unit.file.path());
    if (!file.isOk()) {
        framework::log().critical("Locale file could not be loaded: " + file.message());
        _texts.addBrokenLocale(groupLoad.groupId);
        return;
    }
    for (const std::string& note : file.notes()) {
        // Notes are warnings only, and the locale is still added. They are read first because the
        // file is moved away below.
        framework::log().warn(note);
    }
    _texts.addLocale(groupLoad.groupId, std::move(file));
}

} // namespace assets
