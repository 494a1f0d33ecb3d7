/*
 * Encodes small bitmaps to PNG and JPEG, decodes them again, and checks both the pixels that come
 * back and the error reported for bad input. Helpers draw the pictures, compare them, or alter
 * chosen bytes of a valid file, so that a refused file is wrong in a known place. PNG is lossless,
 * so its pixels are compared exactly; a JPEG is compared with its original within a margin per
 * channel.
 */
#include "platform/image/ImageCodec.h"

#include "tests/support/ScratchFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

namespace image {
namespace {

using ::testkit::ScratchFolder;

// A small picture with every kind of pixel: opaque, half and barely transparent, clear.
std::shared_ptr<native::BitmapData> samplePicture(bool transparent) {
    auto bitmap = native::BitmapData::create(5, 4, transparent, 0);
    const uint32_t colours[] = {0xFFFF0000, 0x8000FF00, 0x010000FF, 0x00000000, 0xC0123456,
                                0xFFFFFFFF, 0x40808080, 0xFF000000, 0x7FABCDEF, 0x20FFFF00};
    for (int y = 0; y < 4; ++y) {
        for (int x = 0; x < 5; ++x) {
            // Twenty pixels share ten colours, so each colour appears twice: pixel (3, 2) has
            // index 3 + 10 = 13, and 13 % 10 picks the clear 0x00000000.
            bitmap->setPixel32(x, y, colours[(x + y * 5) % 10]);
        }
    }
    return bitmap;
}

// A smooth picture that JPEG keeps close to.
std::shared_ptr<native::BitmapData> gradient(int w, int h) {
    auto bitmap = native::BitmapData::create(w, h, false, 0);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            bitmap->setPixel32(x, y,
                               0xFF000000u | uint32_t(x * 255 / w) << 16 |
                                   uint32_t(y * 255 / h) << 8 | 0x80);
        }
    }
    return bitmap;
}

// Copies the buffer as stored instead of going through getPixel32, so a test can demand identical
// contents. It counts on rows that follow one another without padding.
std::vector<uint32_t> storedPixels(const native::BitmapData& bitmap) {
    return {bitmap.pixels(), bitmap.pixels() + size_t(bitmap.width()) * size_t(bitmap.height())};
}

// The largest difference of one channel between two pictures, in rows [top, bottom).
int largestChannelDifference(const native::BitmapData& a, const native::BitmapData& b, int top = 0,
                             int bottom = -1) {
    // Both pictures are read at the size of a, so b must be at least as large. Alpha counts too:
    // 0xFF7F0080 against 0xFF7C0084 differs by 0, 3, 0 and 4, which gives 4.
    int worst = 0;
    for (int y = top; y < (bottom < 0 ? a.height() : bottom); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            for (int shift : {24, 16, 8, 0}) {
                const int d = int((a.getPixel32(x, y) >> shift) & 0xFF) -
                              int((b.getPixel32(x, y) >> shift) & 0xFF);
                worst = std::max(worst, std::abs(d));
            }
        }
    }
    return worst;
}

// The checksum PNG puts after a chunk, worked out bit by bit, low bit first. It has to match the
// standard CRC-32, or the files from pngClaiming would be refused for their checksum and not for
// their size.
uint32_t crc32(const uint8_t* data, size_t size) {
    uint32_t crc = 0xFFFFFFFFu;
    for (size_t i = 0; i < size; ++i) {
        crc ^= data[i];
        for (int k = 0; k < 8; ++k) {
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
        }
    }
    return ~crc;
}

// Overwrites size bytes in place, highest first; at + size must not pass the end of the vector.
// With size 4, 9000 (0x2328) becomes 00 00 23 28.
void putBigEndian(std::vector<uint8_t>& bytes, size_t at, uint32_t value, int size) {
    for (int i = 0; i < size; ++i) {
        bytes[at + size_t(i)] = uint8_t(value >> (8 * (size - 1 - i)));
    }
}

// A PNG whose header claims another size, with a valid checksum, so only the size is wrong.
std::vector<uint8_t> pngClaiming(uint32_t width, uint32_t height) {
    std::vector<uint8_t> png = encodePng(*samplePicture(true)).value();
    // An 8-byte signature and a 4-byte length come first, so the header's type is at 12, its width
    // at 16 and its height at 20. The checksum covers the type and 13 data bytes, 17 in all, and
    // sits at 12 + 17 = 29. It must be computed after both sizes are written.
    putBigEndian(png, 16, width, 4);
    putBigEndian(png, 20, height, 4);
    putBigEndian(png, 29, crc32(png.data() + 12, 17), 4);
    return png;
}

