// Each help page at rest in a 1152 x 768 window, drawn with the generated atlases and locale
// files of the build's data tree: all four in English, page 2 also in Korean and Russian so the
// CJK and Cyrillic texts are seen. MT_UPDATE_GOLDENS=1 writes the frames as the new goldens
// (see GoldenImage.h).

#include "tests/app/view/help/HelpRig.h"

#include <gtest/gtest.h>

namespace app {
namespace {

struct GoldenCase {
    const char* locale;
    bool isCjk;
    int page;
    const char* golden;
};

TEST(HelpGoldens, ShowEachPageWithItsDemo) {
    for (const GoldenCase& c : {GoldenCase{"en-GB", false, 0, "help_page_1_en"},
                                GoldenCase{"en-GB", false, 1, "help_page_2_en"},
                                GoldenCase{"en-GB", false, 2, "help_page_3_en"},
                                GoldenCase{"en-GB", false, 3, "help_page_4_en"},
                                GoldenCase{"ko-KR", true, 1, "help_page_2_ko"},
                                GoldenCase{"ru", false, 1, "help_page_2_ru"}}) {
        SCOPED_TRACE(c.golden);
        FntId::useCjkFamilies(c.isCjk);
        testkit::HelpRig rig(c.locale);
        if (!rig.isReady()) {
            FntId::useCjkFamilies(false);
            GTEST_SKIP() << "no software renderer or no generated data tree";
        }
        rig.enter();
        rig.showPage(c.page);
        rig.run(3000);
        EXPECT_TRUE(gpu::testkit::matchesGolden(*rig.scene.frame(), c.golden));
        EXPECT_EQ(rig.scene.logs.count("CRITICAL"), 0);
        EXPECT_EQ(rig.scene.logs.count("WARNING"), 0);
        FntId::useCjkFamilies(false);
    }
}

} // namespace
} // namespace app
