#pragma once
// The safe way to replace a file: the new bytes go to a temporary file beside the target, and
// only once all of them are written and synced is the temporary renamed over the target, so a
// reader sees either the old file whole or the new one whole, never a half-written one. A
// replacement dropped before `commit` removes its temporary and leaves the target untouched.
// `writeFileAtomically`, the asynchronous writer and the local store all replace files this way.

#include "platform/base/Expected.h"
#include "platform/runtime/File.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

namespace runtime {

class FileReplacement {
public:
    // Creates the temporary file; `status()` tells whether that worked.
    explicit FileReplacement(File target);
    ~FileReplacement();
    FileReplacement(const FileReplacement&) = delete;
    FileReplacement& operator=(const FileReplacement&) = delete;

    const File& target() const { return _target; }
    // Good while every step so far has worked; once failed, later steps do nothing.
    const platform::Status& status() const { return _status; }

    // Appends bytes to the temporary file.
    void write(std::span<const std::uint8_t> bytes);
    // Syncs the temporary file and renames it over the target. On failure the temporary is
    // removed and the target is as it was.
    platform::Status commit();

private:
    bool isOk() const { return _status.isOk(); }
    void fail(std::string_view step, int errorNumber);
    void discard();

    File _target;
    std::string _tempPath;
    int _fd = -1;
    platform::Status _status;
};

} // namespace runtime