// JPEG headers carry no checksum, so overwriting the size is enough. After the FF C0 marker come
// two length bytes and one for precision, which puts the height at i + 5 and the width at i + 7.
// The loop bound keeps i + 8, the last byte written, inside the data.
std::vector<uint8_t> jpegClaiming(uint16_t width, uint16_t height) {
    std::vector<uint8_t> jpeg = encodeJpeg(*gradient(16, 16)).value();
    for (size_t i = 0; i + 8 < jpeg.size(); ++i) {
        if (jpeg[i] == 0xFF && jpeg[i + 1] == 0xC0) {
            putBigEndian(jpeg, i + 5, height, 2);
            putBigEndian(jpeg, i + 7, width, 2);
            break;
        }
    }
    return jpeg;
}

// A busy picture, so that its scan data is long enough to cut and break in the middle.
std::vector<uint8_t> busyJpeg() {
    auto bitmap = native::BitmapData::create(64, 64, false, 0);
    for (int y = 0; y < 64; ++y) {
        for (int x = 0; x < 64; ++x) {
            bitmap->setPixel32(x, y,
                               0xFF000000u | uint32_t((x * 37 + y * 91) % 256) << 16 |
                                   uint32_t((x * y) % 256) << 8 | uint32_t(x ^ y) * 4);
        }
    }
    return encodeJpeg(*bitmap).value();
}

// Where the start-of-scan marker is.
size_t startOfScan(const std::vector<uint8_t>& jpeg) {
    for (size_t i = 0; i + 3 < jpeg.size(); ++i) {
        if (jpeg[i] == 0xFF && jpeg[i + 1] == 0xDA) {
            return i;
        }
    }
    return jpeg.size();
}

TEST(ImageCodec, PngKeepsEveryPremultipliedPixelThroughARoundTrip) {
    for (bool transparent : {true, false}) {
        SCOPED_TRACE(transparent);
        const auto picture = samplePicture(transparent);
        const EncodeResult png = encodePng(*picture);
        ASSERT_TRUE(png.isOk()) << png.error().message();
        const DecodeResult decoded = decodeImage(png.value());
        ASSERT_TRUE(decoded.isOk()) << decoded.error().message();
        EXPECT_EQ(decoded.value()->transparent(), transparent);
        // PNG keeps colour unmultiplied by alpha, so premultiplied pixels have to be divided out
        // and multiplied back without a change, even at alpha 0x01, where little colour is left.
        EXPECT_EQ(storedPixels(*decoded.value()), storedPixels(*picture));
        EXPECT_EQ(decoded.value()->contentBounds(), decoded.value()->rect());
    }
}

TEST(ImageCodec, JpegComesBackOpaqueAndCloseToThePicture) {
    const auto picture = gradient(32, 24);
    const EncodeResult jpeg = encodeJpeg(*picture, 90);
    ASSERT_TRUE(jpeg.isOk()) << jpeg.error().message();
    const DecodeResult decoded = decodeImage(jpeg.value());
    ASSERT_TRUE(decoded.isOk()) << decoded.error().message();
    EXPECT_FALSE(decoded.value()->transparent());
    EXPECT_EQ(decoded.value()->width(), 32);
    EXPECT_EQ(decoded.value()->height(), 24);
    // Quality 90 on a smooth gradient: every channel within 12 of the original.
    EXPECT_LE(largestChannelDifference(*decoded.value(), *picture), 12);
}

TEST(ImageCodec, JpegShowsTransparentPixelsOverTheBackground) {
    auto picture = native::BitmapData::create(16, 16, true, 0);
    picture->fillRect({0, 8, 16, 8}, 0x800000FF); // the lower half: half-transparent blue
    const DecodeResult decoded = decodeImage(encodeJpeg(*picture, 95, 0xFF0000).value());
    ASSERT_TRUE(decoded.isOk()) << decoded.error().message();
    // The background shows fully through the clear upper half. Below, alpha 0x80 is 128 of 255,
    // which leaves 255 - 128 = 127 (0x7F) of red and adds 128 (0x80) of blue.
    auto expected = native::BitmapData::create(16, 16, false, 0xFFFF0000);
    expected->fillRect({0, 8, 16, 8}, 0xFF7F0080); // blue at half over red
    // Colour is stored at half resolution, so the rows along the edge are left out.
    EXPECT_LE(largestChannelDifference(*decoded.value(), *expected, 0, 5), 6);
    EXPECT_LE(largestChannelDifference(*decoded.value(), *expected, 11, 16), 6);
}

