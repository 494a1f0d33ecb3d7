/*
 * Each test writes files into a scratch tree, maps them to named groups, calls load and then ticks
 * the clock by hand. A load returns its id at once and does its work in later ticks, so a test can
 * look at the state between two frames. A recorder collects progress and completions by id, and
 * the captured log shows how many faults were written. Together they check that a load completes
 * exactly once, whether its files are good, broken, missing, shared with another load or unloaded
 * halfway.
 */
#include "framework/assets/AssetGroupLoader.h"

#include "tests/framework/assets/AssetTree.h"

#include <gtest/gtest.h>

namespace assets {
namespace {

using testkit::AssetTree;
using testkit::LoadRecorder;

// Four units: two atlas pages, a sound and a locale file.
void writeFourUnitGroup(AssetTree& tree) {
    tree.writeAtlas("gfx/atlas/a", 8, 8, {{"a", 0, 0, 4, 4}});
    tree.writeAtlas("gfx/atlas/b", 8, 8, {{"b", 0, 0, 4, 4}});
    // The folder below the sound root becomes the sound group and the file name the item: "fx" and
    // "boing".
    tree.writeWav("snd/fx/boing.wav");
    tree.writeLocale("loc/locale.xml", "<txt id=\"opt_home\"><![CDATA[Home]]></txt>");
    // The map remembers the file added last, and asSoundRoot and asLocale mark that one. A file
    // with no mark is read as an atlas.
    tree.map()
        .map("UI")
        .withFile(tree.path("gfx/atlas/a"))
        .withFile(tree.path("gfx/atlas/b"))
        .withFile(tree.path("snd"))
        .asSoundRoot()
        .withFile(tree.path("loc/locale.xml"))
        .asLocale();
}

TEST(AssetGroupLoader, CompletesOnALaterFrameExactlyOnceWithProgressFromZeroToOne) {
    AssetTree tree;
    // Must come before the first use of the map or the loader: without a renderer the tree has no
    // service behind them.
    ASSETS_REQUIRE_RENDERER(tree);
    writeFourUnitGroup(tree);
    // With one unit a frame the four units give a progress step of 0.25 each.
    tree.loader().setUnitsPerFrame(1);
    // Declared after the tree, so that it is destroyed first and can still remove its listeners
    // from a living loader.
    LoadRecorder recorder(tree.loader());

    const std::string id = tree.loader().load({"UI"});
    // Even the 0.0 report waits for a tick, so the caller has the id in hand before anything is
    // reported under it.
    EXPECT_TRUE(recorder.progress.empty());
    EXPECT_TRUE(recorder.completions.empty());
    EXPECT_TRUE(tree.loader().inProgress());
    EXPECT_FALSE(tree.loader().isGroupLoaded("UI"));

    tree.tickUntilIdle();
    // Extra frames after the end, to catch a completion that is sent twice.
    for (int i = 0; i < 5; ++i) {
        tree.clock.tick(16);
    }
    // Quarters are exact in binary, so these doubles can be compared without a tolerance.
    EXPECT_EQ(recorder.fractionsOf(id), (std::vector<double>{0.0, 0.25, 0.5, 0.75, 1.0}));
    EXPECT_EQ(recorder.completionsOf(id), 1);
    EXPECT_FALSE(tree.loader().inProgress());
    EXPECT_TRUE(tree.loader().isLoaded({"UI"}));
    EXPECT_EQ(tree.logs.count("CRITICAL"), 0);
    EXPECT_EQ(tree.service->texts().text("opt_home"), "Home");
    EXPECT_TRUE(tree.service->textures().hasTexture("b"));
    EXPECT_TRUE(tree.service->sounds().getGroup("fx").hasItem("boing"));
}

TEST(AssetGroupLoader, CompletesALoadOfLoadedGroupsOnTheNextFrame) {
    AssetTree tree;
    ASSETS_REQUIRE_RENDERER(tree);
    writeFourUnitGroup(tree);
    tree.loader().load({"UI"});
    tree.tickUntilIdle();
    LoadRecorder recorder(tree.loader());

    // A group already loaded and an empty list both leave nothing to read, yet neither may
    // complete inside load itself.
    for (const std::vector<std::string>& groups :
         {std::vector<std::string>{"UI"}, std::vector<std::string>{}}) {
        const std::string id = tree.loader().load(groups);
        EXPECT_EQ(recorder.completionsOf(id), 0);
        tree.clock.tick(16);
        EXPECT_EQ(recorder.completionsOf(id), 1);
        EXPECT_EQ(recorder.fractionsOf(id).back(), 1.0);
    }
}

TEST(AssetGroupLoader, ALoadOfAGroupThatIsLoadingJoinsIt) {
    AssetTree tree;
    ASSETS_REQUIRE_RENDERER(tree);
    writeFourUnitGroup(tree);
    tree.writeAtlas("gfx/atlas/home", 8, 8, {{"home", 0, 0, 4, 4}});
    tree.map().map("SCENE_HOME").withFile(tree.path("gfx/atlas/home"));
    tree.loader().setUnitsPerFrame(1);
    LoadRecorder recorder(tree.loader());

    const std::string first = tree.loader().load({"UI"});
    tree.clock.tick(16);
    // UI is already under way from the first call, so this load has to wait for it and for
    // SCENE_HOME.
    const std::string second = tree.loader().load({"SCENE_HOME", "UI"});
    tree.tickUntilIdle();

    EXPECT_EQ(recorder.completionsOf(first), 1);
    EXPECT_EQ(recorder.completionsOf(second), 1);
    // The joined group finishes first; the second call waits for its own group as well.
    EXPECT_EQ(recorder.completions, (std::vector<std::string>{first, second}));
    const auto fractions = recorder.fractionsOf(second);
    // Joining a group that is partly loaded must not make the reported progress run backwards.
    EXPECT_TRUE(std::is_sorted(fractions.begin(), fractions.end()));
    EXPECT_EQ(fractions.back(), 1.0);
    // UI was read once: a second read of its index would have logged its regions as taken.
    EXPECT_EQ(tree.logs.count("CRITICAL"), 0);
    EXPECT_TRUE(tree.loader().isLoaded({"UI", "SCENE_HOME"}));
}

TEST(AssetGroupLoader, CompletesDespiteMissingAndBrokenFilesWithOneCriticalLineEach) {
    struct Case {
        const char* name;
        // A plain function pointer, so the lambdas in the table cannot capture anything.
        void (*write)(AssetTree&);
        AssetFileKind kind;
        // An atlas is named without its extension, a sound root by its folder and a locale by its
        // full file name.
        const char* file;
    };
    const Case cases[] = {
        {"missing atlas index", [](AssetTree&) {}, AssetFileKind::Atlas, "gfx/none"},
        {"malformed atlas index",
         [](AssetTree& t) { t.folder.write("gfx/bad.xml", "<atlas><page"); }, AssetFileKind::Atlas,
         "gfx/bad"},
        {"atlas of another root", [](AssetTree& t) { t.folder.write("gfx/bad.xml", "<pages/>"); },
         AssetFileKind::Atlas, "gfx/bad"},
        {"missing page",
         [](AssetTree& t) {
             // The index itself is well formed; the fault appears only when the page it names is
             // opened, as that file is never written.
             t.folder.write("gfx/bad.xml",
                            "<atlas><page file=\"gone.png\"><region name=\"r\" x=\"0\" y=\"0\" "
                            "w=\"1\" h=\"1\"/></page></atlas>");
         },
         AssetFileKind::Atlas, "gfx/bad"},
        {"corrupt page",
         [](AssetTree& t) {
             t.writeAtlas("gfx/bad", 8, 8, {{"r", 0, 0, 2, 2}});
             // Has to follow writeAtlas, which writes a good page under the same name; the other
             // way round the good page would win.
             t.folder.write("gfx/bad_0.png", "\x89PNG\r\n\x1a\n broken");
         },
         AssetFileKind::Atlas, "gfx/bad"},
        {"region outside its page",
         [](AssetTree& t) {
             // The region starts at 4 and is 8 wide, so it ends at 12 on a page of 8.
             t.writeAtlas("gfx/bad", 8, 8, {{"r", 4, 4, 8, 8}});
         },
         AssetFileKind::Atlas, "gfx/bad"},
        {"missing sound folder", [](AssetTree&) {}, AssetFileKind::SoundRoot, "snd"},
        {"corrupt sound", [](AssetTree& t) { t.folder.write("snd/fx/bad.wav", "RIFF...."); },
         AssetFileKind::SoundRoot, "snd"},
        {"missing locale file", [](AssetTree&) {}, AssetFileKind::Locale, "loc/locale.xml"},
        {"malformed locale file",
         [](AssetTree& t) { t.folder.write("loc/locale.xml", "<locale><txt"); },
         AssetFileKind::Locale, "loc/locale.xml"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new tree for each case also means a new log capture, so the count of one below belongs
        // to this case alone.
        AssetTree tree;
        ASSETS_REQUIRE_RENDERER(tree);
        c.write(tree);
        tree.map().map("G").withFile(tree.path(c.file));
        if (c.kind == AssetFileKind::SoundRoot) {
            tree.map().asSoundRoot();
        } else if (c.kind == AssetFileKind::Locale) {
            tree.map().asLocale();
        }
        LoadRecorder recorder(tree.loader());
        const std::string id = tree.loader().load({"G"});
        tree.tickUntilIdle();
        EXPECT_EQ(recorder.completionsOf(id), 1);
        // A group counts as loaded once its files have been tried, even when the only one failed.
        EXPECT_TRUE(tree.loader().isGroupLoaded("G"));
        EXPECT_EQ(tree.logs.count("CRITICAL"), 1);
    }
}

TEST(AssetGroupLoader, WhatABrokenFileLeavesOutIsNotLoggedAgainUntilItsGroupGoes) {
    AssetTree tree;
    ASSETS_REQUIRE_RENDERER(tree);
    tree.writeAtlas("gfx/bad", 8, 8, {{"r", 0, 0, 2, 2}});
    tree.folder.write("gfx/bad_0.png", "\x89PNG\r\n\x1a\n broken");
    tree.folder.write("loc/locale.xml", "");
    tree.map().map("G").withFile(tree.path("gfx/bad")).withFile(tree.path("loc/locale.xml"));
    tree.map().asLocale();
    tree.loader().load({"G"});
    tree.tickUntilIdle();
    ASSERT_EQ(tree.logs.count("CRITICAL"), 2) << "the page and the locale file";

    auto& textures = tree.service->textures();
    auto& texts = tree.service->texts();
    textures.getTexture("r");
    // Neither this clip nor the text "t" below is in a file written here. They stay silent all the
    // same, because a broken file of their kind belongs to a loaded group.
    textures.movie("clip", 24);
    EXPECT_EQ(texts.text("t"), "");
    EXPECT_EQ(tree.logs.count("CRITICAL"), 2);

    // Unloading ends that silence: the two lookups that follow each log a line, which takes the
    // count from 2 to 4.
    tree.loader().unload("G");
    textures.getTexture("r");
    texts.text("t");
    EXPECT_EQ(tree.logs.count("CRITICAL"), 4) << "with the group gone, a miss is its own fault";
}

TEST(AssetGroupLoader, AnUnmappedGroupIsLoggedAndTheLoadCompletes) {
    AssetTree tree;
    ASSETS_REQUIRE_RENDERER(tree);
    LoadRecorder recorder(tree.loader());
    const std::string id = tree.loader().load({"NOPE"});
    tree.tickUntilIdle();
    EXPECT_EQ(recorder.completionsOf(id), 1);
    // The load completes, but an unknown name is not remembered as a loaded group.
    EXPECT_FALSE(tree.loader().isGroupLoaded("NOPE"));
    EXPECT_TRUE(tree.logs.contains("Asset group not mapped: NOPE"));
}

TEST(AssetGroupLoader, AGroupUnloadedWhileLoadingLetsItsLoadComplete) {
    AssetTree tree;
    ASSETS_REQUIRE_RENDERER(tree);
    writeFourUnitGroup(tree);
    tree.loader().setUnitsPerFrame(1);
    LoadRecorder recorder(tree.loader());
    const std::string id = tree.loader().load({"UI"});
    // One tick reads at most one of the four units, so the group is still loading when it is
    // unloaded.
    tree.clock.tick(16);
    tree.loader().unload("UI");
    tree.tickUntilIdle();
    EXPECT_EQ(recorder.completionsOf(id), 1);
    EXPECT_FALSE(tree.loader().isGroupLoaded("UI"));
    // Nothing that was read before the unload may stay behind.
    EXPECT_FALSE(tree.service->textures().hasTexture("a"));
}

TEST(AssetGroupLoader, ALoadFromACompletionListenerStartsOnTheNextFrame) {
    AssetTree tree;
    ASSETS_REQUIRE_RENDERER(tree);
    writeFourUnitGroup(tree);
    std::string chained;
    LoadRecorder recorder(tree.loader());
    // The address of the local string serves as the listener's key. addOnce matters here: a
    // lasting listener would start yet another load when the chained one completes.
    tree.loader().onComplete().addOnce(signals::ListenerKey(&chained, 1),
                                       [&](const std::string&, const std::vector<std::string>&) {
                                           chained = tree.loader().load({"UI"});
                                       });
    tree.loader().load({"UI"});
    // Stops at the frame in which the listener has run; the limit of 20 keeps a load that never
    // completes from hanging the test.
    for (int frame = 0; frame < 20 && chained.empty(); ++frame) {
        tree.clock.tick(16);
    }
    ASSERT_FALSE(chained.empty());
    // The chained load finds UI loaded already, yet it must not complete within the frame that
    // started it.
    EXPECT_EQ(recorder.completionsOf(chained), 0);
    tree.clock.tick(16);
    EXPECT_EQ(recorder.completionsOf(chained), 1);
}

TEST(AssetGroupLoader, ALocaleWithoutFilesReadsTheFallbackLocaleWithOneWarning) {
    AssetTree tree;
    ASSETS_REQUIRE_RENDERER(tree);
    tree.writeAtlas("gfx/atlas/loc/en-GB", 8, 8, {{"loc_logo", 0, 0, 4, 4}});
    tree.writeWav("loc/en-GB/snd/voice/R_058.wav");
    tree.writeLocale("loc/en-GB/locale.xml", "<txt id=\"opt_home\"><![CDATA[Home]]></txt>");
    // Files exist only under en-GB, while the group below names three zh-HK paths. All three have
    // to be replaced, with one warning for the locale and not one per file.
    tree.map().setLocaleFallback("zh-HK", "en-GB");
    tree.map()
        .map("LOCALE")
        .withFile(tree.path("gfx/atlas/loc/zh-HK"))
        .withFile(tree.path("loc/zh-HK/snd"))
        .asSoundRoot()
        .withFile(tree.path("loc/zh-HK/locale.xml"))
        .asLocale();
    tree.loader().load({"LOCALE"});
    tree.tickUntilIdle();

    EXPECT_EQ(tree.logs.count("WARNING"), 1);
    EXPECT_EQ(tree.logs.count("CRITICAL"), 0);
    EXPECT_EQ(tree.service->texts().text("opt_home"), "Home");
    EXPECT_TRUE(tree.service->sounds().getGroup("voice").hasItem("R_058"));
    EXPECT_TRUE(tree.service->textures().hasTexture("loc_logo"));
}

} // namespace
} // namespace assets
