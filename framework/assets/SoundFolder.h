#pragma once
// How a folder of sounds becomes part of the sound tree. Each sub-folder is a group named by
// the folder, a sub-folder of that a sub-group, and so on; each .wav or .ogg file (the
// extension in any case) is an item whose id is the file name without its extension, case
// kept: "snd/fx/stickers/JackinBox_Boing.wav" is the item "JackinBox_Boing" of the group
// "stickers" inside "fx". Files directly in the root folder are items of the tree's root. Other
// files are not sounds and are passed over; so are hidden entries (a leading ".").
//
// The loader lists a root when its group starts loading and then decodes one file at a time.
// Entries are sorted by name, so a tree comes out the same on every file system.

#include "platform/runtime/File.h"

#include <string>
#include <vector>

namespace assets {

using SoundGroupPath = std::vector<std::string>; // from the root down; empty: the root itself

struct SoundFileEntry {
    SoundGroupPath group;
    std::string id;
    runtime::File file;
};

struct SoundFolderListing {
    std::vector<SoundGroupPath> groups; // every sub-folder, each after its parent
    std::vector<SoundFileEntry> files;
    bool isTooDeep = false; // folders below MAX_DEPTH were left out
};

class SoundFolder {
public:
    // Deeper folders are left out (a link that loops back would otherwise never end).
    static constexpr int MAX_DEPTH = 8;

    static bool isSoundFile(const runtime::File& file);
    static SoundFolderListing list(const runtime::File& root);
};

} // namespace assets
