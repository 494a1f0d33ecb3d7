// The settings panel over its backdrop as the home screen's modal shows it, at 1152 x 768, in
// a Latin, a Cyrillic and a Korean locale, once muted. Drawn with the generated atlas and
// locale files of the build's data tree. MT_UPDATE_GOLDENS=1 writes the frames as the new
// goldens (see GoldenImage.h).

#include "app/model/ids/FntId.h"
#include "app/view/modal/bg/ModalBg.h"
#include "tests/app/view/modal/settings/SettingsRig.h"
#include "tests/platform/gpu/GoldenImage.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace app {
namespace {

struct GoldenCase {
    const char* locale;
    bool isCjk;
    bool isMuted;
    const char* golden;
};

TEST(SettingsGoldens, ShowThePanelInEachScript) {
    for (const GoldenCase& c : {GoldenCase{"en-GB", false, false, "settings_modal_en"},
                                GoldenCase{"en-GB", false, true, "settings_modal_en_muted"},
                                GoldenCase{"ru", false, false, "settings_modal_ru"},
                                GoldenCase{"ko-KR", true, false, "settings_modal_ko"}}) {
        SCOPED_TRACE(c.golden);
        FntId::useCjkFamilies(c.isCjk);
        testkit::SettingsRig rig(c.locale);
        if (!rig.isReady()) {
            FntId::useCjkFamilies(false);
            GTEST_SKIP() << "no software renderer or no generated data tree";
        }
        gpu::Stage& stage = rig.scene.skyframe->stage();
        stage.setColor(0xFFF4E8);
        auto backdrop = std::make_shared<ModalBg>(rig.scene.skyframe->device(), rig.gestures,
                                                  rig.clock.tweens(), text::testkit::engine());
        stage.addChild(backdrop);
        backdrop->init(rig.resolution.getAdjustedStageArea("left", "top", 2));
        backdrop->setVersion("v1.0.0-golden");
        backdrop->setAlpha(1);
        rig.userData.put("VOLUME", c.isMuted ? 0.0 : 1.0);
        rig.make();
        rig.enter();
        rig.clock.tick(1000);
        EXPECT_TRUE(gpu::testkit::matchesGolden(*rig.scene.frame(), c.golden));
        EXPECT_EQ(rig.logs.count("CRITICAL"), 0);
        FntId::useCjkFamilies(false);
    }
}

} // namespace
} // namespace app
