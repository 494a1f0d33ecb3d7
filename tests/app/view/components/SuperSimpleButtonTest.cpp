/*
 * Checks that a tap on a button's content becomes one trigger that carries the button itself, on
 * both display layers. The taps enter at the gesture manager, which looks for the object under the
 * point, so a button needs content and a place on the stage before a tap can reach it. Further
 * tests put another gesture in place of the button's own tap, destroy the button from its own
 * listener, and check the child order of the button with an icon.
 */
#include "ComponentsRig.h"

#include "app/view/components/SimpleButton.h"
#include "app/view/components/SuperSimpleButton.h"
#include "app/view/surface/components/SuperSimpleButton.h"
#include "platform/gestures/DisplayListAdapter.h"
#include "platform/gestures/TapGesture.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace components {
namespace {

using components::testkit::box;
using components::testkit::ComponentsRig;

template <typename Layer> class SuperSimpleButtonOnBothLayers : public ::testing::Test {
protected:
    using Button = BasicSuperSimpleButton<Layer>;

    // A button with a box in it at (100, 100), on the stage, counting its triggers.
    SuperSimpleButtonOnBothLayers() : button(std::make_shared<Button>(rig.gestures)) {
        // The box is what a tap can hit. With the button at (100, 100) it covers 100 to 200 both
        // ways, so (150, 150) is on it and (50, 50) is beside it.
        button->addChild(box(Layer{}));
        button->setPosition(100, 100);
        rig.addToStage(button);
        button->onTrigger().add(signals::ListenerKey(this, 0),
                                [this](Button& b) { triggeredBy.push_back(&b); });
    }

    ComponentsRig rig;
    std::shared_ptr<Button> button;
    // Addresses are kept, so that a test can tell both how often the trigger came and that it came
    // with this very button.
    std::vector<const Button*> triggeredBy;
};

using Layers = ::testing::Types<GpuLayer, NativeLayer>;
TYPED_TEST_SUITE(SuperSimpleButtonOnBothLayers, Layers);

TYPED_TEST(SuperSimpleButtonOnBothLayers, TriggersWithItselfOnATapOnItsContent) {
    this->rig.tap(150, 150);
    this->rig.tap(50, 50); // beside the button
    ASSERT_EQ(this->triggeredBy.size(), 1u);
    EXPECT_EQ(this->triggeredBy[0], this->button.get());
}

TYPED_TEST(SuperSimpleButtonOnBothLayers, TriggersNothingWhileDisabledAndAgainOnceEnabled) {
    this->button->setEnabled(false);
    EXPECT_FALSE(this->button->enabled());
    this->rig.tap(150, 150);
    EXPECT_TRUE(this->triggeredBy.empty());
    this->button->setEnabled(true);
    this->rig.tap(150, 150);
    // One and not two: the tap made while the button was disabled is lost, not delivered late.
    EXPECT_EQ(this->triggeredBy.size(), 1u);
}

TEST(SuperSimpleButton, RecognisesTheGestureItWasGivenInPlaceOfItsOwnTap) {
    ComponentsRig rig;
    std::shared_ptr<gpu::DisplayObject> area = box(GpuLayer{});
    // This puts the area at 500 to 600, clear of the button's own box at 0 to 100, so each tap can
    // hit only one of them.
    area->setPosition(500, 500);
    rig.addToStage(area);
    auto button = std::make_shared<SuperSimpleButton>(
        rig.gestures,
        std::make_unique<gestures::TapGesture>(rig.gestures, gestures::targetOf(area)));
    button->addChild(box(GpuLayer{}));
    rig.addToStage(button);
    int triggers = 0;
    button->onTrigger().add(signals::ListenerKey(&triggers, 0),
                            [&](SuperSimpleButton&) { ++triggers; });
    rig.tap(50, 50); // on the button's own content
    EXPECT_EQ(triggers, 0);
    rig.tap(550, 550);
    EXPECT_EQ(triggers, 1);
    // Disabling also silences a gesture that was handed in, although its target is an object
    // outside the button.
    button->setEnabled(false);
    rig.tap(550, 550);
    EXPECT_EQ(triggers, 1);
}

TEST(SuperSimpleButton, OnTheNativeLayerNeverChangesThePointer) {
    ComponentsRig rig;
    surface::SuperSimpleButton button(rig.gestures);
    EXPECT_FALSE(button.useHandCursor());
    EXPECT_FALSE(button.buttonMode());
}

TEST(SuperSimpleButton, SurvivesAListenerThatDropsTheLastOwner) {
    ComponentsRig rig;
    auto button = std::make_shared<SuperSimpleButton>(rig.gestures);
    button->addChild(box(GpuLayer{}));
    rig.addToStage(button);
    std::weak_ptr<SuperSimpleButton> watch = button;
    // The stage and `button` are the two owners, and the listener lets go of both while the
    // trigger is still being dispatched. The dispatch has to finish without touching a destroyed
    // button, and nothing may keep the button afterwards. `b` is not used after the second
    // release.
    button->onTrigger().add(signals::ListenerKey(&rig, 0), [&](SuperSimpleButton& b) {
        b.removeFromParent();
        button.reset();
    });
    rig.tap(50, 50);
    EXPECT_TRUE(watch.expired());
    rig.tap(50, 50); // nothing left to hit
}

TEST(SimpleButton, LaysItsIconOverItsBackground) {
    ComponentsRig rig;
    std::shared_ptr<gpu::DisplayObject> bg = box(GpuLayer{});
    std::shared_ptr<gpu::DisplayObject> icon = box(GpuLayer{});
    SimpleButton withIcon(rig.gestures, bg, icon);
    // The lower index is drawn first, so the background at 0 lies beneath the icon at 1.
    EXPECT_EQ(withIcon.getChildIndex(*bg), 0);
    EXPECT_EQ(withIcon.getChildIndex(*icon), 1);
    EXPECT_EQ(withIcon.bg(), bg);
    EXPECT_EQ(withIcon.icon(), icon);
    SimpleButton plain(rig.gestures, box(GpuLayer{}));
    // Without an icon no empty child is put in its place: the background is alone and icon() is
    // null.
    EXPECT_EQ(plain.numChildren(), 1);
    EXPECT_EQ(plain.icon(), nullptr);
}

} // namespace
} // namespace components
