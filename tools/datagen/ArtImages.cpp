/*
 * Turns the tables of drawing functions into image files. Content pictures are rendered once for
 * each art folder at that folder's scale, launch images once at their own pixel size, and a
 * contact sheet goes into a neighbouring folder. All of them end in save, which adds failures to
 * one shared list, so a failed picture doesn't stop the rest.
 */
#include "tools/datagen/ArtImages.h"

#include "platform/image/ImageCodec.h"
#include "tools/datagen/ArtContactSheet.h"
#include "tools/datagen/ArtDrawings.h"
#include "tools/datagen/ArtPainter.h"
#include "tools/datagen/ArtSizes.h"
#include "tools/datagen/LaunchImages.h"
#include "tools/datagen/StickerImages.h"

#include <map>

namespace datagen {
namespace {

enum class Format { Png, Jpeg };

// Adds at most one error: when encoding fails, nothing is written and the function returns before
// the write.
void save(const OutputFolder& folder, const std::filesystem::path& file,
          const native::BitmapData& bitmap, Format format, std::vector<std::string>& errors) {
    const image::EncodeResult encoded = format == Format::Png
                                            ? image::encodePng(bitmap)
                                            : image::encodeJpeg(bitmap, BACKGROUND_JPEG_QUALITY);
    if (!encoded.isOk()) {
        errors.push_back(file.string() + ": " + encoded.error().message());
        return;
    }
    std::string error = folder.write(file, encoded.value());
    if (!error.empty()) {
        errors.push_back(std::move(error));
    }
}

// The size is in stage units and the scale is applied twice: to the bitmap's pixel size here, and
// to the context inside the painter. Transparency also picks the format, because JPEG has no alpha
// channel.
void writePicture(const OutputFolder& folder, const std::filesystem::path& file, StageSize size,
                  double scale, Ink ink, bool transparent, void (*draw)(ArtPainter&),
                  std::vector<std::string>& errors) {
    ArtPainter painter(pixelsOf(size.width, scale), pixelsOf(size.height, scale), transparent,
                       scale, ink);
    draw(painter);
    save(folder, file, *painter.finish(), transparent ? Format::Png : Format::Jpeg, errors);
}

void writeContent(const OutputFolder& folder, const ArtFolder& gfx,
                  std::vector<std::string>& errors) {
    const std::filesystem::path root(gfx.path);
    for (const ArtPicture& drawing : artDrawings()) {
        writePicture(folder, root / drawing.file, DRAWING_SIZE, gfx.scale, Ink::Outline, true,
                     drawing.draw, errors);
    }
    for (const ArtPicture& background : artBackgrounds()) {
        writePicture(folder, root / background.file, BACKGROUND_SIZE, gfx.scale, Ink::Colour, false,
                     background.draw, errors);
    }
    // Counts stickers within their group, starting again for each art folder so that a sticker
    // keeps its number in all of them. Groups a, a, b get 1, 2, 1, so reordering designs within a
    // group changes their file names.
    std::map<std::string_view, int> numbers;
    for (const StickerDesign& sticker : stickerDesigns()) {
        const int number = ++numbers[sticker.group];
        writePicture(folder, root / stickerFile(sticker.group, number), STICKER_SIZE, gfx.scale,
                     Ink::Colour, true, sticker.draw, errors);
    }
}

void writeLaunchImage(const OutputFolder& folder, const LaunchImage& launch,
                      std::vector<std::string>& errors) {
    ArtPainter painter(launch.width, launch.height, false, 1, Ink::Colour);
    if (launch.portrait) {
        // Landscape top to the stored picture's right edge: a quarter turn clockwise.
        cairo_matrix_t turn;
        // Maps (x, y) to (width - y, x). For a stored picture of 640 x 960, the landscape origin
        // lands at (640, 0), the top right corner, and (960, 640) lands at (0, 960), the bottom
        // left. Setting the matrix replaces the painter's own scale, which is 1 here, so nothing
        // is lost.
        cairo_matrix_init(&turn, 0, 1, -1, 0, launch.width, 0);
        cairo_set_matrix(painter.cr(), &turn);
        // Width and height change places because the picture is drawn as landscape, before the
        // turn.
        drawLaunchPicture(painter, launch.height, launch.width);
    } else {
        drawLaunchPicture(painter, launch.width, launch.height);
    }
    save(folder, launch.file, *painter.finish(), Format::Png, errors);
}

} // namespace

std::vector<std::string> writeArtImages(const OutputFolder& folder, const std::filesystem::path&) {
    std::vector<std::string> errors;
    for (const ArtFolder& gfx : ART_FOLDERS) {
        writeContent(folder, gfx, errors);
    }
    for (const LaunchImage& launch : launchImages()) {
        writeLaunchImage(folder, launch, errors);
    }
    // Beside the application folder: a look at the artwork that the app never reads.
    // A root given with a trailing slash has an empty last part: step past it first.
    const std::filesystem::path root =
        folder.root().has_filename() ? folder.root() : folder.root().parent_path();
    // Both out/app and out/app/ lead to out/contact. Without the step above, the second form would
    // give out/app/contact, inside the application folder.
    const OutputFolder beside(root.parent_path() / "contact");
    save(beside, "art.png", *drawArtContactSheet(), Format::Png, errors);
    return errors;
}

} // namespace datagen
