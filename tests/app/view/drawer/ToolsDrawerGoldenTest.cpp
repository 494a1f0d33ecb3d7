// Golden frames of the whole tools drawer on the painting screen, drawn with the build's
// generated atlas at a quarter of the stage's size: closed and open with the brushes in both
// themes, and open with each of the other lists, filled from the data tree as the boot fills
// the registries. MT_UPDATE_GOLDENS=1 writes them anew (tests/data/gpu/tools_drawer_*.png).

#include "app/view/drawer/ToolsDrawer.h"

#include "app/view/components/ToggleCrossFaderButton.h"
#include "tests/app/view/drawer/ToolsDrawerRig.h"
#include "tests/platform/gpu/GoldenImage.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace app {
namespace {

// The right part of the frame, where the open drawer and its tab lie.
constexpr int CROP_WIDTH = 200;

std::shared_ptr<native::BitmapData> drawerPart(const native::BitmapData& frame) {
    auto part = native::BitmapData::create(CROP_WIDTH, frame.height(), false, 0xFF000000);
    part->copyPixels(frame, {frame.width() - CROP_WIDTH, 0, CROP_WIDTH, frame.height()}, {0, 0});
    return part;
}

struct Case {
    const char* golden;
    const char* character;
    // The category tapped once the first visit is over; none leaves the brushes.
    const char* category;
    bool isOpen;
};

TEST(ToolsDrawerGolden, EachThemeAndListLooksAsItShould) {
    const Case cases[] = {
        {"tools_drawer_closed_pink", "mossa", nullptr, false},
        {"tools_drawer_closed_blue", "tibbet", nullptr, false},
        {"tools_drawer_open_brushes_pink", "mossa", nullptr, true},
        {"tools_drawer_open_brushes_blue", "tibbet", nullptr, true},
        {"tools_drawer_open_tins", "mossa", "BUCKET", true},
        {"tools_drawer_open_art", "mossa", "ART", true},
        {"tools_drawer_open_stickers_mossa", "mossa", "STICKERS_MOSSA", true},
        {"tools_drawer_open_stickers_tibbet", "tibbet", "STICKERS_TIBBET", true},
        {"tools_drawer_open_special_mossa", "mossa", "INTERACTIVE_MOSSA", true},
        {"tools_drawer_open_special_tibbet", "tibbet", "INTERACTIVE_TIBBET", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.golden);
        testkit::ToolsDrawerRig rig;
        DRAWER_REQUIRE_RIG(rig);
        rig.characters.selectCharacter(c.character);
        rig.enter();
        rig.run(6.0);
        if (c.category != nullptr) {
            rig.tap(*rig.top().toggle(c.category));
        } else if (c.isOpen) {
            rig.drawerHandleClick.dispatch();
        }
        rig.run(1.5);
        ASSERT_EQ(rig.lower().isOpen(), c.isOpen);
        EXPECT_TRUE(gpu::testkit::matchesGolden(*drawerPart(*rig.frame()), c.golden));
        EXPECT_EQ(rig.logs.count("CRITICAL"), 0);
    }
}

} // namespace
} // namespace app
