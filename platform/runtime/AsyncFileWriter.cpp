/*
 * Feeds a buffer to a file replacement, one piece for each frame signal, and commits it once the
 * last piece is written. The replacement is made on the first step and dropped on success or
 * failure, before the closing callback runs. Each step checks the replacement's status before it
 * counts the piece as written.
 */
#include "platform/runtime/AsyncFileWriter.h"

#include "platform/runtime/FileReplacement.h"

#include <algorithm>

namespace runtime {

namespace {
constexpr std::size_t FRAME_LISTENER = 0;
}

AsyncFileWriter::AsyncFileWriter(signals::Signal<>& frame, File file, Bytes bytes,
                                 Callbacks callbacks)
    : _frame(frame), _file(std::move(file)), _bytes(std::move(bytes)),
      _callbacks(std::move(callbacks)) {
    _frame.add(signals::ListenerKey(this, FRAME_LISTENER), [this] { step(); });
}

AsyncFileWriter::~AsyncFileWriter() {
    _frame.remove(signals::ListenerKey(this, FRAME_LISTENER));
}

void AsyncFileWriter::step() {
    if (_isDone) {
        return;
    }
    if (_replacement == nullptr) {
        _replacement = std::make_unique<FileReplacement>(_file);
    }
    // For 150000 bytes the pieces are 65536, 65536 and 18928. An empty buffer gives a piece of 0:
    // no progress is reported, and the same frame commits an empty file.
    const std::size_t n = std::min(CHUNK_BYTES, _bytes.size() - _written);
    _replacement->write(std::span(_bytes).subspan(_written, n));
    if (!_replacement->status().isOk()) {
        fail(_replacement->status().error());
        return;
    }
    _written += n;
    if (n > 0 && _callbacks.onProgress) {
        const std::weak_ptr<bool> alive = _lifetime;
        auto onProgress = _callbacks.onProgress;
        // The last report comes before the commit, so written equal to total does not yet mean
        // that the new file is in place.
        onProgress(_written, _bytes.size());
        if (alive.expired()) {
            return;
        }
    }
    if (_written == _bytes.size()) {
        finish();
    }
}

void AsyncFileWriter::finish() {
    const platform::Status committed = _replacement->commit();
    // A failed commit ends in the error callback alone; the done flag is still unset here, and
    // failing sets it.
    if (!committed.isOk()) {
        fail(committed.error());
        return;
    }
    _isDone = true;
    _replacement.reset();
    _frame.remove(signals::ListenerKey(this, FRAME_LISTENER));
    if (auto onComplete = _callbacks.onComplete) {
        onComplete();
    }
}

void AsyncFileWriter::fail(platform::Error error) {
    _isDone = true;
    _replacement.reset();
    _frame.remove(signals::ListenerKey(this, FRAME_LISTENER));
    if (auto onError = _callbacks.onError) {
        onError(error);
    }
}

} // namespace runtime
