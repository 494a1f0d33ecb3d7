/*
 * Drives one file read from the frame signal, as a small state machine kept in the descriptor, the
 * buffer and the done flag. The first step opens the file and, unless it is empty, reads a piece
 * in the same frame; later steps append until the size taken at opening is reached. Success and
 * failure both close the descriptor and stop listening before they call back, and no member is
 * used after that callback.
 */
#include "platform/runtime/AsyncFileReader.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace runtime {

namespace {
constexpr std::size_t FRAME_LISTENER = 0;
}

AsyncFileReader::AsyncFileReader(signals::Signal<>& frame, File file, Callbacks callbacks,
                                 std::size_t maxBytes)
    : _frame(frame), _file(std::move(file)), _callbacks(std::move(callbacks)), _maxBytes(maxBytes) {
    _frame.add(signals::ListenerKey(this, FRAME_LISTENER), [this] { step(); });
}

AsyncFileReader::~AsyncFileReader() {
    _frame.remove(signals::ListenerKey(this, FRAME_LISTENER));
    if (_fd >= 0) {
        ::close(_fd);
    }
}

bool AsyncFileReader::open() {
    _fd = ::open(_file.path().c_str(), O_RDONLY | O_CLOEXEC);
    if (_fd < 0) {
        // Saved at once, because building the message may change errno.
        const int error = errno;
        fail(platform::Error("Cannot open " + _file.nativePath() + ": " + std::strerror(error)));
        return false;
    }
    struct stat info {};
    // Opening a directory for reading succeeds, so it is caught here. The call itself has then not
    // failed and errno says nothing, hence the explicit EISDIR.
    if (::fstat(_fd, &info) != 0 || S_ISDIR(info.st_mode)) {
        const int error = S_ISDIR(info.st_mode) ? EISDIR : errno;
        fail(platform::Error("Cannot read " + _file.nativePath() + ": " + std::strerror(error)));
        return false;
    }
    _total = std::size_t(info.st_size > 0 ? info.st_size : 0);
    // Checked before the reservation, so a file over the limit costs no memory.
    if (_total > _maxBytes) {
        fail(platform::Error("Cannot read " + _file.nativePath() + ": larger than " +
                             std::to_string(_maxBytes) + " bytes"));
        return false;
    }
    _bytes.reserve(_total);
    return true;
}

void AsyncFileReader::step() {
    if (_isDone || (_fd < 0 && !open())) {
        return;
    }
    // An empty file completes on its first frame, without any progress report.
    if (_total == 0) {
        finish();
        return;
    }
    // Reading stops at the size taken at opening, so the buffer never grows past its reservation.
    const std::size_t offset = _bytes.size();
    // A file of 150000 bytes takes pieces of 65536, 65536 and 18928, and the third frame also
    // completes it.
    const std::size_t wanted = std::min(CHUNK_BYTES, _total - offset);
    _bytes.resize(offset + wanted);
    ssize_t n = -1;
    do {
        n = ::read(_fd, _bytes.data() + offset, wanted);
    } while (n < 0 && errno == EINTR);
    const int error = errno;
    // Cuts the buffer back to what really arrived. After a short read the next frame goes on from
    // there, since the buffer's size is the offset.
    _bytes.resize(offset + std::size_t(n > 0 ? n : 0));
    if (n < 0) {
        fail(platform::Error("Cannot read " + _file.nativePath() + ": " + std::strerror(error)));
        return;
    }
    if (n > 0 && _callbacks.onProgress) {
        const std::weak_ptr<bool> alive = _lifetime;
        // A copy, because a callback that drops the reader also destroys the stored function while
        // it runs.
        auto onProgress = _callbacks.onProgress;
        onProgress(_bytes, _bytes.size(), _total);
        if (alive.expired()) {
            return;
        }
    }
    // A file that shrank since it was opened ends at its last byte.
    if (n == 0 || _bytes.size() >= _total) {
        finish();
    }
}

void AsyncFileReader::finish() {
    _isDone = true;
    ::close(_fd);
    _fd = -1;
    _frame.remove(signals::ListenerKey(this, FRAME_LISTENER));
    if (auto onComplete = _callbacks.onComplete) {
        onComplete(_bytes);
    }
}

void AsyncFileReader::fail(platform::Error error) {
    _isDone = true;
    _bytes.clear();
    if (_fd >= 0) {
        ::close(_fd);
        _fd = -1;
    }
    _frame.remove(signals::ListenerKey(this, FRAME_LISTENER));
    if (auto onError = _callbacks.onError) {
        onError(error);
    }
}

} // namespace runtime
