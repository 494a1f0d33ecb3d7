// The help screen's demonstration drawer: a tools drawer with no mediators, set up by hand the
// way the painting screen's mediators set up the real one, scaled to 0.75 and untouchable.

#include "app/view/drawer/ToolsDrawer.h"

#include "app/view/components/ToggleCrossFaderButton.h"
#include "app/view/drawer/lower/LowerDrawer.h"
#include "app/view/drawer/scrollers/ArtScroller.h"
#include "app/view/drawer/scrollers/BrushScroller.h"
#include "app/view/drawer/scrollers/BucketScroller.h"
#include "app/view/drawer/scrollers/InteractiveScroller.h"
#include "app/view/drawer/scrollers/StickerScroller.h"
#include "app/view/drawer/top/TopDrawer.h"
#include "tests/app/view/drawer/DrawerRig.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace app {
namespace {

// Each test gets a fresh drawer that has only been initialised, not yet slid in, so a test that
// needs it on stage must call intro itself.
class ToolsDrawerDemoTest : public ::testing::Test {
protected:
    void SetUp() override {
        DRAWER_REQUIRE_RIG(rig);
        // Local units are larger than stage units by the scale: 1800 / 0.75 = 2400 and 1200 / 0.75
        // = 1600, so that the scaled area covers 1800 by 1200 on the stage.
        const native::Rectangle area{0, 0, 1800 / 0.75, 1200 / 0.75};
        demo->gfx = &rig.textures();
        demo->setTouchable(false);
        demo->setScale(0.75);
        demo->setPosition(1800, 100);
        rig.stage().addChild(demo);
        demo->init(area);
        TopDrawer& top = *demo->topDrawer();
        top.gfx = &rig.textures();
        top.snd = &rig.soundAssets();
        top.init(area);
        LowerDrawer& lower = *demo->lowerDrawer();
        lower.gfx = &rig.textures();
        lower.init(area);
        top.onItemTrigger.add({this, 0},
                              [this](const std::string& id) { triggered.push_back(id); });
        lower.onOpen.add({this, 0}, [this] { ++opens; });
        rig.tickSeconds(0.02);
    }

    testkit::DrawerRig rig;
    // Declared after the rig because its constructor takes the rig's gestures and clock.
    std::shared_ptr<ToolsDrawer> demo = std::make_shared<ToolsDrawer>(rig.gestures, rig.clock);
    std::vector<std::string> triggered;
    int opens = 0;
};

TEST_F(ToolsDrawerDemoTest, ShowsItsBrushAndTinListsAndLeavesTheOthersEmpty) {
    const LowerDrawer& lower = *demo->lowerDrawer();
    EXPECT_EQ(lower.activeScroller(), lower.brushScroller());
    EXPECT_EQ(lower.brushScroller()->items().size(), 7u);
    EXPECT_EQ(lower.bucketScroller()->items().size(), 7u);
    const std::shared_ptr<ItemScroller> empties[] = {lower.artScroller(), lower.sheepScroller(),
                                                     lower.dinoScroller(), lower.bubbleScroller(),
                                                     lower.hopperScroller()};
    for (const auto& empty : empties) {
        EXPECT_TRUE(empty->items().empty());
    }
    EXPECT_EQ(demo->topDrawer()->listedIds(),
              (std::vector<std::string>{"DONE", "BRUSH", "STICKERS_MOSSA", "INTERACTIVE_MOSSA",
                                        "BUCKET", "ART", "ERASER"}));
    EXPECT_EQ(rig.logs.count("CRITICAL"), 0);
}

TEST_F(ToolsDrawerDemoTest, SlidesInAndOutAndOpensItsLowerDrawerWithoutAnyMediator) {
    LowerDrawer& lower = *demo->lowerDrawer();
    TopDrawer& top = *demo->topDrawer();
    // The closed place is -80, and the slide starts 500 to the right of it: -80 + 500 = 420.
    EXPECT_DOUBLE_EQ(lower.drawerX(), 420);
    demo->intro();
    rig.run(0.5);
    EXPECT_DOUBLE_EQ(lower.drawerX(), -80);
    EXPECT_DOUBLE_EQ(top.x(), 0);
    top.select("ERASER");
    top.scrollToItem("ERASER");
    lower.open();
    rig.run(1.0);
    EXPECT_DOUBLE_EQ(lower.drawerX(), -360);
    lower.close();
    rig.run(0.5);
    EXPECT_DOUBLE_EQ(lower.drawerX(), -80);

    // The demo takes no touches.
    rig.tap(*top.toggle("ART"));
    // The tap lands on a toggle that exists and is on stage, yet nothing is triggered and the
    // earlier selection stays.
    EXPECT_TRUE(triggered.empty());
    EXPECT_EQ(top.selectedId(), "ERASER");

    // Brought out with its lower drawer open, it closes that first, then slides out.
    lower.open();
    rig.run(1.0);
    demo->outro();
    rig.run(0.5);
    EXPECT_FALSE(lower.isOpen());
    // After 0.5 s only the close has ended: the top drawer has not moved. The slide out takes the
    // next 0.5 s, which makes 1 s for the whole outro.
    EXPECT_DOUBLE_EQ(top.x(), 0);
    rig.run(0.5);
    EXPECT_DOUBLE_EQ(lower.drawerX(), 420);
    EXPECT_DOUBLE_EQ(top.x(), 500);
    // And in again on the next page.
    demo->intro();
    // Asked for while the slide in is only starting. The slide takes 0.5 s and the opening another
    // 1 s, hence the 1.5 s run before the drawer stands at -360.
    lower.open();
    rig.run(1.5);
    EXPECT_DOUBLE_EQ(lower.drawerX(), -360);
    // One onOpen for each of the three open calls above, the one made during the slide included.
    EXPECT_EQ(opens, 3);
}

} // namespace
} // namespace app
