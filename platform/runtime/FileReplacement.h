#pragma once
// The safe way to replace a file: the new bytes go to a temporary file beside the target, and
// only once all of them are written and synced is the temporary renamed over the target, so a
// reader sees either the old file whole or the new one whole, never a half-written one. A
// replacement dropped before `commit` removes its temporary and leaves the target untouched.
// `writeFileAtomically`, the asynchronous writer and the local store all replace files this way.

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

#include "platform/runtime/File.h"

namespace runtime {

class FileReplacement {
public:
    // Creates the temporary file; `error()` tells whether that worked.
    explicit FileReplacement(File target);
    ~FileReplacement();
    FileReplacement(const FileReplacement&) = delete;
    FileReplacement& operator=(const FileReplacement&) = delete;

    const File& target() const { return _target; }
    // Empty while every step so far has worked; once set, later steps do nothing.
    const std::string& error() const { return _error; }
    bool isOk() const { return _error.empty(); }

    // Appends bytes to the temporary file.
    void write(std::span<const std::uint8_t> bytes);
    // Syncs the temporary file and renames it over the target. Returns the error text, empty on
    // success; on failure the temporary is removed and the target is as it was.
    std::string commit();

private:
    void fail(std::string_view step, int errorNumber);
    void discard();

    File _target;
    std::string _tempPath;
    int _fd = -1;
    std::string _error;
};

} // namespace runtime
