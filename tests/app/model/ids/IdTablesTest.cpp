/*
 * Guards the tables of id constants. Some tests pin exact spellings, while others walk whole
 * tables to check the letter case, the absence of duplicates, and that numbered frame families and
 * selected twins are complete. The GfxId tests hold three things against each other: the full list
 * of names, the family records with a base and a frame count, and the functions that build a name.
 */
#include "app/model/ids/AssetMapId.h"
#include "app/model/ids/CharacterId.h"
#include "app/model/ids/GfxId.h"
#include "app/model/ids/LocId.h"
#include "app/model/ids/SecId.h"
#include "app/model/ids/SndId.h"
#include "app/model/ids/ToolId.h"
#include "app/model/ids/TopDrawerItemId.h"
#include "app/model/ids/TrackId.h"
#include "app/model/ids/UserDataId.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <set>
#include <string>
#include <string_view>

namespace app {
namespace {

// Both members are views that own nothing, so a row may only name text that outlives the table,
// such as constants and literals.
struct Exact {
    std::string_view constant;
    std::string_view expected;
};

// The values that depart from their tables' naming rule, and the ones other data depends on.
TEST(IdTables, KeepTheValuesThatBreakTheNamingRuleLetterForLetter) {
    const Exact cases[] = {
        {ToolId::IMAGE_STAMP, "IMAGE STAMP"},
        {ToolId::MULTI_COLOUR_BRUSH, "MULTI_COLOUR_BRUSH"},
        {SndId::SEESAW_OOOOH, "SeeSaw_Ooooh"},
        {SndId::JACKINBOX_BOING, "JackinBox_Boing"},
        {SndId::MOSSA_SPLAT_MUDDY_PUDDLE, "mossa-splat-muddy-puddle"},
        {SndId::PAINT_SLODGE_LONG, "paint_slodge_long"},
        {SndId::STICKERS, "stickers"},
        {CharacterId::MOSSA, "mossa"},
        {CharacterId::TIBBET, "tibbet"},
        {SecId::BG, "/bg/"},
        {SecId::MAIN_SCREEN, "/bg/main_screen/"},
        {SecId::SETTINGS_MODAL, "/modal/bg/settings/"},
        {TrackId::LOADING, "LOADING"},
        {AssetMapId::SCENE_DRAW, "SCENE_DRAW"},
        {UserDataId::ACTIVE_LOCALE, "ACTIVE_LOCALE"},
        {LocId::HELP_PAGE_01, "help_page_01"},
        {GfxId::DRAWER_LOWER_TOOLS_BRUSH_FILL_RAINBOW, "drawer_lower_tools_brush_fill_rainbow"},
        {GfxId::END_ROOM_CHAIR_05, "end_room_chair_05"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.constant, c.expected);
    }
}

// The same category text stands in two tables, so a change to one has to be made in the other.
TEST(IdTables, ShareTheCategoryStringsOfTheToolsTheyName) {
    EXPECT_EQ(TopDrawerItemId::BRUSH, ToolId::BRUSH);
    EXPECT_EQ(TopDrawerItemId::BUCKET, ToolId::BUCKET);
    EXPECT_EQ(TopDrawerItemId::ERASER, ToolId::ERASER);
}

// Digits may stand anywhere, even first; an empty id is rejected.
bool isLowerSnake(std::string_view id) {
    return !id.empty() && std::all_of(id.begin(), id.end(), [](char c) {
        // The cast is needed because passing a negative char to isdigit or islower is undefined.
        return c == '_' || std::isdigit(static_cast<unsigned char>(c)) ||
               std::islower(static_cast<unsigned char>(c));
    });
}

TEST(GfxId, NamesEveryTextureOnceInLowerSnakeCase) {
    std::set<std::string_view> seen;
    for (const auto id : GfxId::all()) {
        SCOPED_TRACE(id);
        EXPECT_TRUE(isLowerSnake(id));
        // insert() reports false in second when the id is already in the set, which is how a
        // duplicate shows.
        EXPECT_TRUE(seen.insert(id).second) << "named twice";
    }
}

TEST(GfxId, HoldsEveryFrameOfEachNumberedFamilyAndNoMore) {
    // begin and end come from separate calls, so all() has to give access to one lasting table; a
    // fresh container for each call would yield iterators that don't belong together.
    const std::set<std::string_view> all(GfxId::all().begin(), GfxId::all().end());
    for (const auto& family : GfxId::frameFamilies()) {
        SCOPED_TRACE(family.base);
        // The bare base name is a listed id of its own, beside its numbered frames.
        EXPECT_TRUE(all.contains(family.base));
        for (int counter = 1; counter <= family.frameCount; ++counter) {
            EXPECT_TRUE(all.contains(GfxId::frame(family.base, counter))) << counter;
        }
        // The neighbours at both ends must be missing: with a frameCount of 7, frames 0001 to 0007
        // are listed, while 0008 and 0000 are not.
        EXPECT_FALSE(all.contains(GfxId::frame(family.base, family.frameCount + 1)));
        EXPECT_FALSE(all.contains(GfxId::frame(family.base, 0)));
    }
}

TEST(GfxId, GivesEveryStickerAndSpecialItemIconItsHighlightedTwin) {
    const std::set<std::string_view> all(GfxId::all().begin(), GfxId::all().end());
    const std::string_view iconBases[] = {
        "stickers_icon_common",
        "stickers_icon_mossa",
        "stickers_icon_tibbet",
        "interactive_icon_mossa",
        "interactive_icon_tibbet",
        "interactive_animated_icon_mossa",
        "interactive_animated_icon_tibbet",
    };
    for (const auto id : all) {
        const bool isIcon =
            std::any_of(std::begin(iconBases), std::end(iconBases), [&](std::string_view base) {
                // The exact length leaves room for the four-digit counter and nothing else.
                // "stickers_icon_mossa0001" fits, but "stickers_icon_mossa_selected0001" is too
                // long, so a twin is not asked for a twin of its own.
                return id.starts_with(base) && id.size() == base.size() + 4;
            });
        if (isIcon) {
            SCOPED_TRACE(id);
            EXPECT_TRUE(all.contains(GfxId::selected(id)));
        }
    }
    EXPECT_TRUE(all.contains(GfxId::INTERACTIVE_ICON_TIBBET_SELECTED0003));
    EXPECT_FALSE(all.contains(GfxId::selected(GfxId::ART_ICON0001)));
}

// The counts are written out here because the family test above reads frameCount from the table
// itself, and would still pass if a family lost its last frame in both the list and the count.
TEST(GfxId, CountsTheFramesOfTheFamiliesTheViewsPlay) {
    const struct {
        std::string_view base;
        int frames;
    } expected[] = {
        {"art_icon", 7},
        {"char_tibbet_snort", 22},
        {"home_mossa_intro_txt", 7},
        {"home_tibbet_intro_txt", 8},
        {"end_room_chars_lunket", 45},
        {"settings_btn_mossa_ani", 20},
        {"stickers_icon_mossa_selected", 15},
        {"stickers_icon_tibbet", 12},
    };
    for (const auto& e : expected) {
        SCOPED_TRACE(e.base);
        // Kept in a local so that both iterators, and the frameCount read below, belong to the
        // same object.
        const auto families = GfxId::frameFamilies();
        const auto it = std::find_if(families.begin(), families.end(),
                                     [&](const GfxFrameFamily& f) { return f.base == e.base; });
        // ASSERT leaves the test here, as reading through end() below would be undefined.
        ASSERT_NE(it, families.end());
        EXPECT_EQ(it->frameCount, e.frames);
    }
}

// The order is pinned at its ends; for the ids in between, the loop checks spelling and
// uniqueness.
TEST(LocId, ListsTheEntriesInFileOrderWithTheSecondsFirst) {
    ASSERT_FALSE(LocId::all().empty());
    EXPECT_EQ(LocId::all().front(), LocId::HOME_VO_TRIGGER_01);
    EXPECT_EQ(LocId::all().back(), LocId::SPLASH_01);
    EXPECT_EQ(LocId::soundEntries().back(), LocId::HOME_VO_TRIGGER_02);
    std::set<std::string_view> seen;
    for (const auto id : LocId::all()) {
        SCOPED_TRACE(id);
        EXPECT_TRUE(isLowerSnake(id));
        EXPECT_TRUE(seen.insert(id).second);
    }
}

// The two lookups at the end also show that the effects set isn't empty, in which case the loop
// would prove nothing.
TEST(SndId, FilesEachSoundInOneGroupOnly) {
    const std::set<std::string_view> fx(SndId::fxSounds().begin(), SndId::fxSounds().end());
    for (const auto id : SndId::stickerSounds()) {
        EXPECT_FALSE(fx.contains(id)) << id;
    }
    EXPECT_TRUE(fx.contains(SndId::SEESAW_OOOOH));
    EXPECT_TRUE(fx.contains(SndId::TITLE_SPLATS));
}

} // namespace
} // namespace app