TEST(ImageCodec, RefusesBadBytesWithAClearError) {
    const std::vector<uint8_t> png = encodePng(*samplePicture(true)).value();
    const std::vector<uint8_t> jpeg = encodeJpeg(*gradient(16, 16)).value();
    std::vector<uint8_t> flippedPng = png;
    // The signature and header chunk take the first 33 bytes, so these changes leave the format
    // and size readable and the damage is met later.
    for (size_t i = 45; i < 60; ++i) {
        flippedPng[i] ^= 0x5A;
    }
    std::vector<uint8_t> brokenJpegHeader = jpeg;
    // Bytes 0 to 3 stay, so the data still starts like a JPEG, but the segment length after them
    // becomes 0, less than the two bytes it has to count for itself.
    for (size_t i = 4; i < 40; ++i) {
        brokenJpegHeader[i] = 0x00;
    }
    struct Case {
        const char* what;
        std::vector<uint8_t> bytes;
        ImageError error;
    };
    // A whole PNG signature or three JPEG bytes settle the format, so those cases are Corrupt and
    // not UnknownFormat. 9000x8000 is 72,000,000 pixels, which the default limit has to refuse.
    const Case cases[] = {
        {"no bytes", {}, ImageError::Empty},
        {"text", {'h', 'e', 'l', 'l', 'o'}, ImageError::UnknownFormat},
        {"PNG cut in half",
         {png.begin(), png.begin() + std::ptrdiff_t(png.size() / 2)},
         ImageError::Corrupt},
        {"PNG signature only", {png.begin(), png.begin() + 8}, ImageError::Corrupt},
        {"PNG with flipped bytes", flippedPng, ImageError::Corrupt},
        {"PNG claiming 40000x40000", pngClaiming(40000, 40000), ImageError::TooLarge},
        {"PNG claiming 9000x8000", pngClaiming(9000, 8000), ImageError::TooLarge},
        {"JPEG cut in half",
         {jpeg.begin(), jpeg.begin() + std::ptrdiff_t(jpeg.size() / 2)},
         ImageError::Corrupt},
        {"JPEG start only", {0xFF, 0xD8, 0xFF}, ImageError::Corrupt},
        {"JPEG with a broken header", brokenJpegHeader, ImageError::Corrupt},
        {"JPEG claiming 30000x30000", jpegClaiming(30000, 30000), ImageError::TooLarge},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const DecodeResult result = decodeImage(c.bytes);
        ASSERT_FALSE(result.isOk());
        EXPECT_EQ(result.error().code<ImageError>(), c.error) << result.error().message();
        EXPECT_FALSE(result.error().message().empty());
    }
}

