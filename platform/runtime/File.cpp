/*
 * Implements path queries and whole-file input and output on top of std::filesystem and POSIX
 * calls. The constructor normalises the path once, and the other methods derive their answers from
 * that stored path. Reading goes through a file descriptor under a byte limit, while writing is
 * handed to FileReplacement. System errors are turned into messages by `describe`, which takes the
 * errno value as an argument so that later calls cannot change it.
 */
#include "platform/runtime/File.h"

#include "platform/runtime/FileReplacement.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace runtime {

namespace {

std::filesystem::path withoutTrailingSeparators(std::filesystem::path path) {
    std::string text = path.string();
    // With a trailing separator, `filename()` would be empty and `parent_path()` would give the
    // folder itself. The size check keeps the root: "//" shrinks to "/" and no further.
    while (text.size() > 1 && text.back() == '/') {
        text.pop_back();
    }
    return text;
}

bool isUnreserved(unsigned char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
           c == '.' || c == '_' || c == '~' || c == '/';
}

platform::Error describe(const File& file, std::string_view what, int errorNumber) {
    return platform::Error(std::string(what) + " " + file.nativePath() + ": " +
                           std::strerror(errorNumber));
}

platform::Error tooLarge(const File& file, std::size_t maxBytes) {
    return platform::Error("Cannot read " + file.nativePath() + ": larger than " +
                           std::to_string(maxBytes) + " bytes");
}

} // namespace

File::File(std::filesystem::path path) : _path(withoutTrailingSeparators(std::move(path))) {}

std::string File::url() const {
    std::error_code ec;
    std::filesystem::path absolute = std::filesystem::absolute(_path, ec);
    // If the absolute path cannot be worked out, the path is used as it was given.
    const std::string text = (ec ? _path : absolute).string();
    static constexpr char HEX[] = "0123456789ABCDEF";
    std::string out = "file://";
    for (const char ch : text) {
        // A plain char may be signed, and a byte above 0x7F would then give a negative index into
        // HEX. As unsigned, the two bytes of a UTF-8 "é", 0xC3 and 0xA9, become "%C3%A9".
        const auto c = static_cast<unsigned char>(ch);
        if (isUnreserved(c)) {
            out += ch;
            continue;
        }
        out += '%';
        out += HEX[c >> 4];
        out += HEX[c & 0xF];
    }
    return out;
}

bool File::exists() const {
    std::error_code ec;
    return !_path.empty() && std::filesystem::exists(_path, ec);
}

bool File::isDirectory() const {
    std::error_code ec;
    return !_path.empty() && std::filesystem::is_directory(_path, ec);
}

std::optional<FileIdentity> File::identity() const {
    struct stat info {};
    if (_path.empty() || ::stat(_path.c_str(), &info) != 0) {
        return std::nullopt;
    }
    return FileIdentity{std::uint64_t(info.st_dev), std::uint64_t(info.st_ino)};
}

std::string File::name() const {
    return _path.filename().string();
}

std::string File::extension() const {
    const std::string fileName = name();
    const std::size_t dot = fileName.rfind('.');
    // "archive.tar.gz" gives "gz". For a name ending in a dot, `substr` starts at the very end and
    // yields an empty string.
    if (dot == std::string::npos || dot == 0) {
        return {};
    }
    return fileName.substr(dot + 1);
}

File File::parent() const {
    return File(_path.parent_path());
}

File File::resolve(std::string_view relative) const {
    // The path operator inserts the separator; an absolute `relative` replaces this folder's path
    // instead of extending it.
    return File(_path / relative);
}

std::vector<File> File::getDirectoryListing() const {
    std::vector<File> entries;
    std::error_code ec;
    std::filesystem::directory_iterator it(_path, ec);
    // A failed open or increment sets `ec` and ends the loop, so an error midway returns the
    // entries gathered so far.
    for (; !ec && it != std::filesystem::directory_iterator(); it.increment(ec)) {
        entries.emplace_back(it->path());
    }
    return entries;
}

ReadResult readFile(const File& file, std::size_t maxBytes) {
    const int fd = ::open(file.path().c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        return describe(file, "Cannot open", errno);
    }
    struct stat info {};
    if (::fstat(fd, &info) != 0 || S_ISDIR(info.st_mode)) {
        // Opening a folder read-only succeeds, so it is refused here with EISDIR. `info` starts
        // zeroed, so after a failed `fstat` the folder test is false and errno is used. The value
        // is saved before `close`, which may overwrite errno.
        const int error = S_ISDIR(info.st_mode) ? EISDIR : errno;
        ::close(fd);
        return describe(file, "Cannot read", error);
    }
    // Refuses a large file before any memory is reserved for it. A file of exactly `maxBytes` is
    // accepted.
    if (info.st_size > 0 && std::uint64_t(info.st_size) > maxBytes) {
        ::close(fd);
        return tooLarge(file, maxBytes);
    }
    Bytes bytes;
    bytes.reserve(std::size_t(info.st_size > 0 ? info.st_size : 0));
    std::uint8_t chunk[64 * 1024];
    while (true) {
        const ssize_t n = ::read(fd, chunk, sizeof chunk);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n < 0) {
            const int error = errno;
            ::close(fd);
            return describe(file, "Cannot read", error);
        }
        if (n == 0) {
            break;
        }
        // The size from `fstat` is only a hint: the file may grow while it is read, and some
        // special files report 0. Counting the bytes that arrive keeps the limit in those cases
        // too.
        if (bytes.size() + std::size_t(n) > maxBytes) {
            ::close(fd);
            return tooLarge(file, maxBytes);
        }
        bytes.insert(bytes.end(), chunk, chunk + n);
    }
    ::close(fd);
    return bytes;
}

platform::Status writeFileAtomically(const File& file, std::span<const std::uint8_t> bytes) {
    FileReplacement replacement(file);
    replacement.write(bytes);
    return replacement.commit();
}

} // namespace runtime
