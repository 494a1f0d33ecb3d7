/*
 * Checks the functions that build ids from parts, such as a prefix and a padded number, a path and
 * an art id, or a list joined with commas. It also checks the store that keeps one state object
 * for each path.
 */
#include "app/model/ids/GfxId.h"
#include "app/model/ids/SecId.h"
#include "app/model/ids/SndId.h"
#include "app/model/ids/TrackId.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

namespace app {
namespace {

// Owns the built text, so a row stays valid after the builder's result is gone; the expected side
// merely views a string literal.
struct BuiltId {
    std::string built;
    std::string_view expected;
};

// Three is a minimum width, not a limit: 7 is padded to "R_007", while 1234 stays whole.
TEST(SndId, BuildsVoiceIdsWithAtLeastThreeDigits) {
    const BuiltId cases[] = {
        {SndId::R(29), "R_029"},  {SndId::R(7), "R_007"},         {SndId::R(1234), "R_1234"},
        {SndId::I(60), "I_060"},  {SndId::M(55), "M_055"},        {SndId::Q(0), "Q_000"},
        {SndId::F(100), "F_100"}, {SndId::id("XY", 5), "XY_005"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.built, c.expected);
    }
}

TEST(SecId, BuildsTheConfirmArtPathFromAnArtIdOrThePattern) {
    EXPECT_EQ(SecId::CONFIRM_ART_MODAL("*"), "/modal/bg/confirm_art/*");
    EXPECT_EQ(SecId::CONFIRM_ART_MODAL("art_icon0005"), "/modal/bg/confirm_art/art_icon0005");
}

// Stands in for the navigator's state: made from its path.
struct PathState {
    explicit PathState(std::string p) : path(std::move(p)) {}
    std::string path;
};

// The second lookup passes the same path in a separate std::string, so the match has to be by
// text. The results are held by reference because the test compares addresses; copies would differ
// even for one shared state.
TEST(SecId, KeepsOneStateObjectPerPath) {
    const auto& home = SecId::getState<PathState>(SecId::HOME_SCREEN);
    const auto& homeAgain = SecId::getState<PathState>(std::string("/bg/home_screen/"));
    const auto& main = SecId::getState<PathState>(SecId::MAIN_SCREEN);
    EXPECT_EQ(&home, &homeAgain);
    EXPECT_NE(&home, &main);
    EXPECT_EQ(home.path, "/bg/home_screen/");
    EXPECT_EQ(main.path, "/bg/main_screen/");
}

TEST(TrackId, JoinsTheLoadedGroupsWithCommasAfterThePrefix) {
    EXPECT_EQ(TrackId::ASSET_IDS({"SCENE_END"}), "ASSET_IDS_SCENE_END");
    EXPECT_EQ(TrackId::ASSET_IDS({"SCENE_HOME", "SCENE_DRAW"}), "ASSET_IDS_SCENE_HOME,SCENE_DRAW");
    const std::vector<std::string> loaded{"DEFAULT", "LOCALE", "UI"};
    EXPECT_EQ(TrackId::ASSET_IDS(loaded), "ASSET_IDS_DEFAULT,LOCALE,UI");
    // An empty list still yields the prefix with its trailing underscore.
    EXPECT_EQ(TrackId::ASSET_IDS(std::vector<std::string>{}), "ASSET_IDS_");
}

TEST(GfxId, BuildsNumberedFramesWithAFourDigitCounter) {
    EXPECT_EQ(GfxId::frame(GfxId::CHAR_MOSSA_SNORT, 22), GfxId::CHAR_MOSSA_SNORT0022);
    EXPECT_EQ(GfxId::frame(GfxId::ART_ICON, 1), "art_icon0001");
    // A counter wider than four digits is kept whole, not cut.
    EXPECT_EQ(GfxId::frame("x", 12345), "x12345");
}

TEST(GfxId, InsertsSelectedBeforeTheLastFourCharacters) {
    const BuiltId cases[] = {
        {GfxId::selected("interactive_icon_mossa0002"), "interactive_icon_mossa_selected0002"},
        {GfxId::selected("stickers_icon_common0012"), "stickers_icon_common_selected0012"},
        {GfxId::selected("0001"), "_selected0001"},
        {GfxId::selected("ab"), "_selectedab"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.built, c.expected);
    }
}

} // namespace
} // namespace app
