// The whole app over a data tree with one fault each: it still reaches home, and painting where
// the fault lies there, and says what is wrong in one line at warning or critical level (never
// error), not in a line per texture, text or frame.

#include "tests/app/shell/AppRig.h"
#include "tests/app/shell/AppSteps.h"

#include "app/model/content/StickerModel.h"
#include "framework/assets/SoundAssets.h"
#include "tests/support/ScratchFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace app {
namespace {

using namespace testkit;
using ::testkit::ScratchFolder;

constexpr const char* STICKERS = "data/gfx/@2x/img/stickers";
constexpr const char* A_STICKER = "stickers_common0001";
constexpr const char* A_STICKER_ID = "stickers_icon_common0001";

// The first half of a file of the data tree.
std::string firstHalfOf(const std::string& relative) {
    const std::string whole = ScratchFolder::textOf(testkit::DATA_TREE.parent_path() / relative);
    return whole.substr(0, whole.size() / 2);
}

struct BrokenCase {
    std::string name;
    std::function<void(AppRig&)> breakData;
    // The one line that reports the fault: its level and a text it contains; none where nothing
    // is wrong but for what the data lacks (a sticker is one of the folder's files or none).
    std::string level;
    std::string line;
    // Whether the fault is met only in painting (the app is then taken there).
    bool paints = false;
    std::string language = "en_GB.UTF-8";
    // What else must hold once the app has gone through.
    std::function<void(AppRig&)> check = [](AppRig&) {};
};

void PrintTo(const BrokenCase& brokenCase, std::ostream* out) {
    *out << brokenCase.name;
}

// What every headless run reports of its surroundings, whatever the data: the descriptor is read
// beside the executable (the test's, not the app's), and the dummy video driver renders in
// software.
bool isAboutTheRig(const std::string& message) {
    return message.starts_with("Application descriptor could not be read: ") ||
           message.starts_with("Software rendering detected");
}

const std::vector<BrokenCase>& brokenCases() {
    static const std::vector<BrokenCase> cases = {
        {.name = "StickerFileRemoved",
         .breakData =
             [](AppRig& rig) { rig.removeFile(std::string(STICKERS) + "/" + A_STICKER + ".png"); },
         .level = "",
         .line = "",
         .paints = true,
         .check =
             [](AppRig& rig) {
                 const auto& stickers = rig.get<StickerModel>();
                 EXPECT_FALSE(stickers.has(A_STICKER_ID)) << "the drawer lists what is there";
                 EXPECT_EQ(stickers.commonIds().size(), 11u);
             }},
        {.name = "StickerFolderEmptied",
         .breakData =
             [](AppRig& rig) {
                 std::filesystem::remove_all(rig.appFolder() / STICKERS);
                 std::filesystem::create_directories(rig.appFolder() / STICKERS);
             },
         .level = "WARNING",
         .line = "No stickers found in ",
         .paints = true,
         .check = [](AppRig& rig) { EXPECT_TRUE(rig.get<StickerModel>().commonIds().empty()); }},
        {.name = "UiAtlasPageOfGarbage",
         .breakData =
             [](AppRig& rig) {
                 rig.breakFile("data/gfx/@2x/atlas/default_0.png", "not a picture at all");
             },
         .level = "CRITICAL",
         .line = "Atlas page could not be loaded: ",
         .paints = true},
        {.name = "HomeAtlasPageOfGarbage",
         .breakData =
             [](AppRig& rig) {
                 rig.breakFile("data/gfx/@2x/atlas/scene_home_0.png",
                               std::string("\x89PNG\r\n\x1a\n", 8) + std::string(300, '\x07'));
             },
         .level = "CRITICAL",
         .line = "Atlas page could not be loaded: ",
         .paints = true},
        {.name = "ActiveLocaleFolderMissing",
         .breakData = [](AppRig& rig) { rig.removeFile("data/loc/fr"); },
         .level = "WARNING",
         .line = "Locale fr ships no files of its own",
         .language = "fr_FR.UTF-8"},
        {.name = "SoundCutInHalf",
         .breakData =
             [](AppRig& rig) {
                 rig.breakFile("data/snd/fx/title_splats.wav",
                               firstHalfOf("data/snd/fx/title_splats.wav"));
             },
         .level = "CRITICAL",
         .line = "title_splats"},
        {.name = "AtlasIndexOfZeroBytes",
         .breakData = [](AppRig& rig) { rig.breakFile("data/gfx/@2x/atlas/scene_home.xml", ""); },
         .level = "CRITICAL",
         .line = "Atlas could not be read: "},
        {.name = "LocaleFileOfZeroBytes",
         .breakData = [](AppRig& rig) { rig.breakFile("data/loc/en-GB/locale.xml", ""); },
         .level = "CRITICAL",
         .line = "Locale file could not be loaded: "},
        {.name = "StoreFileOfGarbage",
         .breakData = [](AppRig& rig) { rig.writeHomeFile(STORE, "\x01{\"VOLUME\": zero"); },
         .level = "CRITICAL",
         .line = "Local store \"default\" could not be read",
         .check =
             [](AppRig& rig) {
                 EXPECT_EQ(rig.get<assets::SoundAssets>().volume(), 1) << "the default volume";
                 EXPECT_EQ(ScratchFolder::textOf(rig.home() / (std::string(STORE) + ".corrupt-1")),
                           "\x01{\"VOLUME\": zero")
                     << "the bad file is kept";
                 EXPECT_NE(ScratchFolder::textOf(rig.home() / STORE).find("\"VOLUME\":1"),
                           std::string::npos)
                     << "a new store holds the defaults";
             }},
    };
    return cases;
}

class BrokenData : public testing::TestWithParam<BrokenCase> {};

TEST_P(BrokenData, StillReachesHomeWithOneLineForTheFault) {
    const BrokenCase& brokenCase = GetParam();
    AppRig rig({.language = brokenCase.language});
    brokenCase.breakData(rig);
    APP_RIG_START(rig);
    ASSERT_TRUE(reachHome(rig)) << rig.state() << rig.lastLines();
    if (brokenCase.paints) {
        ASSERT_TRUE(paintAsMossa(rig)) << rig.state() << rig.lastLines();
    }
    brokenCase.check(rig);

    std::vector<std::string> reports;
    int faultLines = 0;
    for (const auto& line : rig.logs().lines()) {
        EXPECT_NE(line.level, "ERROR") << line.message;
        if ((line.level == "WARNING" || line.level == "CRITICAL") && !isAboutTheRig(line.message)) {
            reports.push_back(line.level + " " + line.message);
        }
        if (!brokenCase.line.empty() && line.message.find(brokenCase.line) != std::string::npos) {
            ++faultLines;
            EXPECT_EQ(line.level, brokenCase.level) << line.message;
        }
    }
    const std::size_t expected = brokenCase.line.empty() ? 0 : 1;
    if (!brokenCase.line.empty()) {
        EXPECT_EQ(faultLines, 1) << rig.lastLines();
    }
    EXPECT_EQ(reports.size(), expected) << testing::PrintToString(reports);
}

INSTANTIATE_TEST_SUITE_P(App, BrokenData, testing::ValuesIn(brokenCases()),
                         [](const auto& param) { return param.param.name; });

} // namespace
} // namespace app