// libjpeg only warns about a scan that stops or breaks, and fills the rest with grey; those
// files are refused. Its harmless warnings are not.
TEST(ImageCodec, RefusesAJpegWhoseScanStopsOrBreaksButNotOneWithStrayBytes) {
    const std::vector<uint8_t> jpeg = busyJpeg();
    const size_t marker = startOfScan(jpeg);
    ASSERT_LT(marker + 4, jpeg.size());
    // The segment length is big-endian and counts its own two bytes but not the marker's, hence
    // the 2. With length bytes 00 0C the scan data starts at marker + 2 + 12.
    const size_t scan = marker + 2 + (size_t(jpeg[marker + 2]) << 8 | jpeg[marker + 3]);
    ASSERT_LT(scan + 200, jpeg.size() - 2); // before the end-of-image marker

    // Closing the cut data with an end-of-image marker makes the file look finished, so the
    // shortage has to be noticed inside the scan.
    std::vector<uint8_t> stopsEarly(jpeg.begin(), jpeg.begin() + std::ptrdiff_t(scan + 100));
    stopsEarly.insert(stopsEarly.end(), {0xFF, 0xD9});
    // Stuffed 0xFF bytes: 24 one bits in a row are no code of any Huffman table.
    std::vector<uint8_t> badCode = jpeg;
    const std::vector<uint8_t> ones = {0xFF, 0x00, 0xFF, 0x00, 0xFF, 0x00};
    std::copy(ones.begin(), ones.end(), badCode.begin() + std::ptrdiff_t(scan + 50));
    std::vector<uint8_t> strayBytes = jpeg;
    // The bytes go in front of a marker and none of them is 0xFF, so none can pass for a marker
    // itself; the decoder can skip to the real one with the scan untouched.
    strayBytes.insert(strayBytes.begin() + std::ptrdiff_t(marker), {0x12, 0x34, 0x56});

    const struct {
        const char* what;
        std::vector<uint8_t> bytes;
        const char* message;
    } refused[] = {
        {"scan data cut, end marker kept", stopsEarly, "JPEG: the data ends early"},
        {"scan data with a bad code", badCode, "JPEG: Corrupt JPEG data: bad Huffman code"},
    };
    for (const auto& c : refused) {
        SCOPED_TRACE(c.what);
        const DecodeResult result = decodeImage(c.bytes);
        ASSERT_FALSE(result.isOk());
        EXPECT_EQ(result.error().code<ImageError>(), ImageError::Corrupt);
        EXPECT_EQ(result.error().message(), c.message);
    }
    const DecodeResult stray = decodeImage(strayBytes);
    ASSERT_TRUE(stray.isOk()) << stray.error().message();
    const DecodeResult whole = decodeImage(jpeg);
    ASSERT_TRUE(whole.isOk());
    EXPECT_EQ(storedPixels(*stray.value()), storedPixels(*whole.value()));
}

TEST(ImageCodec, TheCallerSetsThePixelLimit) {
    const std::vector<uint8_t> png = encodePng(*samplePicture(true)).value(); // 5x4
    const std::vector<uint8_t> jpeg = encodeJpeg(*gradient(16, 16)).value();
    // The limit counts pixels and is inclusive: 5 * 4 = 20 passes at 20 and fails at 19, and 16 *
    // 16 = 256 passes at 256 and fails at 255.
    EXPECT_EQ(decodeImage(png, 19).error().code<ImageError>(), ImageError::TooLarge);
    EXPECT_TRUE(decodeImage(png, 20).isOk());
    EXPECT_EQ(decodeImage(jpeg, 255).error().code<ImageError>(), ImageError::TooLarge);
    EXPECT_TRUE(decodeImage(jpeg, 256).isOk());
}

TEST(ImageCodec, ReadsAndWritesFilesAndNamesWhatWentWrong) {
    ScratchFolder dir;
    const auto picture = samplePicture(true);
    const std::string path = dir.file("picture.png");
    ASSERT_TRUE(writePngFile(*picture, path).isOk());
    const DecodeResult decoded = decodeImageFile(path);
    ASSERT_TRUE(decoded.isOk()) << decoded.error().message();
    EXPECT_EQ(storedPixels(*decoded.value()), storedPixels(*picture));

    const std::string empty = dir.writeBytes("empty.png", {});
    // Half of the eight signature bytes is not enough to be taken for a PNG, so this is
    // UnknownFormat where the full signature alone is Corrupt.
    const std::string cut = dir.writeBytes("cut.png", {0x89, 'P', 'N', 'G'});
    struct Case {
        std::string path;
        ImageError error;
    };
    const Case cases[] = {{dir.file("missing.png"), ImageError::Unreadable},
                          {dir.file(""), ImageError::Unreadable}, // the directory itself
                          {empty, ImageError::Empty},
                          {cut, ImageError::UnknownFormat}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        const DecodeResult result = decodeImageFile(c.path);
        ASSERT_FALSE(result.isOk());
        EXPECT_EQ(result.error().code<ImageError>(), c.error) << result.error().message();
        EXPECT_NE(result.error().message().find(c.path), std::string::npos)
            << result.error().message();
    }
    // The second argument is a limit in bytes; the signature and header chunk alone are 33, well
    // over 10.
    EXPECT_EQ(readFile(path, 10).error().code<ImageError>(), ImageError::TooLarge);
    EXPECT_FALSE(writePngFile(*picture, dir.file("no/such/folder.png")).isOk());
}

TEST(ImageCodec, EncodingAReleasedBitmapFails) {
    auto bitmap = samplePicture(true);
    bitmap->dispose();
    EXPECT_FALSE(encodePng(*bitmap).isOk());
    EXPECT_FALSE(encodeJpeg(*bitmap).isOk());
}

} // namespace
} // namespace image
