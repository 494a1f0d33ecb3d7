/*
 * Recognises a picture by its leading bytes and hands it to the matching decoder, and moves whole
 * files in and out through POSIX descriptors. decodeImageFile chains readFile and decodeImage, and
 * writePngFile chains encodePng and writeFile. Failures travel back as values, and those of
 * reading and decoding carry an ImageError code to branch on. The decoders share checkSize, which
 * they call between reading the header and creating the bitmap.
 */
#include "platform/image/ImageCodec.h"
#include "platform/image/ImageLimits.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <system_error>

namespace image {

namespace {

constexpr std::array<uint8_t, 8> PNG_SIGNATURE = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
constexpr std::array<uint8_t, 3> JPEG_SIGNATURE = {0xFF, 0xD8, 0xFF};

template <size_t N>
bool startsWith(std::span<const uint8_t> bytes, const std::array<uint8_t, N>& prefix) {
    // The length test comes first, so std::equal cannot run past the end: two bytes against the
    // three-byte JPEG prefix give false.
    return bytes.size() >= N && std::equal(prefix.begin(), prefix.end(), bytes.begin());
}

// Reads errno, so call it straight after the failed call, before another one can overwrite it.
std::string systemError(const std::string& what, const std::string& path) {
    return what + " " + path + ": " + std::error_code(errno, std::generic_category()).message();
}

// Closes a file descriptor on every path out.
class FileHandle {
public:
    explicit FileHandle(int fd) : _fd(fd) {}
    ~FileHandle() {
        if (_fd >= 0) {
            ::close(_fd);
        }
    }
    FileHandle(const FileHandle&) = delete;
    FileHandle& operator=(const FileHandle&) = delete;
    int fd() const { return _fd; }
    // Closes now and says whether the system took every byte written.
    bool close() {
        const int fd = _fd;
        // Cleared before the close, whatever its result, so the destructor does not close the same
        // number again after it may have been reused.
        _fd = -1;
        return ::close(fd) == 0;
    }

private:
    int _fd;
};

} // namespace

std::string sizeText(int64_t width, int64_t height) {
    return std::to_string(width) + "x" + std::to_string(height);
}

platform::Status checkSize(int64_t width, int64_t height, int64_t maxPixels) {
    const int64_t limit = std::min(maxPixels, native::BitmapData::MAX_PIXELS);
    if (width <= 0 || height <= 0) {
        return platform::Error(ImageError::TooLarge,
                               "image has no pixels (" + sizeText(width, height) + ")");
    }
    // The sides are tested before the product, so only sides within MAX_SIDE are multiplied. With
    // a limit of 100 pixels, 10x10 passes and 10x11, at 110, is refused.
    if (width > native::BitmapData::MAX_SIDE || height > native::BitmapData::MAX_SIDE ||
        width * height > limit) {
        return platform::Error(ImageError::TooLarge, "image too large: " + sizeText(width, height) +
                                                         " is over the limit of " +
                                                         std::to_string(limit) + " pixels");
    }
    return {};
}

DecodeResult decodeImage(std::span<const uint8_t> bytes, int64_t maxPixels) {
    if (bytes.empty()) {
        return platform::Error(ImageError::Empty, "empty file");
    }
    if (startsWith(bytes, PNG_SIGNATURE)) {
        return decodePng(bytes, maxPixels);
    }
    if (startsWith(bytes, JPEG_SIGNATURE)) {
        return decodeJpeg(bytes, maxPixels);
    }
    return platform::Error(ImageError::UnknownFormat, "not a PNG or JPEG image");
}

DecodeResult decodeImageFile(const std::string& path, int64_t maxPixels) {
    const ReadResult file = readFile(path);
    if (!file.isOk()) {
        return file.error();
    }
    DecodeResult result = decodeImage(file.value(), maxPixels);
    if (!result.isOk()) {
        const platform::Error& error = result.error();
        // Rebuilt with the same code, because ImageLoader decides on a retry by it; only the text
        // gains the path. Errors from readFile name the path already and pass unchanged.
        return platform::Error(error.code<ImageError>(), error.message() + " (" + path + ")");
    }
    return result;
}

ReadResult readFile(const std::string& path, size_t maxBytes) {
    const FileHandle file(open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (file.fd() < 0) {
        return platform::Error(ImageError::Unreadable, systemError("cannot open", path));
    }
    struct stat info {};
    if (fstat(file.fd(), &info) != 0) {
        return platform::Error(ImageError::Unreadable, systemError("cannot read", path));
    }
    // A directory can be opened for reading too, so the kind of file is checked before its size is
    // relied on.
    if (!S_ISREG(info.st_mode)) {
        return platform::Error(ImageError::Unreadable, "not a regular file: " + path);
    }
    if (info.st_size == 0) {
        return platform::Error(ImageError::Empty, "empty file: " + path);
    }
    if (uint64_t(info.st_size) > maxBytes) {
        return platform::Error(ImageError::TooLarge, "file too large: " + path + " has " +
                                                         std::to_string(info.st_size) + " bytes");
    }
    std::vector<uint8_t> bytes(size_t(info.st_size));
    size_t done = 0;
    while (done < bytes.size()) {
        // A read may deliver less than asked, so the loop goes on from `done`: 10000 bytes may
        // come as 4096, 4096 and 1808. Bytes added to the file after fstat are not read.
        const ssize_t n = read(file.fd(), bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n < 0) {
            return platform::Error(ImageError::Unreadable, systemError("cannot read", path));
        }
        if (n == 0) {
            break; // the file shrank while we read it: take what is there
        }
        done += size_t(n);
    }
    // If 10000 bytes were expected and 6000 came, the result holds 6000; if none came, it is the
    // Empty error and not an empty success.
    bytes.resize(done);
    if (bytes.empty()) {
        return platform::Error(ImageError::Empty, "empty file: " + path);
    }
    return bytes;
}

platform::Status writeFile(const std::string& path, std::span<const uint8_t> bytes) {
    FileHandle file(open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644));
    if (file.fd() < 0) {
        return platform::Error(systemError("cannot create", path));
    }
    size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = write(file.fd(), bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n < 0) {
            return platform::Error(systemError("cannot write", path));
        }
        done += size_t(n);
    }
    // Closed by hand because a file system may report a failed write only here; the destructor
    // would discard that result.
    if (!file.close()) {
        return platform::Error(systemError("cannot write", path));
    }
    return {};
}

platform::Status writePngFile(const native::BitmapData& bitmap, const std::string& path) {
    // Encoded in full first: opening the file truncates it, so a failed encode leaves an existing
    // file as it was.
    const EncodeResult png = encodePng(bitmap);
    if (!png.isOk()) {
        return png.error();
    }
    return writeFile(path, png.value());
}

} // namespace image
