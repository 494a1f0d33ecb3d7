#pragma once
// Reads a whole file a piece at a time, one piece each frame, so a large file never stalls a
// frame. The reader listens to the frame signal it is given: the first frame opens the file, and
// every frame after reads up to CHUNK_BYTES more, reporting progress after each piece and
// completion after the last. An error (the file cannot be opened or read, or is too large) is
// reported once, and neither progress nor completion follows it.
//
// The reader is the operation: dropping it stops the reading, and no callback runs after that.
// A callback may drop it. The frame signal must outlive the reader.

#include "platform/base/Error.h"
#include "platform/runtime/File.h"
#include "platform/signals/Signal.h"

#include <cstddef>
#include <functional>
#include <memory>
#include <string>

namespace runtime {

class AsyncFileReader {
public:
    static constexpr std::size_t CHUNK_BYTES = 64 * 1024;

    struct Callbacks {
        // The bytes read so far, how many, and the file's size when it was opened.
        std::function<void(const Bytes& bytes, std::size_t loaded, std::size_t total)> onProgress;
        std::function<void(const Bytes& bytes)> onComplete;
        std::function<void(const platform::Error& error)> onError;
    };

    AsyncFileReader(signals::Signal<>& frame, File file, Callbacks callbacks,
                    std::size_t maxBytes = MAX_READ_BYTES);
    ~AsyncFileReader();
    AsyncFileReader(const AsyncFileReader&) = delete;
    AsyncFileReader& operator=(const AsyncFileReader&) = delete;

    const File& file() const { return _file; }
    // Filled as the reading goes on; whole once completion has been reported.
    const Bytes& bytes() const { return _bytes; }
    bool isDone() const { return _isDone; }

private:
    void step();
    bool open();
    void finish();
    void fail(platform::Error error);

    signals::Signal<>& _frame;
    File _file;
    Callbacks _callbacks;
    std::size_t _maxBytes;
    Bytes _bytes;
    std::size_t _total = 0;
    int _fd = -1;
    bool _isDone = false;
    // Lets a step notice that a callback dropped the reader.
    std::shared_ptr<bool> _lifetime = std::make_shared<bool>(true);
};

} // namespace runtime
