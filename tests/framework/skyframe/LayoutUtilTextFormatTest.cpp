// Restyling a GPU text label once it is initialised (first added to a stage).

#include "framework/skyframe/LayoutUtil.h"

#include "tests/framework/LogCapture.h"
#include "tests/platform/text/TextTestSupport.h"

#include "platform/gpu/Stage.h"
#include "platform/gputext/TextLabel.h"
#include "platform/text/TextFormat.h"

#include <gtest/gtest.h>

#include <memory>

namespace framework {
namespace {

using gputext::TextLabel;

struct TextFormatUpdate : ::testing::Test {
    std::shared_ptr<gpu::Stage> stage = std::make_shared<gpu::Stage>(200, 100);
    std::shared_ptr<TextLabel> label = makeLabel();

    static std::shared_ptr<TextLabel> makeLabel() {
        auto made = std::make_shared<TextLabel>(text::testkit::engine());
        text::TextFormat format;
        format.family = "calibri_Bold";
        format.size = 20;
        format.color = 0x3A1601;
        made->setFormat(format);
        return made;
    }
};

TEST_F(TextFormatUpdate, SetsOnlyTheNamedPropertiesOfAnInitialisedLabelAtOnce) {
    stage->addChild(label);
    LayoutUtil::updateTextformat(*label, *label, {.size = 32, .align = text::Align::Center});
    EXPECT_EQ(label->format().size, 32);
    EXPECT_EQ(label->format().align, text::Align::Center);
    EXPECT_EQ(label->format().family, "calibri_Bold");
    EXPECT_EQ(label->format().color, 0x3A1601u);
}

// Updates asked for before the label is initialised wait and then all run, in the order asked:
// a later one overrides what both name and keeps what only the earlier one names.
TEST_F(TextFormatUpdate, WaitsForTheControlToBeInitialisedThenRunsEveryUpdateInOrder) {
    const text::TextFormat before = label->format();
    LayoutUtil::updateTextformat(*label, *label, {.size = 30, .color = 0xFF0000});
    LayoutUtil::updateTextformat(*label, *label, {.size = 40, .bold = true});
    EXPECT_EQ(label->format(), before);
    stage->addChild(label);
    EXPECT_EQ(label->format().size, 40);
    EXPECT_EQ(label->format().color, 0xFF0000u);
    EXPECT_TRUE(label->format().bold);
    EXPECT_EQ(label->format().family, "calibri_Bold");

    // Ran once: a later change of the format is the label's own.
    text::TextFormat changed = label->format();
    changed.size = 12;
    label->setFormat(changed);
    label->removeFromParent();
    stage->addChild(label);
    EXPECT_EQ(label->format().size, 12);
}

TEST_F(TextFormatUpdate, RestylesAProxyOnceItsControlIsInitialised) {
    auto proxy = makeLabel();
    stage->addChild(proxy);
    LayoutUtil::updateTextformat(*label, *proxy, {.family = "mossa"});
    EXPECT_EQ(proxy->format().family, "calibri_Bold");
    stage->addChild(label);
    EXPECT_EQ(proxy->format().family, "mossa");
    EXPECT_EQ(label->format().family, "calibri_Bold");
}

// A waiting update keeps neither label alive; a proxy gone by then is passed over.
TEST_F(TextFormatUpdate, NeverKeepsItsLabelsAlive) {
    auto proxy = makeLabel();
    std::weak_ptr<TextLabel> weakProxy = proxy;
    LayoutUtil::updateTextformat(*label, *proxy, {.size = 50});
    proxy.reset();
    EXPECT_TRUE(weakProxy.expired());
    stage->addChild(label);
    EXPECT_EQ(label->format().size, 20);

    std::weak_ptr<TextLabel> weakLabel = label;
    auto waiting = makeLabel();
    LayoutUtil::updateTextformat(*waiting, *label, {.size = 50});
    label->removeFromParent();
    label.reset();
    EXPECT_TRUE(weakLabel.expired());
    stage->addChild(waiting);
}

TEST_F(TextFormatUpdate, RefusesToDeferTheUpdateOfALabelNoSharedPointerHolds) {
    testkit::LogCapture logs;
    TextLabel unshared(text::testkit::engine());
    const text::TextFormat before = unshared.format();
    LayoutUtil::updateTextformat(*label, unshared, {.size = 50});
    EXPECT_EQ(logs.count("WARNING"), 1);
    EXPECT_EQ(logs.lines().size(), 1u);
    stage->addChild(label);
    EXPECT_EQ(unshared.format(), before);
}

} // namespace
} // namespace framework
