// GPU text labels compared with golden frames (tests/platform/gpu/GoldenImage.h): the three
// scripts the locales need, alignment in a box, and a wrapped HTML paragraph.

#include "tests/platform/gpu/GoldenImage.h"
#include "tests/platform/gpu/SceneFixture.h"
#include "tests/platform/text/TextTestSupport.h"

#include "platform/gpu/Quad.h"
#include "platform/gputext/TextLabel.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

namespace gputext {
namespace {

using text::Align;
using text::TextFormat;

TextFormat formatOf(const char* family, double size, uint32_t color, Align align = Align::Left) {
    TextFormat format;
    format.family = family;
    format.size = size;
    format.color = color;
    format.align = align;
    return format;
}

std::shared_ptr<TextLabel> addLabel(gpu::Stage& stage, const TextFormat& format, double x,
                                    double y) {
    auto label = std::make_shared<TextLabel>(text::testkit::engine());
    label->setFormat(format);
    label->setPosition(x, y);
    stage.addChild(label);
    return label;
}

// The bounds of the dark pixels (some channel below 0xC0) of `frame` inside `region`: the text,
// not the white ground or the pale bands.
native::IntRect inkIn(const native::BitmapData& frame, const native::IntRect& region) {
    native::IntRect ink;
    for (int y = region.y; y < region.bottom(); ++y) {
        for (int x = region.x; x < region.right(); ++x) {
            const uint32_t p = frame.getPixel32(x, y);
            if (((p >> 16) & 0xFF) < 0xC0 || ((p >> 8) & 0xFF) < 0xC0 || (p & 0xFF) < 0xC0) {
                ink = ink.unite({x, y, 1, 1});
            }
        }
    }
    return ink;
}

struct ScriptLine {
    const char* family;
    const char* text;
    uint32_t color;
    std::set<std::string> fonts; // what the text must resolve to
};

// Latin, Cyrillic and Korean labels, auto-sized; then one line centred and one right-aligned in
// boxes of 200 units, each box marked by a pale band.
TEST(TextLabelScene, ShowsEachScriptAndAlignsLinesInTheirBox) {
    gpu::testkit::Scene scene(240, 168);
    ASSERT_TRUE(scene.window.isReady()) << scene.window.error();
    gpu::Stage& stage = scene.skyframe->stage();
    stage.setColor(0xFFFFFF);

    const ScriptLine lines[] = {
        {"mossa", "Paint with me!", 0x202080, {"Comic Neue"}},
        {"calibri_Bold", "Рисуем вместе", 0x800000, {"Carlito"}},
        {"notoSansCJKtcRegular", "그림 그리기", 0x000000, {"Noto Sans CJK TC"}},
    };
    double y = 4;
    for (const ScriptLine& line : lines) {
        SCOPED_TRACE(line.text);
        auto label = addLabel(stage, formatOf(line.family, 22, line.color), 8, y);
        label->setText(line.text);
        EXPECT_TRUE(label->status().isOk());
        const std::vector<std::string> used = label->layout().fontFamilies();
        EXPECT_EQ(std::set<std::string>(used.begin(), used.end()), line.fonts);
        y += 30;
    }

    struct Aligned {
        Align align;
        uint32_t color;
        double y;
    };
    const Aligned aligned[] = {{Align::Center, 0x006000, 100}, {Align::Right, 0x600060, 134}};
    for (const Aligned& a : aligned) {
        auto band = std::make_shared<gpu::Quad>(200, 28, 0xE0F0FF);
        band->setPosition(20, a.y);
        stage.addChildAt(band, 0);
        auto label = addLabel(stage, formatOf("mossa", 20, a.color, a.align), 20, a.y);
        label->setAutoSize(false);
        label->setBoxWidth(200);
        label->setBoxHeight(28);
        label->setText("Well done!");
        EXPECT_EQ(label->boxWidth(), 200);
    }

    const auto frame = scene.frame();
    EXPECT_TRUE(gpu::testkit::matchesGolden(*frame, "gputext_scripts_and_alignment"));
    // The centred line's ink is centred in its box; the right-aligned one ends at the box's edge.
    const native::IntRect centred = inkIn(*frame, {20, 100, 200, 28});
    EXPECT_NEAR(centred.x + centred.width / 2.0, 120, 3);
    const native::IntRect right = inkIn(*frame, {20, 134, 200, 28});
    EXPECT_NEAR(right.right(), 220, 3);
    EXPECT_GT(right.x, 100);
}

// Locale paragraphs: a red word, a larger word and a line break, wrapped in 200 units; the
// Korean one has a bold word too (the app's Latin faces are bold already, so the CJK face is
// where bold shows).
TEST(TextLabelScene, WrapsHtmlParagraphsWithBoldColourAndSize) {
    gpu::testkit::Scene scene(240, 200);
    ASSERT_TRUE(scene.window.isReady()) << scene.window.error();
    gpu::Stage& stage = scene.skyframe->stage();
    stage.setColor(0xFFFFFF);
    struct Paragraph {
        const char* family;
        const char* html;
        double y;
    };
    const Paragraph paragraphs[] = {
        {"mossa",
         "Pick a <b>tool</b> from the drawer, then <font color=\"#CC0000\">paint</font> with "
         "it.<br/><font size=\"+8\">Big</font> and small strokes both work.",
         6},
        {"notoSansCJKtcRegular",
         "서랍에서 <b>도구</b>를 고르고 <font color=\"#CC0000\">색칠</font>해 보세요.<br/>"
         "<font size=\"+8\">크게</font> 작게 모두 좋아요.",
         110},
    };
    for (const Paragraph& p : paragraphs) {
        SCOPED_TRACE(p.family);
        auto label = addLabel(stage, formatOf(p.family, 18, 0x217783), 20, p.y);
        label->setBoxWidth(200);
        label->setWordWrap(true);
        label->setHtmlText(p.html);
        EXPECT_TRUE(label->status().isOk());
        EXPECT_EQ(label->boxWidth(), 200);
        EXPECT_GE(label->numLines(), 3);
        EXPECT_LE(label->layout().bounds().width, 200);
    }
    EXPECT_TRUE(gpu::testkit::matchesGolden(*scene.frame(), "gputext_html_paragraphs"));
}

} // namespace
} // namespace gputext
