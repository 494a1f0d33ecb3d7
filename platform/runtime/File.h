#pragma once
// A reference to a file or folder of the local file system, and the whole-file reads and writes
// over it. A File is a path and nothing more: it may name something that does not exist, and
// every query asks the file system afresh. The framework's file utilities, the store and the
// asynchronous reader and writer build on it.
//
// Nothing here throws: a failed read or write comes back as an error that names the path and
// the system's reason, and the caller decides what to do with it.

#include "platform/base/Expected.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace runtime {

using Bytes = std::vector<std::uint8_t>;

// What a path names on disk, links followed: two paths with the same identity are one folder.
struct FileIdentity {
    std::uint64_t device = 0;
    std::uint64_t inode = 0;
    bool operator==(const FileIdentity&) const = default;
};

class File {
public:
    File() = default;
    // Trailing separators are dropped, so "a/b/" and "a/b" are the same file.
    explicit File(std::filesystem::path path);

    const std::filesystem::path& path() const { return _path; }
    std::string nativePath() const { return _path.string(); }
    // "file://" and the absolute path, with every byte outside the unreserved set and "/"
    // percent-encoded.
    std::string url() const;

    bool exists() const;
    // True for a folder, or a link to one.
    bool isDirectory() const;
    std::optional<FileIdentity> identity() const;

    // The last component: "b.png" for "a/b.png".
    std::string name() const;
    // The text after the name's last dot, as written ("PNG" stays "PNG"); empty when the name
    // has no dot, ends in one, or its only dot starts it (".hidden").
    std::string extension() const;
    File parent() const;
    // The file `relative` names inside this folder.
    File resolve(std::string_view relative) const;

    // This folder's entries in the order the file system lists them, "." and ".." left out;
    // empty when this is not a readable folder.
    std::vector<File> getDirectoryListing() const;

    bool operator==(const File&) const = default;

private:
    std::filesystem::path _path;
};

// Files larger than this are refused by the whole-file reads: the app reads settings, images
// and locale files, none of them near this size.
inline constexpr std::size_t MAX_READ_BYTES = std::size_t(512) * 1024 * 1024;

// The file's bytes, or why they could not be read.
using ReadResult = platform::Expected<Bytes>;

// Reads the whole file.
ReadResult readFile(const File& file, std::size_t maxBytes = MAX_READ_BYTES);

// Replaces the file with `bytes` atomically: they go to a temporary file in the same folder,
// which is synced and then renamed over the target. On failure the target is left as it was
// and the temporary file is removed.
platform::Status writeFileAtomically(const File& file, std::span<const std::uint8_t> bytes);

} // namespace runtime
