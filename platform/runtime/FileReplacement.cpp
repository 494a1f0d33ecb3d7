/*
 * Carries one replacement from temporary file to finished target. The constructor opens the
 * temporary, `write` may then be called repeatedly, and `commit` syncs, closes and renames in that
 * order. `_fd` and `_tempPath` record what still has to be cleaned up, and `discard` releases
 * whatever they hold. The first error stays in `_status` and turns the remaining steps into
 * no-ops.
 */
#include "platform/runtime/FileReplacement.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <random>
#include <sys/stat.h>
#include <unistd.h>

namespace runtime {

namespace {

constexpr int MAX_NAME_ATTEMPTS = 16;

// Two 32-bit values give 16 hex digits, lowest four bits first: 0x1234abcd becomes "dcba4321".
std::string randomSuffix(std::random_device& source) {
    static constexpr char HEX[] = "0123456789abcdef";
    std::string suffix;
    for (int i = 0; i < 2; ++i) {
        unsigned value = source();
        for (int j = 0; j < 8; ++j, value >>= 4) {
            suffix += HEX[value & 0xF];
        }
    }
    return suffix;
}

// Makes the folder's entry for a renamed file durable; a folder that cannot be synced is no
// reason to fail a write that has happened.
void syncFolder(const File& folder) {
    // A target given as a bare file name has an empty parent path, which `open` would reject; "."
    // names the same folder.
    const int fd = ::open(folder.path().empty() ? "." : folder.path().c_str(),
                          O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

} // namespace

FileReplacement::FileReplacement(File target) : _target(std::move(target)) {
    const File folder = _target.parent();
    const std::string prefix = (folder.path().empty() ? std::string() : folder.nativePath() + "/") +
                               "." + _target.name() + ".tmp-";
    std::random_device source;
    int lastError = EEXIST;
    for (int attempt = 0; attempt < MAX_NAME_ATTEMPTS && _fd < 0; ++attempt) {
        _tempPath = prefix + randomSuffix(source);
        // O_EXCL makes the call fail if the name is taken, so an existing file is never opened or
        // truncated.
        _fd = ::open(_tempPath.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        lastError = errno;
        // Only a name collision is worth another try with a new suffix; an error such as a missing
        // folder would come back each time.
        if (_fd < 0 && lastError != EEXIST) {
            break;
        }
    }
    if (_fd < 0) {
        // No temporary was created, so the name must be forgotten, or `discard` could unlink a
        // file that belongs to someone else.
        _tempPath.clear();
        fail("Cannot create a temporary file for", lastError);
        return;
    }
    // A replaced file keeps its permissions; a new one gets the process's defaults.
    struct stat info {};
    if (::stat(_target.path().c_str(), &info) == 0 && S_ISREG(info.st_mode)) {
        ::fchmod(_fd, info.st_mode & 07777);
    }
}

FileReplacement::~FileReplacement() {
    discard();
}

void FileReplacement::write(std::span<const std::uint8_t> bytes) {
    std::size_t done = 0;
    while (isOk() && done < bytes.size()) {
        const ssize_t n = ::write(_fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n < 0) {
            fail("Cannot write", errno);
            return;
        }
        // `write` may accept fewer bytes than asked, so the next round continues after those
        // already taken.
        done += std::size_t(n);
    }
}

platform::Status FileReplacement::commit() {
    // The data must be on disk before the rename; otherwise a crash could leave the target's name
    // on incomplete content.
    if (isOk() && ::fsync(_fd) != 0) {
        fail("Cannot sync", errno);
    }
    if (isOk()) {
        const int closed = ::close(_fd);
        // Cleared even when `close` fails, so that `discard` does not close the same number again
        // after it may have been reused.
        _fd = -1;
        if (closed != 0) {
            fail("Cannot write", errno);
        }
    }
    if (isOk() && ::rename(_tempPath.c_str(), _target.path().c_str()) != 0) {
        fail("Cannot replace", errno);
    }
    if (!isOk()) {
        discard();
        return _status;
    }
    // The temporary name no longer exists after the rename; clearing it leaves the destructor
    // nothing to unlink.
    _tempPath.clear();
    syncFolder(_target.parent());
    return {};
}

void FileReplacement::fail(std::string_view step, int errorNumber) {
    // Keeps the first error, which is the cause; later ones would only hide it.
    if (isOk()) {
        _status = platform::Error(std::string(step) + " " + _target.nativePath() + ": " +
                                  std::strerror(errorNumber));
    }
}

void FileReplacement::discard() {
    if (_fd >= 0) {
        ::close(_fd);
        _fd = -1;
    }
    if (!_tempPath.empty()) {
        ::unlink(_tempPath.c_str());
        _tempPath.clear();
    }
}

} // namespace runtime
