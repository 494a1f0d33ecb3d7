// JPEG through libjpeg. libjpeg reports a fatal error by calling our error_exit, which jumps
// back to the setjmp in the one step that was running. Those steps are member functions that
// hold no C++ object with a destructor, so the jump skips only libjpeg's own C frames; the
// objects that own memory (the bitmap, the scratch row, the output buffer) live in the callers
// and in plain C memory that the destructors release.

#include "platform/image/ImageCodec.h"
#include "platform/image/ImageLimits.h"

#include "platform/native/PixelKernels.h"

#include <cstdio> // jpeglib.h needs FILE and size_t declared first
#include <jpeglib.h>
// After jpeglib.h, whose configuration decides which of its messages exist.
#include <jerror.h>

#include <algorithm>
#include <csetjmp>
#include <cstdlib>
#include <cstring>
#include <new>

namespace image {

namespace {

constexpr size_t OUTPUT_CHUNK = size_t(64) * 1024;

struct JpegErrors {
    jpeg_error_mgr manager; // first, so libjpeg's pointer to it is a pointer to the whole
    std::jmp_buf jump;
    char message[JMSG_LENGTH_MAX];
    bool isDamaged; // a warning said the scan data is missing or broken; `message` says how
};

JpegErrors& errorsOf(j_common_ptr info) {
    return *reinterpret_cast<JpegErrors*>(info->err);
}

void failJpeg(j_common_ptr info) {
    JpegErrors& errors = errorsOf(info);
    info->err->format_message(info, errors.message);
    std::longjmp(errors.jump, 1);
}

// The warnings after which libjpeg fills what it could not decode with grey: the data ends
// (at the end of the bytes, or at a marker in the middle of a scan), or the scan data is broken.
bool isDamage(int code) {
    switch (code) {
    case JWRN_JPEG_EOF:
    case JWRN_HIT_MARKER:
    case JWRN_HUFF_BAD_CODE:
    case JWRN_ARITH_BAD_CODE:
    case JWRN_MUST_RESYNC:
        return true;
    default:
        return false;
    }
}

// Libraries never print. Harmless warnings (stray bytes before a marker, an odd JFIF version)
// are dropped; damage is kept, the first of it, and the file is refused.
void noteJpegMessage(j_common_ptr info, int level) {
    JpegErrors& errors = errorsOf(info);
    if (level >= 0 || errors.isDamaged || !isDamage(info->err->msg_code)) {
        return;
    }
    errors.isDamaged = true;
    if (info->err->msg_code == JWRN_JPEG_EOF || info->err->msg_code == JWRN_HIT_MARKER) {
        std::strcpy(errors.message, "the data ends early");
    } else {
        info->err->format_message(info, errors.message);
    }
}

void initErrors(JpegErrors& errors) {
    std::memset(&errors, 0, sizeof errors);
    jpeg_std_error(&errors.manager);
    errors.manager.error_exit = failJpeg;
    errors.manager.emit_message = noteJpegMessage;
}

class JpegReader {
public:
    JpegReader() {
        std::memset(&_info, 0, sizeof _info);
        initErrors(_errors);
        _info.err = &_errors.manager;
    }
    // Safe on a structure that was never created: it is zeroed and holds no memory then.
    ~JpegReader() { jpeg_destroy_decompress(&_info); }
    JpegReader(const JpegReader&) = delete;
    JpegReader& operator=(const JpegReader&) = delete;

    bool readHeader(const uint8_t* data, size_t size) {
        if (setjmp(_errors.jump) != 0) {
            return false;
        }
        jpeg_create_decompress(&_info);
        jpeg_mem_src(&_info, data, static_cast<unsigned long>(size));
        jpeg_read_header(&_info, TRUE);
        return true;
    }

    // Native ARGB32 rows are BGRA bytes on a little-endian machine; libjpeg sets alpha to 255.
    bool readPixels(uint32_t* pixels) {
        if (setjmp(_errors.jump) != 0) {
            return false;
        }
        _info.out_color_space = JCS_EXT_BGRA;
        jpeg_start_decompress(&_info);
        while (_info.output_scanline < _info.output_height) {
            JSAMPROW row = reinterpret_cast<JSAMPROW>(pixels + size_t(_info.output_scanline) *
                                                                   size_t(_info.output_width));
            jpeg_read_scanlines(&_info, &row, 1);
        }
        jpeg_finish_decompress(&_info);
        return !_errors.isDamaged;
    }

