/*
 * Walks a folder tree depth first and flattens it into one list of groups and one of sound files.
 * The same listing is passed down the recursion, while each level gets its own group path. A level
 * files its own sounds before it enters its sub-folders, and a sub-folder is recorded before it is
 * entered, which puts parents ahead of children.
 */
#include "framework/assets/SoundFolder.h"

#include <algorithm>
#include <cctype>

namespace assets {

namespace {

std::string lowerCase(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return char(std::tolower(c)); });
    return text;
}

std::string stem(const std::string& name) {
    // Only the last dot counts: "boing.v2.wav" gives "boing.v2".
    const auto dot = name.rfind('.');
    return dot == std::string::npos ? name : name.substr(0, dot);
}

void listInto(const runtime::File& folder, const SoundGroupPath& group, int depth,
              SoundFolderListing& listing) {
    std::vector<runtime::File> entries = folder.getDirectoryListing();
    std::sort(entries.begin(), entries.end(),
              [](const runtime::File& a, const runtime::File& b) { return a.name() < b.name(); });
    std::vector<runtime::File> folders;
    for (const runtime::File& entry : entries) {
        if (entry.name().starts_with('.')) {
            continue;
        }
        if (entry.isDirectory()) {
            folders.push_back(entry);
        } else if (SoundFolder::isSoundFile(entry)) {
            listing.files.push_back({group, stem(entry.name()), entry});
        }
    }
    for (const runtime::File& sub : folders) {
        // The root is depth 0, so a group path has at most eight names. Sounds in a folder at
        // depth 8 are still listed; only its sub-folders are dropped.
        if (depth >= SoundFolder::MAX_DEPTH) {
            listing.isTooDeep = true;
            continue;
        }
        SoundGroupPath path = group;
        path.push_back(sub.name());
        listing.groups.push_back(path);
        listInto(sub, path, depth + 1, listing);
    }
}

} // namespace

bool SoundFolder::isSoundFile(const runtime::File& file) {
    const std::string extension = lowerCase(file.extension());
    return extension == "wav" || extension == "ogg";
}

SoundFolderListing SoundFolder::list(const runtime::File& root) {
    SoundFolderListing listing;
    listInto(root, {}, 0, listing);
    return listing;
}

} // namespace assets
