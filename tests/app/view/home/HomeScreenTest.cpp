/*
 * Drives the home screen through its mediator and a navigator and checks what a child would see
 * and hear: the layout, the timed intro, the locale's bounces, taps, and leaving. The tests build
 * a HomeRig, skip when it has no renderer, enter home through the navigator and move the manual
 * clock to chosen moments. Times count from the entry, through enteredAt and runUntil, so the
 * checks within a test have to come in rising time order. Positions are in the view's own units,
 * whose origin is the stage's centre. The expected times hang together: 2340 ms is the end of the
 * intro, and the voice and the bounces are counted from there.
 */
#include "tests/app/view/home/HomeRig.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace app {
namespace {

using testkit::HELP;
using testkit::HOME;
using testkit::HomeRig;
using testkit::MAIN;
using testkit::SETTINGS;

// The length of a snort clip: the rig's 22 frames at 1000 / 24 ms a frame, about 916.67 ms. A tap
// at 1300 therefore ends its clip at about 2216.67. The frame count has to agree with the one the
// rig gives the atlas.
constexpr double CLIP_MS = 22 * 1000.0 / 24;

// Compares exactly, without a tolerance, so a pop or a bounce has to land on 1 itself and not
// merely close to it. Position is not part of the check.
bool isAtRest(const CharacterBtn& button) {
    return button.visible() && button.alpha() == 1 && button.scaleX() == 1 && button.scaleY() == 1;
}

TEST(HomeScreen, IsBuiltHiddenAtTheCentreWithEverythingInItsPlace) {
    HomeRig rig;
    HOME_RIG_REQUIRE_RENDERER(rig);
    const HomeScreen& view = *rig.view;
    EXPECT_FALSE(view.visible());
    // The buttons wait for their pops.
    EXPECT_DOUBLE_EQ(view.mossaBtn()->alpha(), 0);
    // A button waits at double size before its first pop, whereas the outro leaves it at 0.2 (see
    // the leaving tests), so a pop may start from either state.
    EXPECT_DOUBLE_EQ(view.tibbetBtn()->scaleX(), 2);
    EXPECT_DOUBLE_EQ(view.x(), 960);
    EXPECT_DOUBLE_EQ(view.y(), 720);
    EXPECT_EQ(view.jug, &rig.juggler);

    // Waiting outside the screen, by its own size; in place once the intro has run: inside its
    // corner, 5 units beyond both edges of the area (-964, -724, 1924, 1444).
    EXPECT_NEAR(view.cornerSplats()[0]->getBounds(&view).x, 965, 1e-9);
    rig.enter();
    // 60 ms past the intro's 2340 ms, and well before the first bounce at 5340, so positions and
    // scales are at rest.
    rig.run(2400);
    struct Corner {
        double left, top;
    };
    // In the order of cornerSplats(): top right, bottom left, bottom right. The area's right edge
    // is -964 + 1924 = 960 and its bottom -724 + 1444 = 720; 5 units beyond gives 965, 725, -969
    // and -729. getBounds reports the left and top edges, so a 420 wide splat whose right edge is
    // at 965 has its left at 545.
    const Corner corners[] = {{965 - 420, -729}, {-969, 725 - 420}, {965 - 420, 725 - 420}};
    for (std::size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        const gpu::Rectangle bounds = view.cornerSplats()[i]->getBounds(&view);
        EXPECT_NEAR(bounds.x, corners[i].left, 1e-9);
        EXPECT_NEAR(bounds.y, corners[i].top, 1e-9);
    }
    EXPECT_DOUBLE_EQ(view.mossaBtn()->x(), -400);
    EXPECT_DOUBLE_EQ(view.mossaBtn()->y(), -20);
    EXPECT_DOUBLE_EQ(view.tibbetBtn()->x(), 450);
    EXPECT_DOUBLE_EQ(view.tibbetBtn()->y(), 60);
    EXPECT_DOUBLE_EQ(view.pen()->rotation(), -33);
    EXPECT_DOUBLE_EQ(view.brush()->rotation(), 135);
    EXPECT_FALSE(view.introTxtAni()->touchable());

    // The child order is the drawing order: splats at the back, the background over them, the
    // character in front. Splats and character refuse touches, so a tap on the character falls
    // through to the background below it.
    for (const CharacterBtn* button : std::initializer_list<const CharacterBtn*>{
             view.mossaBtn().get(), view.tibbetBtn().get()}) {
        EXPECT_EQ(button->getChildIndex(*button->splats()), 0);
        EXPECT_EQ(button->getChildIndex(*button->bg()), 1);
        EXPECT_EQ(button->getChildIndex(*button->character()), 2);
        EXPECT_FALSE(button->splats()->touchable());
        EXPECT_TRUE(button->splats()->isFlattened());
        EXPECT_FALSE(button->character()->touchable());
        EXPECT_NEAR(button->character()->scaleX(), 1 / 0.75, 1e-12);
        EXPECT_EQ(button->character()->numFrames(), 22);
        EXPECT_FALSE(button->character()->isPlaying());
        EXPECT_FALSE(button->character()->loop());
    }
    EXPECT_EQ(view.mossaBtn()->splats()->numChildren(), 4);
    EXPECT_EQ(view.tibbetBtn()->splats()->numChildren(), 5);
    EXPECT_DOUBLE_EQ(view.mossaBtn()->character()->x(), -50);
    EXPECT_DOUBLE_EQ(view.tibbetBtn()->character()->x(), 0);
    // In seconds, and equal to the end of the second button's pop in the intro test, 2340 ms. The
    // second caption is still being written at that moment.
    EXPECT_NEAR(view.introDuration(), 2.34, 1e-9);
    EXPECT_NEAR(view.outroDuration(), 0.7, 1e-9);
    EXPECT_EQ(rig.logs.count("CRITICAL"), 0);
}

// One thing of the intro: it stays at its start value until `startMs`, then moves, and rests
// from `endMs`.
struct IntroRow {
    const char* what;
    double startMs;
    double endMs;
    // Samples the property under test from the view. Things that appear at once rather than glide
    // are sampled as visibility, 0 or 1, so that one table serves both kinds.
    std::function<double(const HomeScreen&)> value;
    double from;
    double rest;
};

TEST(HomeScreen, TheIntroMovesEachThingAtItsTime) {
    HomeRig rig;
    HOME_RIG_REQUIRE_RENDERER(rig);
    const HomeScreen& v = *rig.view;
    // Built, each waits at its start, outside the screen.
    const double cornerX = v.cornerSplats()[0]->x();
    // The start values are read before the entry because the expected ends are offsets from them.
    // Read after it, they could already include some movement.
    const double bottomLeftX = v.cornerSplats()[1]->x();
    const double bottomRightY = v.cornerSplats()[2]->y();
    const double penY = v.pen()->y();
    const double brushX = v.brush()->x();
    auto shown = [](const gpu::DisplayObject& o) { return o.visible() ? 1.0 : 0.0; };
    const std::vector<IntroRow> rows = {
        {"top-right splat", 0, 300, [](const HomeScreen& h) { return h.cornerSplats()[0]->x(); },
         cornerX, cornerX - 420},
        {"bottom-left splat", 20, 320, [](const HomeScreen& h) { return h.cornerSplats()[1]->x(); },
         bottomLeftX, bottomLeftX + 420},
        {"bottom-right splat", 40, 340,
         [](const HomeScreen& h) { return h.cornerSplats()[2]->y(); }, bottomRightY,
         bottomRightY - 420},
        {"pen", 340, 640, [](const HomeScreen& h) { return h.pen()->y(); }, penY, penY + 350},
        {"brush", 490, 790, [](const HomeScreen& h) { return h.brush()->x(); }, brushX,
         brushX - 500},
        {"lead button", 790, 1190, [](const HomeScreen& h) { return h.mossaBtn()->alpha(); }, 0, 1},
        {"lead splats", 940, 1140,
         [shown](const HomeScreen& h) { return shown(*h.mossaBtn()->splats()); }, 0, 1},
        {"lead caption", 890, 890 + 7000.0 / 12,
         [shown](const HomeScreen& h) { return shown(*h.introTxtAni()->mossa()); }, 0, 1},
        {"second button", 1940, 2340, [](const HomeScreen& h) { return h.tibbetBtn()->alpha(); }, 0,
         1},
        {"second splats", 2090, 2290,
         [shown](const HomeScreen& h) { return shown(*h.tibbetBtn()->splats()); }, 0, 1},
    };
    // One sample of one row. The row pointer looks into `rows`, which is const and outlives the
    // checks, so it stays valid while they are sorted.
    struct Check {
        double atMs;
        const IntroRow* row;
        int kind; // 0 at its start value, 1 moving, 2 at rest
    };
    std::vector<Check> checks;
    for (const IntroRow& row : rows) {
        // The margins keep the samples clear of the frame on which a change falls. The pen, 340 to
        // 640, is sampled at 338 (still waiting), 343 (moving) and 641 (at rest).
        checks.push_back({row.startMs - 2, &row, 0});
        checks.push_back({row.startMs + 3, &row, 1});
        checks.push_back({row.endMs + 1, &row, 2});
    }
    // The rows overlap in time and the clock only goes forward. The brush's first sample at 488,
    // for example, must come before the pen's last at 641, although the pen's row is listed first;
    // unsorted, runUntil would be asked for a negative step.
    std::stable_sort(checks.begin(), checks.end(),
                     [](const Check& a, const Check& b) { return a.atMs < b.atMs; });
    rig.enter();
    for (const Check& check : checks) {
        SCOPED_TRACE(std::string(check.row->what) + " at " + std::to_string(check.atMs));
        // The top-right splat starts at 0, so its waiting sample would fall at -2, before the
        // entry. Its start value was read from the built view instead.
        if (check.atMs < 0) {
            continue;
        }
        rig.runUntil(rig.enteredAt, check.atMs);
        const double value = check.row->value(v);
        if (check.kind == 0) {
            EXPECT_NEAR(value, check.row->from, 1e-6);
        } else if (check.kind == 1) {
            // Shows only that the value has left its start; the direction and the distance are
            // settled by the sample at rest.
            EXPECT_GT(std::abs(value - check.row->from), 1e-6);
        } else {
            EXPECT_NEAR(value, check.row->rest, 1e-6);
        }
    }
    // The splats' sounds come with their growth.
    EXPECT_EQ(rig.sounds.timesOf(SndId::BUTTON_SPLAT_MOSSA), std::vector<double>{940});
    EXPECT_EQ(rig.sounds.timesOf(SndId::BUTTON_SPLAT_TIBBET), std::vector<double>{2090});
}

TEST(HomeScreen, TheSecondCaptionWrites750msAfterTheFirstHasEndedAndBothStayOnTheirLastFrame) {
    HomeRig rig;
    HOME_RIG_REQUIRE_RENDERER(rig);
    const IntroTxtAnimation& captions = *rig.view->introTxtAni();
    rig.enter();
    // The first caption has 7 frames at 12 a second from 890, so it ends at about 1473.33. The
    // second is due 750 ms later, at about 2223.33, and its 8 frames end at 2890, after the
    // intro's nominal end.
    const double firstEnd = 890 + 7 * 1000.0 / 12;
    rig.runUntil(rig.enteredAt, firstEnd + 747);
    EXPECT_EQ(captions.mossa()->currentFrame(), 6);
    // A caption that has finished leaves the juggler but stays visible on its last frame, index 6
    // of 7.
    EXPECT_FALSE(rig.juggler.contains(captions.mossa().get()));
    EXPECT_FALSE(captions.tibbet()->visible());
    rig.runUntil(rig.enteredAt, firstEnd + 753);
    EXPECT_TRUE(captions.tibbet()->visible());
    EXPECT_TRUE(rig.juggler.contains(captions.tibbet().get()));
    rig.runUntil(rig.enteredAt, firstEnd + 750 + 8 * 1000.0 / 12 + 2);
    EXPECT_EQ(captions.tibbet()->currentFrame(), 7);
    EXPECT_FALSE(rig.juggler.contains(captions.tibbet().get()));
    EXPECT_TRUE(captions.mossa()->visible());
}

struct LocaleCase {
    const char* locale;
    const char* lead;
    const char* second;
};

// The locale files' bounce times, each counted from the intro's end at 2.34 s; the spoken
// invitation comes 500 ms after that end in every locale.
TEST(HomeScreen, TheVoiceAndTheBouncesComeAtTheLocalesTimes) {
    // The locale name only labels a failure: the rig writes the two times into a locale text of
    // its own. In es-MX and fr the second button bounces before the lead one, so the code may not
    // rely on their order.
    const LocaleCase cases[] = {
        {"en-GB", "3", "4"}, {"de", "2", "3"},     {"es", "3", "4"},    {"es-MX", "4", "3"},
        {"fr", "4", "3"},    {"it", "2.3", "2.7"}, {"ko-KR", "3", "4"}, {"nl", "3", "4"},
        {"pl", "3", "4"},    {"pt", "2", "2.5"},   {"ru", "2", "3"},    {"zh-CHT", "3", "4"},
        {"zh-TW", "3", "4"},
    };
    for (const LocaleCase& c : cases) {
        SCOPED_TRACE(c.locale);
        HomeRig rig(c.lead, c.second);
        HOME_RIG_REQUIRE_RENDERER(rig);
        rig.enter();
        // Both buttons have to be at scale 1 before the watch begins; any earlier, the second
        // button's pop would be taken for its bounce.
        rig.runUntil(rig.enteredAt, 2340);
        std::vector<double> bounceStarts(2, -1);
        const CharacterBtn* buttons[] = {rig.view->mossaBtn().get(), rig.view->tibbetBtn().get()};
        // The later bounce's start plus 800 ms for it to finish. For en-GB that is 2340 + 4000 +
        // 800 = 7140.
        const double end = 2340 + 1000 * std::max(std::stod(c.lead), std::stod(c.second)) + 800;
        while (rig.clock.now() - rig.enteredAt < end) {
            rig.run(1);
            for (int i = 0; i < 2; ++i) {
                // Notes the first millisecond at which the scale has left 1; -1 means not seen
                // yet, so later steps of the same bounce do not overwrite it.
                if (bounceStarts[i] < 0 && buttons[i]->scaleX() != 1) {
                    bounceStarts[i] = rig.clock.now() - rig.enteredAt;
                }
            }
        }
        EXPECT_NEAR(bounceStarts[0], 2340 + 1000 * std::stod(c.lead), 2);
        EXPECT_NEAR(bounceStarts[1], 2340 + 1000 * std::stod(c.second), 2);
        EXPECT_EQ(rig.sounds.timesOf(SndId::I(60)), std::vector<double>{2840});
        // Each bounce ends at rest after its three steps.
        EXPECT_TRUE(isAtRest(*buttons[0]));
        EXPECT_TRUE(isAtRest(*buttons[1]));
        EXPECT_EQ(rig.logs.count("WARNING"), 0);
    }
}

// A locale without a readable time (one supported locale has no locale folder at all) loses
// that button's bounce and says so once; the other button bounces as before.
TEST(HomeScreen, AnUnreadableBounceTimeDropsOnlyThatBounceWithOneWarning) {
    // std::stod by itself would accept some of these: it reads "3s" as 3 and also takes "-1",
    // "nan" and "inf". The screen has to turn them down as well as text that is no number.
    for (const testkit::Entry& lead :
         {testkit::Entry(), testkit::Entry(""), testkit::Entry("  "), testkit::Entry("soon"),
          testkit::Entry("3s"), testkit::Entry("-1"), testkit::Entry("nan"),
          testkit::Entry("inf")}) {
        SCOPED_TRACE(lead ? "\"" + *lead + "\"" : "missing");
        HomeRig rig(lead, "2");
        HOME_RIG_REQUIRE_RENDERER(rig);
        rig.enter();
        // 10 ms into the second button's bounce, which its time of 2 s puts at 4340.
        rig.runUntil(rig.enteredAt, 2340 + 2000 + 10);
        EXPECT_NE(rig.view->tibbetBtn()->scaleX(), 1);
        rig.runUntil(rig.enteredAt, 2340 + 6000);
        EXPECT_TRUE(isAtRest(*rig.view->mossaBtn()));
        EXPECT_EQ(rig.logs.count("WARNING"), 1);
        EXPECT_EQ(rig.logs.count("CRITICAL"), 0);
        EXPECT_TRUE(rig.logs.contains("home_vo_trigger_01"));
    }
}

TEST(HomeScreen, ATapPlaysTheCharactersClipWithItsSnortThenSelectsItAndRequestsPainting) {
    HomeRig rig;
    HOME_RIG_REQUIRE_RENDERER(rig);
    MossaBtn& mossa = *rig.view->mossaBtn();
    TibbetBtn& tibbet = *rig.view->tibbetBtn();
    std::vector<std::string> selections;
    rig.characterSelectionChanged.add(signals::ListenerKey(&selections, 0),
                                      [&](const std::string& id) { selections.push_back(id); });
    rig.enter();
    rig.runUntil(rig.enteredAt, 1300); // the lead button has popped in; the intro goes on
    rig.tap(mossa);
    EXPECT_TRUE(mossa.character()->isPlaying());
    EXPECT_TRUE(rig.juggler.contains(mossa.character().get()));
    // The tapped button is disabled for the length of its own clip; the other stays open to taps.
    EXPECT_FALSE(mossa.enabled());
    EXPECT_TRUE(tibbet.enabled());
    EXPECT_EQ(rig.sounds.timesOf(SndId::BUTTON_MOSSA_SNORT), std::vector<double>{1300});

    rig.run(100);
    rig.tap(mossa); // while its clip plays: nothing
    EXPECT_EQ(rig.sounds.timesOf(SndId::BUTTON_MOSSA_SNORT).size(), 1u);
    // Halfway through the second button's pop, 1940 to 2340, and before the first clip ends at
    // about 2216.67, so both clips run together.
    rig.runUntil(rig.enteredAt, 2100);
    EXPECT_GT(tibbet.alpha(), 0); // popping in
    rig.tap(tibbet);              // the other button plays too
    EXPECT_TRUE(tibbet.character()->isPlaying());
    EXPECT_FALSE(mossa.enabled());

    rig.runUntil(rig.enteredAt, 1300 + CLIP_MS - 2);
    EXPECT_EQ(rig.current(), HOME);
    rig.runUntil(rig.enteredAt, 1300 + CLIP_MS + 2);
    EXPECT_EQ(rig.characters.selectedCharacterId(), "mossa");
    EXPECT_EQ(mossa.character()->currentFrame(), 0);
    EXPECT_FALSE(rig.juggler.contains(mossa.character().get()));
    EXPECT_TRUE(mossa.enabled());
    EXPECT_EQ(rig.current(), MAIN);

    // The second clip ends at about 3016.67, some 100 ms after the outro begun by the first clip's
    // end is over. Its selection still counts, and the repeated request leaves the painting screen
    // current.
    rig.runUntil(rig.enteredAt, 2100 + CLIP_MS + 2);
    EXPECT_EQ(rig.characters.selectedCharacterId(), "tibbet");
    EXPECT_EQ(selections, std::vector<std::string>{"tibbet"}); // mossa was selected already
    EXPECT_EQ(rig.current(), MAIN);
    EXPECT_EQ(rig.sounds.timesOf(SndId::BUTTON_TIBBET_SNORT), std::vector<double>{2100});
}

TEST(HomeScreen, OnlyAButtonsBackgroundTakesTheTap) {
    HomeRig rig;
    HOME_RIG_REQUIRE_RENDERER(rig);
    rig.enter();
    // After the second caption is written (2890) and before the first bounce (5340), so the
    // buttons stand at scale 1 and the tap points keep their meaning.
    rig.runUntil(rig.enteredAt, 5000);
    const MossaBtn& mossa = *rig.view->mossaBtn();
    const IntroTxtAnimation& captions = *rig.view->introTxtAni();
    // A splat's corner beyond the background, the lead caption, the second caption.
    for (const gpu::Point at : {gpu::Point{mossa.x() - 400, mossa.y() - 300},
                                gpu::Point{captions.mossa()->x(), captions.mossa()->y() + 60},
                                gpu::Point{captions.tibbet()->x(), captions.tibbet()->y() + 60}}) {
        SCOPED_TRACE(std::to_string(at.x) + ", " + std::to_string(at.y));
        rig.tap(at.x, at.y);
        EXPECT_FALSE(rig.view->mossaBtn()->character()->isPlaying());
        EXPECT_FALSE(rig.view->tibbetBtn()->character()->isPlaying());
    }
    rig.tap(mossa.x() + 260, mossa.y() + 260); // the background's corner
    EXPECT_TRUE(mossa.character()->isPlaying());
}

TEST(HomeScreen, LeavingSilencesTheVoiceAndCompletesWhenTheOutroEnds) {
    HomeRig rig;
    HOME_RIG_REQUIRE_RENDERER(rig);
    rig.enter();
    // The voice is due at 2840, so it is still waiting when the screen is left.
    rig.runUntil(rig.enteredAt, 2600); // within 500 ms of the intro's end
    rig.navigator.request(HELP);
    const double leftAt = rig.clock.now();
    EXPECT_TRUE(rig.navigator.isInTransition());
    // 699 and 701 lie on either side of the 700 ms outro: the view must stay visible and the
    // transition open until it ends.
    rig.runUntil(leftAt, 699);
    EXPECT_TRUE(rig.view->visible());
    EXPECT_TRUE(rig.navigator.isInTransition());
    rig.runUntil(leftAt, 701);
    EXPECT_FALSE(rig.navigator.isInTransition());
    EXPECT_FALSE(rig.view->visible());
    EXPECT_DOUBLE_EQ(rig.view->mossaBtn()->scaleX(), 0.2);
    EXPECT_DOUBLE_EQ(rig.view->introTxtAni()->alpha(), 0);
    // Runs past the times of the voice (2840) and of both bounces (5340 and 6340), so anything
    // left scheduled would show itself.
    rig.run(6000);
    EXPECT_TRUE(rig.sounds.timesOf(SndId::I(60)).empty());
}

TEST(HomeScreen, AModalOverHomeLeavesTheScreenAlone) {
    HomeRig rig;
    HOME_RIG_REQUIRE_RENDERER(rig);
    rig.enter();
    rig.runUntil(rig.enteredAt, 500);
    rig.navigator.request(SETTINGS);
    // The modal opens at 500, in the middle of the intro, and the screen's timeline goes on
    // beneath it: by 7500 the voice has spoken and the second button's bounce from 6340 is over.
    rig.runUntil(rig.enteredAt, 7500);
    EXPECT_TRUE(rig.view->visible());
    EXPECT_EQ(rig.sounds.timesOf(SndId::I(60)), std::vector<double>{2840});
    EXPECT_TRUE(isAtRest(*rig.view->tibbetBtn()));
}

// The child opens settings and picks Help while the buttons are still popping in. Nothing of
// the intro may go on behind the help screen, and the next visit must pop both buttons again.
TEST(HomeScreen, LeftDuringItsIntroTheIntroStopsForGoodAndTheNextVisitReplaysIt) {
    HomeRig rig;
    HOME_RIG_REQUIRE_RENDERER(rig);
    rig.enter();
    rig.runUntil(rig.enteredAt, 500);
    rig.navigator.request(SETTINGS);
    // 10 ms into the lead button's pop, while the second button, the captions and the splats'
    // sounds are still to come.
    rig.runUntil(rig.enteredAt, 800);
    rig.navigator.request(HELP);
    const double leftAt = rig.clock.now();
    rig.runUntil(leftAt, 701);
    EXPECT_FALSE(rig.navigator.isInTransition());
    EXPECT_EQ(rig.current(), HELP);
    // Sounds heard up to the end of the outro are allowed; only the count from here on must not
    // grow.
    const std::size_t soundsThen = rig.sounds.heard().size();
    rig.run(8000);
    EXPECT_TRUE(rig.sounds.timesOf(SndId::I(60)).empty());
    EXPECT_EQ(rig.sounds.heard().size(), soundsThen); // no later pop or splat
    // The outro's end value. Had the intro gone on, the second button's pop at 1940 would have
    // brought it to 1.
    EXPECT_DOUBLE_EQ(rig.view->tibbetBtn()->scaleX(), 0.2);
    EXPECT_FALSE(rig.view->introTxtAni()->tibbet()->visible());

    // The first round follows an intro that was cut short, the second a visit left in the middle
    // of a bounce; both must replay from the beginning.
    for (int visit = 0; visit < 2; ++visit) {
        SCOPED_TRACE(visit);
        rig.enter();
        rig.runUntil(rig.enteredAt, 780);
        EXPECT_NEAR(rig.view->mossaBtn()->alpha(), 0, 1e-9);
        EXPECT_FALSE(rig.view->introTxtAni()->mossa()->visible());
        // Between the two pops: the lead button has been at rest since 1190 and the second starts
        // at 1940.
        rig.runUntil(rig.enteredAt, 1930);
        EXPECT_TRUE(isAtRest(*rig.view->mossaBtn()));
        EXPECT_NEAR(rig.view->tibbetBtn()->alpha(), 0, 1e-9);
        rig.runUntil(rig.enteredAt, 2400);
        EXPECT_TRUE(isAtRest(*rig.view->tibbetBtn()));
        EXPECT_TRUE(rig.view->introTxtAni()->mossa()->visible());
        EXPECT_DOUBLE_EQ(rig.view->introTxtAni()->alpha(), 1);
        // Left again in the middle of a bounce: it stops, and the outro still ends.
        rig.runUntil(rig.enteredAt, 2340 + 3100);
        // At 5440 the lead button's bounce, started at 5340, is 100 ms old.
        rig.navigator.request(HELP);
        rig.run(701);
        EXPECT_FALSE(rig.navigator.isInTransition());
        EXPECT_FALSE(rig.view->visible());
    }
    // One invitation for each round of the loop, as both stayed beyond 2840; the visit cut short
    // at 800 adds none.
    EXPECT_EQ(rig.sounds.timesOf(SndId::I(60)).size(), 2u);
}

} // namespace
} // namespace app
