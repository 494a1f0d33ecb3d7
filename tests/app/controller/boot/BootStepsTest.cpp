/*
 * Runs the boot steps one at a time against a BootRig and checks what they leave in the injector,
 * the log and the fakes. Where a step needs a collaborator the rig doesn't map, the test maps it
 * before calling run. Tests that need the renderer skip themselves when the rig has none, because
 * its constructor then returns before mapping a thing. The choice of font families is static state
 * of FntId and outlives a rig, so the tests that may switch it also put it back.
 */
#include "app/controller/boot/BootDefaultUserData.h"
#include "app/controller/boot/BootEnvironment.h"
#include "app/controller/boot/BootFonts.h"
#include "app/controller/boot/BootNativeOverlay.h"
#include "app/controller/boot/BootPacer.h"
#include "app/controller/boot/BootServices.h"
#include "framework/skyframe/BootHandwave.h"

#include "tests/app/controller/boot/BootRig.h"

#include "app/assets/fonts/Fonts.h"
#include "app/controller/boot/ActiveLocale.h"
#include "app/model/ids/FntId.h"
#include "app/service/IPhotoLibrary.h"
#include "app/service/PhotoLibraryService.h"
#include "framework/basis/BaseDeviceBehaviourModel.h"
#include "framework/basis/PersistantDataModelEvent.h"
#include "framework/service/RecordingTracker.h"
#include "framework/skyframe/NativeOverlay.h"
#include "platform/gestures/GestureManager.h"
#include "platform/gpu/Quad.h"
#include "platform/text/TextEngine.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace app {
namespace {

using testkit::BootRig;

TEST(BootEnvironment, StartsTheDeviceBehaviourOnTheStageAndKeepsTheScreenAwake) {
    BootRig rig;
    BOOT_REQUIRE_RENDERER(rig);
    framework::BaseDeviceBehaviourModel behaviour;
    // The rig maps no behaviour model, so this has to come before run, where the step is given its
    // parts.
    rig.injector().mapInstance<framework::IDeviceBehaviourModel>(behaviour);
    rig.run<BootEnvironment>();
    EXPECT_EQ(behaviour.stageOrNull(), &rig.skyframe->nativeOverlay().stage());
    EXPECT_TRUE(behaviour.stayAwake());
}

TEST(BootPacer, StartsTheClipClockAtTheClipsFrameRate) {
    BootRig rig;
    BOOT_REQUIRE_RENDERER(rig);
    rig.run<BootPacer>();
    auto& pacer = rig.injector().get<framework::NativePacer>();
    EXPECT_TRUE(pacer.isStarted());
    // A frame every 1000 / 24 ms.
    auto clip = std::make_shared<clips::MovieClip>(10);
    pacer.add(clip);
    // A frame lasts about 41.67 ms. This tick reaches 42.67 ms, past the first frame; the next
    // brings the total to 82.33 ms, just short of the second at 83.33; the last reaches 84.33 and
    // shows frame 3.
    rig.tree.clock.tick(1000.0 / 24 + 1);
    EXPECT_EQ(clip->currentFrame(), 2);
    rig.tree.clock.tick(1000.0 / 24 - 2);
    EXPECT_EQ(clip->currentFrame(), 2);
    rig.tree.clock.tick(2);
    EXPECT_EQ(clip->currentFrame(), 3);
}

TEST(BootNativeOverlay, LaysTheOverlayOnTopOfTheNativeLayerAtTheStageSize) {
    BootRig rig(2048, 1536);
    BOOT_REQUIRE_RENDERER(rig);
    // The stage differs from the 2048 x 1536 viewport, so the sizes checked below can come from
    // the stage alone.
    rig.skyframe->stage().setSize(1920, 1440);
    native::Stage& nativeStage = rig.skyframe->nativeOverlay().stage();
    // With a sprite already in place, being the last child proves that the overlay went on top and
    // not merely that it was added.
    nativeStage.addChild(std::make_shared<native::Sprite>());
    rig.run<BootNativeOverlay>();

    auto& overlay = rig.injector().get<framework::NativeOverlay>();
    EXPECT_EQ(nativeStage.getChildAt(nativeStage.numChildren() - 1).get(), &overlay);
    // The overlay is mapped both as an object and as a shared pointer, and both must lead to the
    // same instance.
    EXPECT_EQ(rig.injector().get<std::shared_ptr<framework::NativeOverlay>>().get(), &overlay);
    EXPECT_EQ(overlay.stageWidth(), 1920);
    EXPECT_EQ(overlay.stageHeight(), 1440);
    EXPECT_EQ(rig.tree.logs.messages(),
              std::vector<std::string>{"NativeOverlay created and added."});
}

TEST(BootHandwave, LetsGesturesHitTheGpuTreeWhereNoNativeObjectTakesThePointer) {
    BootRig rig(64, 48);
    BOOT_REQUIRE_RENDERER(rig);
    gestures::GestureManager manager(rig.tree.clock);
    rig.injector().mapInstance(manager);
    auto quad = std::make_shared<gpu::Quad>(20, 20);
    rig.skyframe->stage().addChild(quad);
    // The quad is on the stage but can't be hit yet: the step has still to give the manager its
    // input adapter. Afterwards (10, 10) lies inside the 20 x 20 quad, while (40, 40) is on the
    // stage but outside it.
    EXPECT_EQ(manager.hitTest({10, 10}), nullptr);

    rig.run<framework::BootHandwave>();
    EXPECT_TRUE(manager.hasInputAdapter());
    EXPECT_NE(manager.hitTest({10, 10}), nullptr);
    EXPECT_EQ(manager.hitTest({40, 40}), nullptr);
    EXPECT_EQ(rig.tree.logs.count("DEBUG"), 1);
}

class BootFontsTest : public ::testing::Test {
protected:
    // Runs after a skipped or failed test too, so a CJK choice can't leak into the next test.
    ~BootFontsTest() override { FntId::useCjkFamilies(false); }

