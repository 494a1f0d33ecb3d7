/*
 * Writes small WAV files into an asset tree, maps two folders as sound roots and checks the groups
 * that loading builds from them. Folders become nested groups and files become items, with both
 * roots feeding one tree. Loading needs ticks to finish, so each load() is followed by
 * tickUntilIdle() before anything is looked up.
 */
#include "framework/assets/SoundAssets.h"

#include "tests/framework/assets/AssetTree.h"

#include <gtest/gtest.h>

namespace assets {
namespace {

using testkit::AssetTree;

// An id is the file name without its last extension: "mossa-splat-muddy-puddle.ogg.wav" keeps its
// ".ogg". The upper-case ".WAV" is there to be accepted and the text file to be passed over.
void mapTwoRoots(AssetTree& tree) {
    tree.writeWav("data/snd/fx/brush_tool.wav");
    tree.writeWav("data/snd/fx/stickers/JackinBox_Boing.WAV");
    tree.writeWav("data/snd/fx/stickers/mossa-splat-muddy-puddle.ogg.wav");
    tree.folder.write("data/snd/fx/readme.txt", "not a sound");
    tree.writeWav("data/loc/en-GB/snd/voice/R_058.wav");
    tree.writeWav("data/loc/en-GB/snd/fx/brush_tool.wav"); // the same id as in data/snd/fx
    tree.map().map("DEFAULT").withFile(tree.path("data/snd")).asSoundRoot();
    tree.map().map("LOCALE").withFile(tree.path("data/loc/en-GB/snd")).asSoundRoot();
}

TEST(SoundAssets, TwoSoundRootsMergeIntoOneTreeAndADuplicateIdIsLogged) {
    AssetTree tree;
    ASSETS_REQUIRE_RENDERER(tree);
    mapTwoRoots(tree);
    tree.loader().load({"DEFAULT", "LOCALE"});
    tree.tickUntilIdle();

    SoundAssets& sounds = tree.service->sounds();
    framework::AudioGroup& fx = sounds.getGroup("fx");
    // The subgroup is listed before the item, and `brush_tool` appears once although both roots
    // have it.
    EXPECT_EQ(fx.ids(), (std::vector<std::string>{"stickers", "brush_tool"}));
    ASSERT_NE(fx.getGroup("stickers"), nullptr);
    EXPECT_EQ(fx.getGroup("stickers")->ids(),
              (std::vector<std::string>{"JackinBox_Boing", "mossa-splat-muddy-puddle.ogg"}));
    EXPECT_TRUE(sounds.getGroup("voice").hasItem("R_058"));
    EXPECT_EQ(tree.logs.count("CRITICAL"), 1);
    EXPECT_TRUE(tree.logs.contains("duplicate sound id: fx/brush_tool"));
}

TEST(SoundAssets, UnloadingTakesTheGroupsItemsOutButKeepsTheGroups) {
    AssetTree tree;
    ASSETS_REQUIRE_RENDERER(tree);
    mapTwoRoots(tree);
    tree.loader().load({"DEFAULT", "LOCALE"});
    tree.tickUntilIdle();
    // This reference is held across the unload and reload below, so the group object must stay in
    // place.
    framework::AudioGroup& voice = tree.service->sounds().getGroup("voice");

    tree.loader().unload("LOCALE");
    EXPECT_FALSE(voice.hasItem("R_058"));
    // LOCALE had a `brush_tool` too, but DEFAULT is still loaded, so the id stays.
    EXPECT_TRUE(tree.service->sounds().getGroup("fx").hasItem("brush_tool"));

    tree.loader().load({"LOCALE"});
    tree.tickUntilIdle();
    EXPECT_EQ(&tree.service->sounds().getGroup("voice"), &voice);
    EXPECT_TRUE(voice.hasItem("R_058"));
}

TEST(SoundAssets, AMissingGroupIsAnEmptyStandInWithACriticalLine) {
    AssetTree tree;
    ASSETS_REQUIRE_RENDERER(tree);
    framework::AudioGroup& group = tree.service->sounds().getGroup("voice");
    EXPECT_EQ(group.numChildren(), 0);
    EXPECT_EQ(group.play("R_058"), nullptr);
    EXPECT_EQ(tree.logs.count("CRITICAL"), 1);
}

TEST(SoundAssets, VolumeReachesEverySoundAndZeroMutes) {
    AssetTree tree;
    ASSETS_REQUIRE_RENDERER(tree);
    SoundAssets& sounds = tree.service->sounds();
    // Volumes are clamped to 0..1: 3.0 becomes 1.0 and -1.0 becomes 0.0.
    const std::pair<double, double> cases[] = {
        {0.5, 0.5}, {0.0, 0.0}, {1.0, 1.0}, {3.0, 1.0}, {-1.0, 0.0}};
    for (const auto& [set, expected] : cases) {
        SCOPED_TRACE(set);
        sounds.setVolume(set);
        EXPECT_DOUBLE_EQ(tree.sounds.globalTransform().volume, expected);
        EXPECT_DOUBLE_EQ(sounds.volume(), expected);
    }
}

} // namespace
} // namespace assets
