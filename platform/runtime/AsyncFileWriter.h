#pragma once
// Writes a whole file a piece at a time, one piece each frame, replacing the file atomically
// once every byte is written (see FileReplacement): until completion is reported, the old file
// is still there, whole. The first frame creates the temporary file; every frame writes up to
// CHUNK_BYTES and reports progress; the frame that writes the last piece also puts the file in
// place and reports completion. An error is reported once, and nothing follows it.
//
// The writer is the operation: dropping it before completion abandons the write and leaves the
// old file as it was. A callback may drop it. The frame signal must outlive the writer.

#include "platform/base/Error.h"
#include "platform/runtime/File.h"
#include "platform/signals/Signal.h"

#include <cstddef>
#include <functional>
#include <memory>
#include <string>

namespace runtime {

class FileReplacement;

class AsyncFileWriter {
public:
    static constexpr std::size_t CHUNK_BYTES = 64 * 1024;

    struct Callbacks {
        std::function<void(std::size_t written, std::size_t total)> onProgress;
        std::function<void()> onComplete;
        std::function<void(const platform::Error& error)> onError;
    };

    AsyncFileWriter(signals::Signal<>& frame, File file, Bytes bytes, Callbacks callbacks);
    ~AsyncFileWriter();
    AsyncFileWriter(const AsyncFileWriter&) = delete;
    AsyncFileWriter& operator=(const AsyncFileWriter&) = delete;

    const File& file() const { return _file; }
    bool isDone() const { return _isDone; }

private:
    void step();
    void finish();
    // Takes its own copy: the error may be the replacement's, which failing drops.
    void fail(platform::Error error);

    signals::Signal<>& _frame;
    File _file;
    Bytes _bytes;
    Callbacks _callbacks;
    std::unique_ptr<FileReplacement> _replacement;
    std::size_t _written = 0;
    bool _isDone = false;
    std::shared_ptr<bool> _lifetime = std::make_shared<bool>(true);
};

} // namespace runtime