    BootRig rig;
};

TEST_F(BootFontsTest, MakesTheEmbeddedFontsAvailableToEveryTextField) {
    BOOT_REQUIRE_RENDERER(rig);
    ActiveLocale::set(rig.injector(), "en-GB");
    rig.run<BootFonts>();
    auto* engine = rig.injector().getOrNull<text::TextEngine>();
    ASSERT_NE(engine, nullptr);
    const std::vector<std::string> families = engine->families();
    // These are the family names the engine reports, which differ from the FntId names such as
    // "mossa".
    for (const char* family : {"Comic Neue", "Carlito", "Noto Sans CJK TC"}) {
        EXPECT_NE(std::find(families.begin(), families.end(), family), families.end()) << family;
    }
    EXPECT_EQ(rig.tree.logs.count("CRITICAL"), 0);
}

TEST_F(BootFontsTest, SwitchesBothFamiliesToTheCjkFontForTheCjkLocalesOnly) {
    BOOT_REQUIRE_RENDERER(rig);
    const struct {
        const char* locale;
        std::string_view mossa;
        std::string_view calibri;
    } cases[] = {
        {"zh-CHT", "notoSansCJKtcRegular", "notoSansCJKtcRegular"},
        {"ko-KR", "notoSansCJKtcRegular", "notoSansCJKtcRegular"},
        {"zh-TW", "notoSansCJKtcRegular", "notoSansCJKtcRegular"},
        {"zh-HK", "mossa", "calibri_Bold"},
        {"ru", "mossa", "calibri_Bold"},
        {"en-GB", "mossa", "calibri_Bold"},
    };
    // One rig serves all the rows, with the CJK ones first, so the later rows also prove that the
    // step switches back. The "zh-HK" row shows that a "zh" prefix alone is not enough.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.locale);
        ActiveLocale::set(rig.injector(), c.locale);
        rig.run<BootFonts>();
        EXPECT_EQ(FntId::Mossa(), c.mossa);
        EXPECT_EQ(FntId::Calibri_Bold(), c.calibri);
    }
}

TEST_F(BootFontsTest, TakesAStoredLocaleOnlyWhenItIsSupported) {
    BOOT_REQUIRE_RENDERER(rig);
    rig.userData.data["ACTIVE_LOCALE"] = std::string("ko-KR");
    rig.run<BootFonts>();
    EXPECT_EQ(FntId::Mossa(), FntId::Name_NotoSansCJKtcRegular);
    EXPECT_EQ(rig.tree.logs.count("WARNING"), 0);

    // Contains a supported name but is not one as a whole. The step warns once and ends on the
    // default families, although the run before had switched to CJK.
    rig.userData.data["ACTIVE_LOCALE"] = std::string("../ko-KR");
    rig.run<BootFonts>();
    EXPECT_EQ(FntId::Mossa(), FntId::Name_Mossa);
    EXPECT_EQ(rig.tree.logs.count("WARNING"), 1);
}

