#pragma once
// Whole-file reading and writing and folder listing for the app's classes, called directly
// without injection: the boot lists the sticker folder with `getAllFiles`, and the desktop test
// build saves its picture with `write`.
//
// `read` and `write` do not hide failures: they throw std::runtime_error with the path and the
// system's reason, so a caller that cares checks `exists()` first or catches. `write` replaces
// the file atomically, so a failed write leaves the earlier file whole. The asynchronous forms
// step once per frame of the frame signal they are given and hand back the operation, which the
// caller keeps until it completes (dropping it cancels); they report a failure to `onError`, or
// log it when there is none, and their completion is then never called. The app survives such a
// failure, so the line is never at error, which the tracker reports as a crash: a read that failed
// loses nothing and is a warning, a write that failed loses what it was to keep and is critical.
//
// The recursive listings follow links to folders, but never enter a folder twice (by device and
// inode), so a link cycle cannot make them loop.

#include "platform/runtime/AsyncFileReader.h"
#include "platform/runtime/AsyncFileWriter.h"
#include "platform/runtime/File.h"
#include "platform/signals/Signal.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace framework {

class FileUtil {
public:
    using Bytes = runtime::Bytes;
    using File = runtime::File;
    // The buffer as read so far, and the bytes loaded divided by the bytes total.
    using ReadProgress = std::function<void(const File&, const Bytes&, double fraction)>;
    using ReadComplete = std::function<void(const File&, const Bytes&)>;
    // The bytes written divided by the bytes total.
    using WriteProgress = std::function<void(const File&, double fraction)>;
    using WriteComplete = std::function<void(const File&)>;
    using Failure = std::function<void(const File&, const std::string& error)>;

    FileUtil() = delete;

    static Bytes read(const File& file);
    static std::unique_ptr<runtime::AsyncFileReader>
    readAsync(signals::Signal<>& frame, const File& file, ReadComplete onComplete = {},
              ReadProgress onProgress = {}, Failure onError = {});
    static void write(const File& file, std::span<const std::uint8_t> bytes);
    static std::unique_ptr<runtime::AsyncFileWriter>
    writeAsync(signals::Signal<>& frame, const File& file, Bytes bytes,
               WriteComplete onComplete = {}, WriteProgress onProgress = {}, Failure onError = {});

    // The entries that are not folders and whose extension, lower-cased, is one of
    // `extensions` (which must be written in lower case); order kept.
    static std::vector<File>
    getAllSpecifiedFilesFromArray(const std::vector<File>& files,
                                  const std::vector<std::string>& extensions);
    // The entries that are folders; order kept.
    static std::vector<File> getAllDirectoriesFromArray(const std::vector<File>& files);
    // Empty when `directory` is not a folder; else its listing in the file system's order, and
    // when recursing, followed by the recursive result of each sub-folder in turn.
    static std::vector<File> getAllFiles(const File& directory, bool recurse = false);
    // As getAllFiles, with only the folders.
    static std::vector<File> getAllDirectories(const File& directory, bool recurse = false);
};

} // namespace framework
