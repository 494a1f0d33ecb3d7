/*
 * Checks the two steps that fill the content models from a graphics folder given relative to the
 * data root. Art comes as a fixed list of seven entries, while stickers are found by walking a
 * folder tree, so the sticker tests write their own files first. Both steps report their end
 * through a callback, which the tests count, and the models are then read back in the order of
 * registration.
 */
#include "app/controller/boot/assets/ProcessArt.h"
#include "app/controller/boot/assets/ProcessStickers.h"

#include "tests/app/controller/boot/BootRig.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace app {
namespace {

using testkit::BootRig;

constexpr const char* GFX = "data/gfx/@2x";

TEST(ProcessArt, RegistersTheFourDrawingsThenTheThreeBackgroundsAndCallsBack) {
    BootRig rig;
    BOOT_REQUIRE_RENDERER(rig);
    int calls = 0;
    // The lambda is wrapped by hand because run forwards its arguments with the types it deduces,
    // and a bare lambda would arrive as its own type.
    rig.run<ProcessArt>(std::string(GFX), std::function<void()>([&] { ++calls; }));

    EXPECT_EQ(calls, 1);
    EXPECT_EQ(rig.art().ids(), (std::vector<std::string>{
                                   "art_icon0001", "art_icon0002", "art_icon0003", "art_icon0004",
                                   "art_icon0005", "art_icon0006", "art_icon0007"}));
    // The data root already ends in "/", so GFX follows it without another one.
    const std::string art = rig.dataRoot() + GFX + "/img/art/";
    const struct {
        const char* id;
        const char* file;
        bool isDrawing;
    } expected[] = {
        {"art_icon0001", "drawings/0000_blank.png", true},
        {"art_icon0002", "drawings/mossa_popcorn.png", true},
        {"art_icon0003", "drawings/tibbet.png", true},
        {"art_icon0004", "drawings/mossa_skates.png", true},
        {"art_icon0005", "backgrounds/house.jpg", false},
        {"art_icon0006", "backgrounds/beach.jpg", false},
        {"art_icon0007", "backgrounds/school.jpg", false},
    };
    for (const auto& e : expected) {
        SCOPED_TRACE(e.id);
        const auto vo = rig.art().getVo(e.id);
        ASSERT_TRUE(vo.has_value());
        EXPECT_EQ(vo->source(), art + e.file);
        EXPECT_EQ(vo->isDrawing(), e.isDrawing);
    }
    EXPECT_EQ(rig.tree.logs.messages(), std::vector<std::string>{"Processing of art complete."});
}

class ProcessStickersTest : public ::testing::Test {
protected:
    // One byte of content is enough, since the step registers files by name and does not decode
    // them.
    void write(const std::string& relative) {
        rig.tree.folder.write(std::string(GFX) + "/img/stickers/" + relative, "x");
    }
    std::string path(const std::string& relative) const {
        return rig.dataRoot() + GFX + "/img/stickers/" + relative;
    }
    // Returns how many callbacks had come by the time run returned, so a 1 also proves that the
    // step finishes within the call.
    int process() {
        int calls = 0;
        rig.run<ProcessStickers>(std::string(GFX), std::function<void()>([&] { ++calls; }));
        return calls;
    }
    // The ids come from the same model, so each lookup finds its entry.
    std::vector<std::string> sources() {
        std::vector<std::string> out;
        for (const std::string& id : rig.stickers().ids()) {
            out.push_back(rig.stickers().getVo(id)->source());
        }
        return out;
    }

    BootRig rig;
};

TEST_F(ProcessStickersTest, RegistersEachFoldersImagesByNameBeforeItsSubFolders) {
    BOOT_REQUIRE_RENDERER(rig);
    // Written out of order: the file system's listing order must not show through.
    write("tibbet/stickers_tibbet0002.png");
    write("stickers_mossa0002.png");
    write("common/stickers_common0001.jpg");
    write("tibbet/stickers_tibbet0001.png");
    // An upper-case extension counts like a lower-case one. The .gif and .txt files below are left
    // out, and so is ".hidden.png.txt", whose last extension is what matters.
    write("stickers_mossa0001.PNG");
    write("common/deeper/stickers_common0002.JPG");
    write("stickers_mossa0003.gif");
    write("notes.txt");
    write("tibbet/.hidden.png.txt");

    EXPECT_EQ(process(), 1);
    // The top folder's own files come first, then "common" with its sub-folder, then "tibbet": a
    // folder is finished, depth first, before the next one by name begins.
    EXPECT_EQ(sources(), (std::vector<std::string>{
                             path("stickers_mossa0001.PNG"),
                             path("stickers_mossa0002.png"),
                             path("common/stickers_common0001.jpg"),
                             path("common/deeper/stickers_common0002.JPG"),
                             path("tibbet/stickers_tibbet0001.png"),
                             path("tibbet/stickers_tibbet0002.png"),
                         }));
    // An id comes from the file name without its folder or extension: "stickers_mossa0001.PNG"
    // gives "stickers_icon_mossa0001".
    EXPECT_EQ(rig.stickers().mossaIds(),
              (std::vector<std::string>{"stickers_icon_mossa0001", "stickers_icon_mossa0002"}));
    EXPECT_EQ(rig.stickers().commonIds().size(), 2u);
    EXPECT_EQ(rig.tree.logs.countContaining("Processing of stickers complete."), 1);
}

TEST_F(ProcessStickersTest, RegistersNothingWithoutAFolderAndStillCallsBack) {
    BOOT_REQUIRE_RENDERER(rig);
    EXPECT_EQ(process(), 1);
    EXPECT_TRUE(rig.stickers().ids().empty());
    std::string folder = path("");
    // The log names the folder without the trailing "/" that path("") leaves.
    folder.pop_back();
    EXPECT_EQ(rig.tree.logs.messages(),
              (std::vector<std::string>{"No stickers found in " + folder,
                                        "Processing of stickers complete."}));
    EXPECT_EQ(rig.tree.logs.count("WARNING"), 1);
}

TEST_F(ProcessStickersTest, FollowsALinkBackUpTheTreeOnlyOnce) {
    BOOT_REQUIRE_RENDERER(rig);
    write("stickers_common0001.png");
    std::error_code error;
    // The link points to the folder that holds it, so a walk that kept following it would find
    // loop/loop/ and so on without end.
    std::filesystem::create_directory_symlink(
        rig.tree.folder.at(std::string(GFX) + "/img/stickers"),
        rig.tree.folder.at(std::string(GFX) + "/img/stickers/loop"), error);
    ASSERT_FALSE(error) << error.message();
    EXPECT_EQ(process(), 1);
    // The picture can be reached directly and through the link, yet it is registered once.
    EXPECT_EQ(rig.stickers().ids(), std::vector<std::string>{"stickers_icon_common0001"});
    EXPECT_EQ(rig.tree.logs.count("CRITICAL"), 0);
}

} // namespace
} // namespace app
