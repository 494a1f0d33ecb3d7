/*
 * Runs the whole boot sequence through SetupBootCommand, with the fixture mapping what the rig
 * leaves out. After boot() the sequence stands at the asset step; tickUntilIdle lets the load come
 * in, and the remaining steps run up to the startup complete signal. A listener on that signal
 * counts completions and notes the sound volume at that moment, which the tests compare with the
 * stored user data.
 */
#include "app/controller/SetupBootCommand.h"

#include "tests/app/controller/boot/BootRig.h"

#include "app/controller/user/PersistantUserDataUpdated.h"
#include "app/model/ids/FntId.h"
#include "app/service/IPhotoLibrary.h"
#include "app/service/PhotoLibraryService.h"
#include "framework/basis/BaseDeviceBehaviourModel.h"
#include "framework/basis/PersistantDataModelEvent.h"
#include "framework/service/RecordingTracker.h"
#include "framework/skyframe/NativeOverlay.h"
#include "framework/skyframe/StartupCompleteSignal.h"
#include "platform/gestures/GestureManager.h"
#include "platform/inject/EventCommandMap.h"
#include "platform/text/TextEngine.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace app {
namespace {

// Everything the configuration maps for the boot list, around the rig.
class SetupBootTest : public ::testing::Test {
protected:
    SetupBootTest() : rig(1000, 700) {
        // Without a renderer the rig has not installed the core bundle, so the command map looked
        // up below would be missing. The tests then skip themselves.
        if (!rig.isReady()) {
            return;
        }
        inject::Injector& i = rig.injector();
        i.mapInstance<framework::IDeviceBehaviourModel>(behaviour);
        i.mapInstance<framework::ITracker>(tracker);
        i.mapInstance<IPhotoLibrary>(noLibrary);
        i.mapSingleton<PhotoLibraryService>();
        // The factory hands the manager the rig's manual clock, so gestures run on the same time
        // as the rest of the boot.
        i.mapSingleton<gestures::GestureManager>(
            inject::Injector::Factory<gestures::GestureManager>([this](inject::Injector&) {
                return std::make_unique<gestures::GestureManager>(rig.tree.clock);
            }));
        i.mapSingleton<framework::StartupCompleteSignal>();
        // Lets a SET event of the user data run the command with the event as its payload, the way
        // a volume announced during boot gets acted on.
        i.get<inject::EventCommandMap>()
            .map<PersistantUserDataUpdated, framework::PersistantDataModelEvent>(
                framework::PersistantDataModelEvent::SET);
        completed = i.get<framework::StartupCompleteSignal>().connect(
            signals::ListenerKey(this, 0), [this] {
                // Read inside the listener, so the tests see the volume as the first screen would
                // find it, not one set later.
                volumeAtCompletion = rig.tree.service->sounds().volume();
                ++completions;
            });
    }
    ~SetupBootTest() override { FntId::useCjkFamilies(false); }

    void boot() { rig.injector().create<SetupBootCommand>()->execute(); }
    // The positions of the lines in the log, in the order given; -1 for a missing one.
    std::vector<long> positionsOf(const std::vector<std::string>& lines) {
        const std::vector<std::string> messages = rig.tree.logs.messages();
        std::vector<long> positions;
        for (const std::string& line : lines) {
            // Finds the first occurrence, so a line logged twice is placed where it first
            // appeared.
            const auto found = std::find(messages.begin(), messages.end(), line);
            positions.push_back(found == messages.end() ? -1 : found - messages.begin());
        }
        return positions;
    }

    testkit::BootRig rig;
    framework::BaseDeviceBehaviourModel behaviour;
    framework::RecordingTracker tracker;
    NoPhotoLibrary noLibrary;
    signals::Connection completed;
    int completions = 0;
    // Neither 0 nor 1, so a boot that never completes can't pass for a muted or a full volume.
    double volumeAtCompletion = -1;
};

TEST_F(SetupBootTest, RunsTheStepsInOrderAndHoldsAtTheAssetStepUntilItsLoadIsIn) {
    BOOT_REQUIRE_RENDERER(rig);
    // A bare language is enough: the log below shows "ko" resolved to "ko-KR".
    rig.device.languages = {"ko"};
    boot();
    EXPECT_TRUE(behaviour.stayAwake());
    EXPECT_EQ(rig.root.progressShown, 1);
    // No tick has run yet, so the steps before the asset load are done and the overlay, a later
    // step, must still be absent.
    EXPECT_FALSE(rig.injector().has<framework::NativeOverlay>());
    EXPECT_EQ(completions, 0);

    rig.tickUntilIdle();
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(rig.injector().has<framework::NativeOverlay>());
    EXPECT_TRUE(rig.injector().has<text::TextEngine>());
    EXPECT_EQ(FntId::Mossa(), FntId::Name_NotoSansCJKtcRegular);
    EXPECT_EQ(tracker.propertyIds.size(), 1u);
    const std::vector<long> positions = positionsOf({
        "Setting up boot sequence.",
        "Start boot sequence",
        "Setting active locale as: ko-KR",
        "Processing of art complete.",
        "Processing of stickers complete.",
        "Initial asset cache created.",
        "NativeOverlay created and added.",
        "init Tracker, supported: true",
        "End of boot sequence, dispatching startup complete.",
    });
    // Checked apart from the order, because a missing first line would give -1, 1, 2 and still
    // count as sorted.
    EXPECT_EQ(std::count(positions.begin(), positions.end(), -1), 0);
    EXPECT_TRUE(std::is_sorted(positions.begin(), positions.end()));
}

TEST_F(SetupBootTest, AStoredVolumeOfZeroMutesTheSoundsFromTheFirstScreenOn) {
    BOOT_REQUIRE_RENDERER(rig);
    rig.userData.data["VOLUME"] = 0.0;
    boot();
    rig.tickUntilIdle();
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(volumeAtCompletion, 0);
    // The stored zero must survive the boot step that offers the default volume.
    EXPECT_EQ(std::get<double>(rig.userData.getValue("VOLUME")), 0);
}

TEST_F(SetupBootTest, StoresFullVolumeOnTheFirstStart) {
    BOOT_REQUIRE_RENDERER(rig);
    boot();
    rig.tickUntilIdle();
    EXPECT_EQ(volumeAtCompletion, 1);
    EXPECT_EQ(std::get<double>(rig.userData.getValue("VOLUME")), 1);
}

} // namespace
} // namespace app
