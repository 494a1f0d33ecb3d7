/*
 * Checks the mixer in its two roles: as the root group of a sound tree, and as the control for the
 * output's global transform. Global settings go to the fake sound system, whose stored transform
 * the tests read or change directly, separate from the volumes in the tree.
 */
#include "framework/sound/AudioMixer.h"

#include "tests/framework/sound/SoundTreeFixture.h"

#include <gtest/gtest.h>

namespace {

using framework::AudioMixer;
using framework::SoundTransform;

class AudioMixerTest : public framework::testkit::SoundTreeFixture {
protected:
    framework::testkit::FakeSoundSystem system;
    AudioMixer mixer{clock, system};
};

TEST_F(AudioMixerTest, IsARootGroupNamedAudioMixer) {
    EXPECT_EQ(mixer.id(), "AudioMixer");
    auto& pop = mixer.addGroup("fx").addItem("pop", sound());
    mixer.setVolume(0.5);
    EXPECT_DOUBLE_EQ(pop.volume(), 0.5);
    mixer.globalStop();
    EXPECT_TRUE(system.hasStoppedAll);
}

TEST_F(AudioMixerTest, GlobalVolumeAndPanEachKeepTheOther) {
    mixer.setGlobalPan(-0.5);
    // Setting the volume has to start from the system's current transform, or the pan of -0.5 set
    // just before would be lost.
    mixer.setGlobalVolume(0.25);
    EXPECT_EQ(system.global, (SoundTransform{0.25, -0.5, 1, 0, 0, 1}));
    mixer.setGlobalTransform({0.5, 0.5, 0, 1, 1, 0});
    EXPECT_EQ(mixer.globalTransform(), (SoundTransform{0.5, 0.5, 0, 1, 1, 0}));
    EXPECT_DOUBLE_EQ(mixer.globalVolume(), 0.5);
    EXPECT_DOUBLE_EQ(mixer.globalPan(), 0.5);
}

TEST_F(AudioMixerTest, GlobalMuteRemembersTheVolumeAndKeepsThePan) {
    mixer.setGlobalTransform({0.6, 0.2, 0, 1, 1, 0});
    mixer.setGlobalVolume(0);
    EXPECT_TRUE(mixer.globalMute());
    // The pan of 0.2 stays, but the crossed gains 0, 1, 1, 0 are replaced by straight stereo, and
    // unmuting does not bring them back.
    EXPECT_EQ(system.global, (SoundTransform{0, 0.2, 1, 0, 0, 1}));
    mixer.setGlobalMute(false);
    EXPECT_EQ(system.global, (SoundTransform{0.6, 0.2, 1, 0, 0, 1}));

    mixer.setGlobalTransform({0, -1, 0, 1, 1, 0}); // mutes, takes neither pan nor gains
    EXPECT_EQ(system.global, (SoundTransform{0, 0.2, 1, 0, 0, 1}));
    mixer.setGlobalMute(true); // already muted: nothing
    mixer.setGlobalMute(false);
    EXPECT_DOUBLE_EQ(mixer.globalVolume(), 0.6);
}

TEST_F(AudioMixerTest, UnmutingOutputThatWasSilencedElsewhereRestoresFullVolume) {
    // The volume is zeroed behind the mixer's back, so it has no earlier volume to restore and
    // falls back to 1.
    system.global.volume = 0;
    EXPECT_TRUE(mixer.globalMute());
    mixer.setGlobalMute(false);
    EXPECT_DOUBLE_EQ(mixer.globalVolume(), 1);
}

} // namespace