    unsigned width() const { return _info.image_width; }
    unsigned height() const { return _info.image_height; }
    std::string message() const { return std::string("JPEG: ") + _errors.message; }

private:
    jpeg_decompress_struct _info;
    JpegErrors _errors;
};

// A growing output buffer in C memory, so that a failed write can neither throw through
// libjpeg nor leak.
struct JpegOutput {
    jpeg_destination_mgr manager; // first, as with the errors
    unsigned char* data;
    size_t capacity;
    size_t size;
};

JpegOutput& outputOf(j_compress_ptr info) {
    return *reinterpret_cast<JpegOutput*>(info->dest);
}

void startOutput(j_compress_ptr info) {
    JpegOutput& out = outputOf(info);
    out.data = static_cast<unsigned char*>(std::malloc(OUTPUT_CHUNK));
    if (out.data == nullptr) {
        info->err->msg_code = JERR_OUT_OF_MEMORY;
        info->err->error_exit(reinterpret_cast<j_common_ptr>(info));
    }
    out.capacity = OUTPUT_CHUNK;
    out.manager.next_output_byte = out.data;
    out.manager.free_in_buffer = out.capacity;
}

boolean growOutput(j_compress_ptr info) {
    JpegOutput& out = outputOf(info);
    auto* grown = static_cast<unsigned char*>(std::realloc(out.data, out.capacity * 2));
    if (grown == nullptr) {
        info->err->msg_code = JERR_OUT_OF_MEMORY;
        info->err->error_exit(reinterpret_cast<j_common_ptr>(info));
    }
    out.data = grown;
    out.manager.next_output_byte = out.data + out.capacity;
    out.manager.free_in_buffer = out.capacity;
    out.capacity *= 2;
    return TRUE;
}

void finishOutput(j_compress_ptr info) {
    JpegOutput& out = outputOf(info);
    out.size = out.capacity - out.manager.free_in_buffer;
}

class JpegWriter {
public:
    JpegWriter() {
        std::memset(&_info, 0, sizeof _info);
        std::memset(&_output, 0, sizeof _output);
        initErrors(_errors);
        _info.err = &_errors.manager;
        _output.manager.init_destination = startOutput;
        _output.manager.empty_output_buffer = growOutput;
        _output.manager.term_destination = finishOutput;
    }
    ~JpegWriter() {
        jpeg_destroy_compress(&_info);
        std::free(_output.data);
    }
    JpegWriter(const JpegWriter&) = delete;
    JpegWriter& operator=(const JpegWriter&) = delete;

    // Each row is composited over the opaque background in `scratch` (one row long) first.
    bool write(const native::BitmapData& bitmap, int quality, uint32_t background,
               uint32_t* scratch) {
        if (setjmp(_errors.jump) != 0) {
            return false;
        }
        jpeg_create_compress(&_info);
        _info.dest = &_output.manager;
        _info.image_width = JDIMENSION(bitmap.width());
        _info.image_height = JDIMENSION(bitmap.height());
        _info.input_components = 4;
        _info.in_color_space = JCS_EXT_BGRX;
        jpeg_set_defaults(&_info);
        jpeg_set_quality(&_info, quality, TRUE);
        jpeg_start_compress(&_info, TRUE);
        const int width = bitmap.width();
        while (_info.next_scanline < _info.image_height) {
            const uint32_t* source = bitmap.pixels() + size_t(_info.next_scanline) * size_t(width);
            native::kernels::fillRow(scratch, background | 0xFF000000u, width);
            native::kernels::blendOverRow(scratch, source, width, 255);
            JSAMPROW row = reinterpret_cast<JSAMPROW>(scratch);
            jpeg_write_scanlines(&_info, &row, 1);
        }
        jpeg_finish_compress(&_info);
        return true;
    }

    std::vector<uint8_t> bytes() const { return {_output.data, _output.data + _output.size}; }
    std::string message() const { return std::string("JPEG: ") + _errors.message; }

private:
    jpeg_compress_struct _info;
    JpegErrors _errors;
    JpegOutput _output;
};

} // namespace

DecodeResult decodeJpeg(std::span<const uint8_t> bytes, int64_t maxPixels) {
    if (bytes.empty()) {
        return platform::Error(ImageError::Empty, "empty file");
    }
    JpegReader reader;
    if (!reader.readHeader(bytes.data(), bytes.size())) {
        return platform::Error(ImageError::Corrupt, reader.message());
    }
    if (platform::Status size = checkSize(reader.width(), reader.height(), maxPixels);
        !size.isOk()) {
        return size.error();
    }
    std::shared_ptr<native::BitmapData> bitmap;
    try {
        bitmap = native::BitmapData::create(int(reader.width()), int(reader.height()), false, 0);
    } catch (const std::bad_alloc&) {
        return platform::Error(ImageError::OutOfMemory,
                               "out of memory for a " + sizeText(reader.width(), reader.height()) +
                                   " image");
    }
    if (!reader.readPixels(bitmap->pixels())) {
        return platform::Error(ImageError::Corrupt, reader.message());
    }
    bitmap->markChanged(bitmap->rect());
    return bitmap;
}

EncodeResult encodeJpeg(const native::BitmapData& bitmap, int quality, uint32_t background) {
    if (bitmap.isDisposed()) {
        return platform::Error("JPEG: the bitmap is released");
    }
    std::vector<uint32_t> scratch(size_t(bitmap.width()));
    JpegWriter writer;
    if (!writer.write(bitmap, std::clamp(quality, 1, 100), background & 0xFFFFFFu,
                      scratch.data())) {
        return platform::Error(writer.message());
    }
    return writer.bytes();
}

} // namespace image
