/*
 * Sends user data events over a real event bus and reads the volume that the bound command leaves
 * on the sounds. Each rig starts at volume 0.5, a value none of the stored inputs leads to, so an
 * event that is ignored can be told from one that is applied. The log is checked along with the
 * volume, since a bad value must be reported and a good one must pass in silence.
 */
#include "app/controller/user/PersistantUserDataUpdated.h"

#include "tests/framework/LogCapture.h"

#include "framework/assets/SoundAssets.h"
#include "framework/basis/PersistantDataModelEvent.h"
#include "platform/inject/Context.h"
#include "platform/inject/CoreBundle.h"
#include "platform/inject/EventBus.h"
#include "platform/inject/EventCommandMap.h"
#include "platform/runtime/SoundSilentSystem.h"
#include "platform/tween/Clock.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

namespace app {
namespace {

using framework::PersistantDataModelEvent;

// The command bound as the configuration binds it: on every "SET" of the user data.
class VolumeRig {
public:
    VolumeRig() {
        // The bundle goes in first, as the command map fetched below is expected from it. The
        // sounds are mapped before any event can create a command that needs them.
        context.install<inject::CoreBundle>();
        context.injector().mapInstance(sounds);
        context.injector()
            .get<inject::EventCommandMap>()
            .map<PersistantUserDataUpdated, PersistantDataModelEvent>(
                PersistantDataModelEvent::SET);
        sounds.setVolume(0.5);
    }

    void send(std::string_view type, std::string id, runtime::StoreValue value) {
        context.eventBus().dispatch(
            PersistantDataModelEvent{std::string(type), std::move(id), std::move(value)}.toEvent());
    }

    framework::testkit::LogCapture logs;
    tween::Clock clock;
    runtime::SoundSilentSystem system;
    // Built on the clock and the system above it and borrowed by the context below it, so the
    // order of these members sets a valid order of destruction.
    assets::SoundAssets sounds{clock, system};
    inject::Context context;
};

TEST(PersistantUserDataUpdated, AppliesAStoredVolumeToEverySound) {
    const struct {
        double stored;
        double volume;
    } cases[] = {{0, 0}, {1, 1}, {0.25, 0.25}, {3, 1}, {-1, 0}};
    // Values beyond the range are clamped to 0 and 1: a stored 3 plays at 1 and a stored -1 at 0,
    // without a warning. A new rig for each case keeps one result from passing for the next.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        VolumeRig rig;
        rig.send(PersistantDataModelEvent::SET, "VOLUME", c.stored);
        EXPECT_EQ(rig.sounds.volume(), c.volume);
        EXPECT_EQ(rig.logs.lines().size(), 0u);
    }
}

TEST(PersistantUserDataUpdated, PlaysAVolumeThatIsNotANumberAtFullVolumeWithOneWarning) {
    // The text "0" isn't parsed, or the volume would be 0. NaN has the type of a number, but it
    // compares false with both limits, so clamping alone would let it through.
    const runtime::StoreValue stored[] = {std::string("0"), true, runtime::StoreValue(),
                                          std::numeric_limits<double>::quiet_NaN()};
    for (const runtime::StoreValue& value : stored) {
        VolumeRig rig;
        rig.send(PersistantDataModelEvent::SET, "VOLUME", value);
        EXPECT_EQ(rig.sounds.volume(), 1);
        EXPECT_EQ(rig.logs.count("WARNING"), 1);
        // Together with the line above: one warning, and nothing logged at any other level.
        EXPECT_EQ(rig.logs.lines().size(), 1u);
    }
}

TEST(PersistantUserDataUpdated, LeavesTheVolumeAloneForOtherKeysAndEvents) {
    VolumeRig rig;
    rig.send(PersistantDataModelEvent::SET, "ACTIVE_LOCALE", std::string("de"));
    // Key and value would silence the sounds if the event were a SET, so only its type can keep
    // the volume at 0.5.
    rig.send(PersistantDataModelEvent::DEFAULT_SET, "VOLUME", 0.0);
    EXPECT_EQ(rig.sounds.volume(), 0.5);
    EXPECT_TRUE(rig.logs.lines().empty());
}

} // namespace
} // namespace app
