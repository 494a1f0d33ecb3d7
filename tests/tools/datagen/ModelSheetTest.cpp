/*
 * Writes the model sheet into a scratch folder and checks that it decodes as a picture of more
 * than 1000 pixels each way.
 */
#include "tools/datagen/ModelSheet.h"

#include "platform/image/ImageCodec.h"
#include "tests/support/ScratchFolder.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace datagen {
namespace {

TEST(ModelSheet, LiesBesideTheApplicationFolderNotInIt) {
    const ::testkit::ScratchFolder scratch;
    const std::filesystem::path app = scratch.root() / "app";
    // The empty last part gives the path a trailing separator, so its parent_path() is still the
    // app folder itself.
    EXPECT_TRUE(writeModelSheet(OutputFolder(app / "")).empty());
    const image::DecodeResult sheet =
        image::decodeImageFile((scratch.root() / "contact/characters.png").string());
    ASSERT_TRUE(sheet.isOk()) << sheet.error().message();
    EXPECT_GT(sheet.value()->width(), 1000);
    EXPECT_GT(sheet.value()->height(), 1000);
    EXPECT_FALSE(std::filesystem::exists(app));
}

} // namespace
} // namespace datagen
