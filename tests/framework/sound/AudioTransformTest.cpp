/*
 * Checks how a node's effective transform comes from its own default and from what its parent
 * pushes down. A change on a group travels to its children and on to a playing channel, so most
 * tests set something on the root and read the result further down. Mute, mono and reverse stereo
 * are states laid over this, and the tests pin down which changes they survive.
 */
#include "framework/sound/AudioGroup.h"

#include "tests/framework/sound/SoundTreeFixture.h"

#include <gtest/gtest.h>

namespace {

using framework::AudioGroup;
using framework::SoundTransform;

class AudioTransform : public framework::testkit::SoundTreeFixture {
protected:
    // The last four values are the gains of straight stereo: each side goes fully to itself and
    // not to the other.
    SoundTransform withVolume(double volume, double pan = 0) { return {volume, pan, 1, 0, 0, 1}; }

    AudioGroup root{clock, "root"};
};

TEST_F(AudioTransform, VolumesMultiplyAndPansAddDownTheTree) {
    auto& fx = root.addGroup("fx");
    auto& pop = fx.addItem("pop", sound(), withVolume(0.8, 0.25));
    pop.play();
    fx.setVolume(0.5);
    // 0.8 from the item's default times 0.5 from the group. The default itself is kept, so setting
    // the group back to 1 gives 0.8 again.
    EXPECT_DOUBLE_EQ(pop.volume(), 0.4);
    EXPECT_DOUBLE_EQ(lastRun().transform.volume, 0.4); // the playing channel hears of it
    fx.setVolume(1);
    EXPECT_DOUBLE_EQ(pop.volume(), 0.8);
    fx.setPan(-0.5);
    // The item's default pan of 0.25 plus the group's -0.5.
    EXPECT_DOUBLE_EQ(pop.pan(), -0.25);
    root.setVolume(0.5);
    EXPECT_DOUBLE_EQ(fx.volume(), 0.5);
    EXPECT_DOUBLE_EQ(pop.volume(), 0.4);
}

TEST_F(AudioTransform, AMutedGroupMutesWhatIsAddedAndUnmutingRestoresTheDefaults) {
    root.setVolume(0.5);
    root.setMute(true);
    // The item joins while the group is silent, so it starts muted. Unmuting the group pushes its
    // remembered 0.5, and 0.5 × 0.8 = 0.4 shows that the item's own default was not lost.
    auto& pop = root.addItem("pop", sound(), withVolume(0.8));
    EXPECT_TRUE(pop.mute());
    root.setMute(false);
    EXPECT_DOUBLE_EQ(root.volume(), 0.5);
    EXPECT_DOUBLE_EQ(pop.volume(), 0.4);
}

TEST_F(AudioTransform, AChildsOwnMuteLastsUntilItsParentNextChanges) {
    auto& pop = root.addItem("pop", sound(), withVolume(0.8));
    pop.setMute(true);
    root.setPan(0.5); // pushes the parent's volume, which is above 0
    EXPECT_FALSE(pop.mute());
    EXPECT_DOUBLE_EQ(pop.volume(), 0.8);
}

TEST_F(AudioTransform, MuteRemembersTheVolumeAndAVolumeAboveZeroUnmutesDirectly) {
    auto& pop = root.addItem("pop", sound(), withVolume(0.5));
    pop.setVolume(0.6);
    // A volume set on the item itself is relative to its default too: 0.6 × 0.5 = 0.3.
    EXPECT_DOUBLE_EQ(pop.volume(), 0.3);
    pop.setVolume(0);
    EXPECT_TRUE(pop.mute());
    pop.setMute(false);
    EXPECT_DOUBLE_EQ(pop.volume(), 0.3);

    pop.setMute(true);
    // A volume above 0 lifts the mute without a call to setMute, and the new volume wins over the
    // remembered one: 1 × 0.5.
    pop.setVolume(1);
    EXPECT_DOUBLE_EQ(pop.volume(), 0.5);

    pop.setTransform(withVolume(0, 0.9)); // a silent transform only mutes
    EXPECT_TRUE(pop.mute());
    // The pan of 0.9 was dropped along with the rest of the silent transform.
    EXPECT_DOUBLE_EQ(pop.pan(), 0);
}

TEST_F(AudioTransform, AMonoNodeStaysMonoAcrossPansAndPushedTransforms) {
    auto& pop = root.addItem("pop", sound());
    EXPECT_FALSE(pop.mono());
    pop.setMono(true);
    EXPECT_EQ(pop.transform(), (SoundTransform{1, 0, 1, 1, 1, 1}));
    pop.setPan(0.3);
    EXPECT_TRUE(pop.mono());
    root.setTransform({1, 0, 0.5, 0, 0, 0.7});
    EXPECT_TRUE(pop.mono());
    // Mono is applied again to the pushed gains: 0.5 and 0.7 are copied to the cross gains, giving
    // 0.5, 0.7, 0.5, 0.7.
    EXPECT_EQ(pop.transform(), (SoundTransform{1, 0, 0.5, 0.7, 0.5, 0.7}));
    pop.setMono(false);
    EXPECT_DOUBLE_EQ(pop.transform().leftToRight, 0);
    EXPECT_DOUBLE_EQ(pop.transform().rightToLeft, 0);
}

TEST_F(AudioTransform, ReverseStereoSwapsTheSidesAndMonoUndoesItFirst) {
    auto& pop = root.addItem("pop", sound());
    pop.setReverseStereo(true);
    EXPECT_EQ(pop.transform(), (SoundTransform{1, 0, 0, 1, 1, 0}));
    EXPECT_TRUE(pop.reverseStereo());
    EXPECT_FALSE(pop.mono());
    // Going mono from swapped sides must first restore the straight gains; built on the zeros of
    // the swapped ones, the result would not be all ones.
    pop.setMono(true);
    EXPECT_FALSE(pop.reverseStereo());
    EXPECT_EQ(pop.transform(), (SoundTransform{1, 0, 1, 1, 1, 1}));
    pop.setReverseStereo(false); // not in reverse stereo: nothing changes
    EXPECT_TRUE(pop.mono());
}

TEST_F(AudioTransform, WithoutRelativeTransformingTheIncomingTransformIsTakenAsItIs) {
    auto& pop = root.addItem("pop", sound(), withVolume(0.5, 0.5));
    pop.setRelativeTransforming(false);
    root.setVolume(0.8);
    // The item's default is left out: relative transforming would have given 0.8 × 0.5 = 0.4 and a
    // pan of 0.5.
    EXPECT_DOUBLE_EQ(pop.volume(), 0.8);
    EXPECT_DOUBLE_EQ(pop.pan(), 0);
}

TEST_F(AudioTransform, ANewDefaultIsStoredButTheCurrentTransformIsNotRecomputed) {
    auto& fx = root.addGroup("fx", withVolume(0.5));
    auto& pop = fx.addItem("pop", sound());
    fx.setDefaultTransform(withVolume(0.25));
    EXPECT_DOUBLE_EQ(fx.defaultTransform().volume, 0.25);
    EXPECT_DOUBLE_EQ(fx.volume(), 0.5);
    EXPECT_DOUBLE_EQ(pop.volume(), 0.5);
    // The root's volume was 1 already, yet setting it pushes the transform down again, and only
    // then does the new default of 0.25 take effect.
    root.setVolume(1);
    EXPECT_DOUBLE_EQ(fx.volume(), 0.25);
    EXPECT_DOUBLE_EQ(pop.volume(), 0.25);
}

} // namespace