TEST(BootFonts, ReportsFontsThatCannotBeLoadedOnceAndGoesOn) {
    BootRig rig;
    BOOT_REQUIRE_RENDERER(rig);
    // Removes the link itself, not the build's font folder it points to.
    std::filesystem::remove(rig.tree.folder.at("fonts"));
    ActiveLocale::set(rig.injector(), "zh-TW");
    rig.run<BootFonts>();
    EXPECT_FALSE(rig.injector().has<text::TextEngine>());
    EXPECT_EQ(rig.tree.logs.count("CRITICAL"), 1);
    // The families follow the locale even though no engine could be mapped.
    EXPECT_EQ(FntId::Mossa(), FntId::Name_NotoSansCJKtcRegular);
    // This test has no fixture to reset the static choice for it.
    FntId::useCjkFamilies(false);
}

TEST(Fonts, NamesTheThreeFamiliesOfTheTexts) {
    EXPECT_EQ(Fonts::EMBEDDED[0].family, FntId::Name_Mossa);
    EXPECT_EQ(Fonts::EMBEDDED[1].family, FntId::Name_Calibri_Bold);
    EXPECT_EQ(Fonts::EMBEDDED[2].family, FntId::Name_NotoSansCJKtcRegular);
    // Looks in the build's font folder directly, so this test needs no rig.
    for (const auto& font : Fonts::EMBEDDED) {
        EXPECT_TRUE(std::filesystem::exists(std::filesystem::path(MT_TEXT_FONTS_DIR) / font.file))
            << font.file;
    }
}

// Needs no renderer check: the step gets its parts through its constructor, and the rig's device,
// folder and log exist without a renderer.
class BootServicesTest : public ::testing::Test {
protected:
    void boot() {
        PhotoLibraryService library(rig.device, noLibrary);
        BootServices(tracker, library, rig.device, runtime::File(rig.tree.folder.at("Desktop")))
            .execute();
        // The library ends with this call, so its results are copied out for the tests to read.
        testMode = library.desktopTestMode();
        savePath = library.testSavePath();
    }

    BootRig rig;
    framework::RecordingTracker tracker;
    NoPhotoLibrary noLibrary;
    bool testMode = false;
    std::string savePath;
};

TEST_F(BootServicesTest, StartsTheTrackerAndTheDesktopTestModeOfThePhotoLibrary) {
    boot();
    EXPECT_EQ(tracker.propertyIds,
              std::vector<std::string>{std::string(BootServices::TRACKER_PROPERTY_ID)});
    EXPECT_TRUE(rig.tree.logs.contains("init Tracker, supported: true"));
    EXPECT_TRUE(testMode);
    EXPECT_EQ(savePath, rig.tree.folder.file("Desktop/test.jpg"));
}

TEST_F(BootServicesTest, LeavesTheTestModeOffOnAPhone) {
    // Must be set before boot, which builds the service and runs the step in one go.
    rig.device.isMobileDevice = true;
    boot();
    EXPECT_FALSE(testMode);
}

TEST(BootDefaultUserData, OffersFullVolumeAndAnnouncesTheStoredOne) {
    BootRig rig;
    BOOT_REQUIRE_RENDERER(rig);
    std::vector<std::string> heard;
    const signals::Connection listening =
        rig.bus().connect("SET", signals::ListenerKey(&heard, 0), [&](const inject::Event& event) {
            const auto* change = event.payloadOrNull<framework::PersistantDataModelEvent>();
            heard.push_back(*change->id + "=" + std::to_string(std::get<double>(change->value)));
        });
    rig.run<BootDefaultUserData>();
    // Zero counts as a stored value, not a missing one: the second run announces 0 and does not
    // put the default of 1 back.
    rig.userData.data["VOLUME"] = 0.0;
    rig.run<BootDefaultUserData>();
    EXPECT_EQ(heard, (std::vector<std::string>{"VOLUME=1.000000", "VOLUME=0.000000"}));
}

} // namespace
} // namespace app
