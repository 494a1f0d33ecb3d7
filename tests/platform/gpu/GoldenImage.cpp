/*
 * Compares a rendered bitmap with a stored PNG and turns the outcome into a gtest assertion
 * result. matchesGolden handles update mode first and returns before any comparison; otherwise it
 * decodes the golden, requires equal sizes, then walks the pixels while building a diff picture.
 * Pictures for inspection are written only when the check fails, and a failed write is added to
 * the message instead of hiding the mismatch.
 */
#include "GoldenImage.h"

#include "platform/image/ImageCodec.h"

#include <cstdlib>
#include <filesystem>
#include <sstream>

namespace gpu::testkit {
namespace {

std::filesystem::path goldenPath(const std::string& name) {
    return std::filesystem::path(MT_TEST_DATA_DIR) / "gpu" / (name + ".png");
}

// An empty variable counts as unset, so the pictures then go to the temporary folder and not to
// the working directory.
std::filesystem::path outputDir() {
    const char* dir = std::getenv("MT_TEST_OUTPUT_DIR");
    std::filesystem::path path = dir != nullptr && *dir != '\0'
                                     ? std::filesystem::path(dir)
                                     : std::filesystem::temp_directory_path() / "mt-gpu-goldens";
    // The error_code overload does not throw, so a folder that cannot be made does not stop the
    // comparison itself.
    std::error_code ignored;
    std::filesystem::create_directories(path, ignored);
    return path;
}

// Only the exact value 1 turns updating on; 0, true or an empty value still compare.
bool isUpdating() {
    const char* v = std::getenv("MT_UPDATE_GOLDENS");
    return v != nullptr && std::string(v) == "1";
}

// The largest difference over the four 8-bit channels, alpha included. For 0xFF102030 and
// 0xFF10252E the channels differ by 0, 0, 5 and 2, so the result is 5. Each byte becomes an int
// before the subtraction, since an unsigned one would wrap when q is the larger.
int channelDifference(uint32_t p, uint32_t q) {
    int worst = 0;
    for (int s = 0; s < 32; s += 8) {
        worst = std::max(worst, std::abs(int((p >> s) & 0xFF) - int((q >> s) & 0xFF)));
    }
    return worst;
}

// Writes a picture for whoever looks into a failure, and names it, or says why it is missing.
std::string writtenTo(const native::BitmapData& bitmap, const std::string& path) {
    const platform::Status written = image::writePngFile(bitmap, path);
    return written.isOk() ? path : path + " (not written: " + written.error().message() + ")";
}

} // namespace

::testing::AssertionResult matchesGolden(const native::BitmapData& actual, const std::string& name,
                                         int tolerance) {
    const std::filesystem::path golden = goldenPath(name);
    if (isUpdating()) {
        const platform::Status written = image::writePngFile(actual, golden.string());
        if (!written.isOk()) {
            return ::testing::AssertionFailure()
                   << "could not write " << golden << ": " << written.error().message();
        }
        return ::testing::AssertionSuccess() << "golden written";
    }
    const image::DecodeResult expected = image::decodeImageFile(golden.string());
    const std::filesystem::path out = outputDir();
    const std::string actualPath = (out / (name + ".actual.png")).string();
    // A golden that exists but cannot be decoded ends here too, with the decoder's message in the
    // failure.
    if (!expected.isOk()) {
        return ::testing::AssertionFailure()
               << "no golden " << golden << " (" << expected.error().message()
               << "); actual frame written to " << writtenTo(actual, actualPath)
               << "; run with MT_UPDATE_GOLDENS=1 to make it";
    }
    const native::BitmapData& want = *expected.value();
    // Has to come before the loop, which reads the golden at the actual frame's coordinates.
    if (want.width() != actual.width() || want.height() != actual.height()) {
        return ::testing::AssertionFailure()
               << name << ": size " << actual.width() << "x" << actual.height() << ", golden "
               << want.width() << "x" << want.height() << "; actual written to "
               << writtenTo(actual, actualPath);
    }
    auto diff = native::BitmapData::create(actual.width(), actual.height(), false, 0xFF000000);
    int badPixels = 0, worst = 0;
    for (int y = 0; y < actual.height(); ++y) {
        for (int x = 0; x < actual.width(); ++x) {
            const int d = channelDifference(actual.getPixel32(x, y), want.getPixel32(x, y));
            worst = std::max(worst, d);
            // A difference equal to the tolerance still passes, and a single pixel beyond it fails
            // the whole frame.
            if (d > tolerance) {
                ++badPixels;
                diff->setPixel32(x, y, 0xFFFF0000);
            } else {
                // Differences within the tolerance show as grey, 32 times amplified: 2 gives 64, 7
                // gives 224, and from 8 on the value is capped at 255 so that it stays within its
                // channel.
                const uint32_t g = uint32_t(std::min(255, d * 32));
                diff->setPixel32(x, y, 0xFF000000 | (g << 16) | (g << 8) | g);
            }
        }
    }
    if (badPixels == 0) {
        return ::testing::AssertionSuccess();
    }
    const std::string expectedPath = (out / (name + ".expected.png")).string();
    const std::string diffPath = (out / (name + ".diff.png")).string();
    return ::testing::AssertionFailure()
           << name << ": " << badPixels << " pixels differ by more than " << tolerance << " (worst "
           << worst << "); see " << writtenTo(actual, actualPath) << ", "
           << writtenTo(want, expectedPath) << ", " << writtenTo(*diff, diffPath);
}

} // namespace gpu::testkit
