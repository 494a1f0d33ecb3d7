/*
 * Tests the state value: how a path is cleaned and split into segments, matched against patterns,
 * shortened by the part that matched, and laid as a dynamic part over a base. Matching goes by
 * whole segments from the front, and a star takes the place of exactly one. A dynamic state keeps
 * its two parts separate, so matching, shortening and equality look at the parts and not at the
 * joined text.
 */
#include "platform/navigation/State.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

namespace navigation {
namespace {

using ::testing::ElementsAre;

TEST(State, CleansPathsAsTheyComeIn) {
    struct Case {
        const char* in;
        const char* path;
    };
    // Cleaning lowers the case, drops empty segments and puts one slash at each end: //bg///x//
    // has the segments bg and x and becomes /bg/x/. A star is kept as a segment of its own.
    constexpr Case CASES[] = {
        {"/bg/main_screen/", "/bg/main_screen/"},
        {"bg/Main_Screen", "/bg/main_screen/"},
        {"//bg///x//", "/bg/x/"},
        {"", "/"},
        {"/", "/"},
        {"/Modal/BG/confirm_art/*", "/modal/bg/confirm_art/*/"},
    };
    for (const auto& c : CASES) {
        SCOPED_TRACE(c.in);
        EXPECT_EQ(State(c.in).path(), c.path);
    }
    EXPECT_THAT(State("/bg/main_screen/").segments(), ElementsAre("bg", "main_screen"));
    EXPECT_EQ(State("/bg/main_screen/").lastSegment(), "main_screen");
    // The root has no segments, and asking for its last one gives an empty text rather than an
    // error.
    EXPECT_EQ(State("/").lastSegment(), "");
}

TEST(State, ContainsThePathsThatBeginIt) {
    struct Case {
        const char* state;
        const char* pattern;
        bool contains;
    };
    constexpr Case CASES[] = {
        {"/bg/main_screen/", "/bg/", true},
        {"/bg/main_screen/", "/bg/main_screen/", true},
        {"/bg/main_screen/", "/bg/main_screen/x/", false},
        {"/bg/main_screen/", "/main_screen/", false},
        {"/bg/main_screen/", "*", true},
        {"/bg/main_screen/", "/*/main_screen/", true},
        {"/bg/main_screen/", "/bg/*/", true},
        {"/bg/", "/bg/*/", false},
        {"/", "*", false},
        {"/", "/", true},
        {"/bg/", "/", true},
    };
    for (const auto& c : CASES) {
        SCOPED_TRACE(std::string(c.state) + " " + c.pattern);
        EXPECT_EQ(State(c.state).contains(c.pattern), c.contains);
    }
}

TEST(State, TruncatesThePathItContains) {
    // As many segments go as the pattern has, a star counting as one; a full match leaves the
    // root.
    EXPECT_EQ(State("/bg/main_screen/").truncated(State("/bg/")).path(), "/main_screen/");
    EXPECT_EQ(State("/bg/main_screen/").truncated(State("*")).path(), "/main_screen/");
    EXPECT_EQ(State("/bg/main_screen/").truncated(State("/bg/main_screen/")).path(), "/");
}

TEST(State, LaysADynamicStateOverTheBase) {
    const State modal = State::over(State("/bg/main_screen/"), State("/modal/bg/settings/"));
    EXPECT_TRUE(modal.isDynamic());
    EXPECT_EQ(modal.path(), "/bg/main_screen/modal/bg/settings/");
    EXPECT_EQ(modal.lastSegment(), "settings");
    EXPECT_EQ(modal.base(), State("/bg/main_screen/"));
    // Both parts count, but a pattern never spans them.
    EXPECT_TRUE(modal.contains("/bg/main_screen/"));
    EXPECT_TRUE(modal.contains("/modal/bg/"));
    EXPECT_FALSE(modal.contains("/bg/main_screen/modal/"));
    // The pattern is cut from the part it matches, and only the rest of that part is returned:
    // /modal/bg/ leaves /settings/ of the dynamic part, while /bg/ leaves /main_screen/ of the
    // base with nothing of the modal after it.
    EXPECT_EQ(modal.truncated(State("/modal/bg/")).path(), "/settings/");
    EXPECT_EQ(modal.truncated(State("/bg/")).path(), "/main_screen/");
    // A new modal replaces the old one over the same base.
    const State other = State::over(modal, State("/modal/bg/confirm_art/art_icon0003/"));
    EXPECT_EQ(other.path(), "/bg/main_screen/modal/bg/confirm_art/art_icon0003/");
    EXPECT_EQ(other.lastSegment(), "art_icon0003");
}

TEST(State, EqualsOnlyAStateOfTheSameParts) {
    EXPECT_EQ(State("/bg/home_screen/"), State("BG/home_screen"));
    EXPECT_NE(State("/bg/home_screen/"), State("/bg/main_screen/"));
    const State modal = State::over(State("/bg/home_screen/"), State("/modal/bg/settings/"));
    EXPECT_NE(modal, State("/bg/home_screen/"));
    EXPECT_NE(modal, State(modal.path())); // the same text without a dynamic part
    // Laying the root over a base adds no part at all, so the result equals the plain base.
    EXPECT_EQ(State::over(State("/bg/home_screen/"), State("/")), State("/bg/home_screen/"));
}

} // namespace
} // namespace navigation
