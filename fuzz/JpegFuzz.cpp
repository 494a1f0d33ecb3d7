// JPEG bytes from outside: a decode succeeds with an opaque bitmap of the promised size or fails
// with its code; data that stops early is never taken for a whole picture (libjpeg itself,
// asked here on its own, says when it filled the rest in); and a small bitmap encoded as JPEG
// decodes again at its size.

#include "fuzz/ImageFuzz.h"

#include <algorithm>
#include <csetjmp>
#include <cstdio> // jpeglib.h needs FILE and size_t declared first
#include <jerror.h>
#include <jpeglib.h>

namespace {

struct Probe {
    jpeg_error_mgr manager;
    std::jmp_buf jump;
    bool hasStoppedEarly = false;
};

void probeFail(j_common_ptr info) {
    std::longjmp(reinterpret_cast<Probe*>(info->err)->jump, 1);
}

void probeMessage(j_common_ptr info, int level) {
    const int code = info->err->msg_code;
    if (level < 0 && (code == JWRN_JPEG_EOF || code == JWRN_HIT_MARKER)) {
        reinterpret_cast<Probe*>(info->err)->hasStoppedEarly = true;
    }
}

// Whether libjpeg, reading the whole picture, had to make up data because it stopped early.
bool stopsEarly(const std::uint8_t* data, std::size_t size) {
    Probe probe{};
    jpeg_decompress_struct info{};
    info.err = jpeg_std_error(&probe.manager);
    probe.manager.error_exit = probeFail;
    probe.manager.emit_message = probeMessage;
    if (setjmp(probe.jump) != 0) {
        jpeg_destroy_decompress(&info);
        return true;
    }
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, data, static_cast<unsigned long>(size));
    jpeg_read_header(&info, TRUE);
    jpeg_start_decompress(&info);
    // libjpeg's own memory, freed with the decompressor, since a failure jumps past any scope.
    JSAMPARRAY rows =
        (*info.mem->alloc_sarray)(reinterpret_cast<j_common_ptr>(&info), JPOOL_IMAGE,
                                  info.output_width * JDIMENSION(info.output_components), 1);
    while (info.output_scanline < info.output_height) {
        jpeg_read_scanlines(&info, rows, 1);
    }
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    return probe.hasStoppedEarly;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const image::DecodeResult decoded = image::decodeJpeg({data, size}, fuzz::MAX_PIXELS);
    const native::BitmapData* bitmap = fuzz::checkDecoded(decoded);
    if (bitmap == nullptr) {
        return 0;
    }
    const std::size_t count = std::size_t(bitmap->width()) * std::size_t(bitmap->height());
    FUZZ_CHECK(std::all_of(bitmap->pixels(), bitmap->pixels() + count,
                           [](std::uint32_t argb) { return argb >> 24 == 0xFF; }));
    FUZZ_CHECK(!stopsEarly(data, size));
    if (!fuzz::isSmall(*bitmap)) {
        return 0;
    }
    const image::EncodeResult encoded = image::encodeJpeg(*bitmap);
    FUZZ_CHECK(encoded.isOk() && !encoded->empty());
    const image::DecodeResult again = image::decodeJpeg(encoded.value(), fuzz::MAX_PIXELS);
    const native::BitmapData* back = fuzz::checkDecoded(again);
    FUZZ_CHECK(back != nullptr);
    FUZZ_CHECK(back->width() == bitmap->width() && back->height() == bitmap->height());
    return 0;
}
