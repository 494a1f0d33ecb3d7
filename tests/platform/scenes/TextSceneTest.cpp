// Texts of the three font families on both display layers, compared with a golden frame
// (tests/platform/gpu/GoldenImage.h): laid out by the text engine, drawn into bitmaps and shown
// as GPU textures, with one native text field over them.

#include "tests/platform/gpu/GoldenImage.h"
#include "tests/platform/gpu/SceneFixture.h"

#include "platform/gpu/Image.h"
#include "platform/gpu/Quad.h"
#include "platform/native/Stage.h"
#include "platform/text/TextEngine.h"
#include "platform/text/TextField.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace text {
namespace {

struct Line {
    const char* family;
    const char* text;
    uint32_t color;
    std::set<std::string> fonts; // what the text must resolve to
};

// Each line is drawn into a bitmap, made a texture and shown as an image at (x, y) of its box.
void addTextImage(gpu::Skyframe& skyframe, const TextLayout& layout, double x, double y) {
    const platform::Expected<TextBitmap> drawn = layout.toBitmap();
    ASSERT_TRUE(drawn.isOk()) << drawn.error().message();
    const gpu::TextureResult made = skyframe.device().createTexture(*drawn->bitmap);
    ASSERT_TRUE(made.isOk()) << made.error().message();
    const gpu::TexturePtr texture = made.value();
    auto image = std::make_shared<gpu::Image>(texture);
    image->setPosition(x + drawn->offset.x, y + drawn->offset.y);
    skyframe.stage().addChild(image);
}

TEST(TextScene, ShowsEveryFamilyAndScriptAsTexturesUnderANativeField) {
    const TextEngineResult made = TextEngine::create(MT_TEXT_FONTS_DIR);
    ASSERT_TRUE(made.isOk()) << made.error().message();
    const TextEngine& engine = made.value();
    gpu::testkit::Scene scene(240, 176);
    ASSERT_TRUE(scene.window.isReady()) << scene.window.error();
    gpu::Skyframe& skyframe = *scene.skyframe;
    skyframe.stage().setColor(0xFFFFFF);

    const Line lines[] = {
        {"mossa", "Paint with me!", 0x202080, {"Comic Neue"}},
        {"calibri_Bold", "Stickers & Stamps", 0x006000, {"Carlito"}},
        {"calibri_Bold", "Рисуем вместе", 0x800000, {"Carlito"}},
        {"notoSansCJKtcRegular", "그림 그리기", 0x000000, {"Noto Sans CJK TC"}},
        {"notoSansCJKtcRegular", "一起畫畫吧", 0x603000, {"Noto Sans CJK TC"}},
    };
    double y = 4;
    for (const Line& line : lines) {
        SCOPED_TRACE(line.text);
        TextFormat format;
        format.family = line.family;
        format.size = 22;
        format.color = line.color;
        const TextLayout layout = engine.layoutText(line.text, format);
        ASSERT_TRUE(layout.status().isOk()) << layout.status().error().message();
        const std::vector<std::string> used = layout.fontFamilies();
        EXPECT_EQ(std::set<std::string>(used.begin(), used.end()), line.fonts);
        addTextImage(skyframe, layout, 8, y);
        y += 28;
    }

    // A pale band on the GPU layer under the lines, and a native field drawn over it.
    auto band = std::make_shared<gpu::Quad>(240, 30, 0xD0E8FF);
    band->setPosition(0, 146);
    skyframe.stage().addChildAt(band, 0);
    auto field = std::make_shared<TextField>(engine);
    TextFormat fieldFormat;
    fieldFormat.size = 20;
    fieldFormat.color = 0xE00000;
    field->setFormat(fieldFormat);
    field->setAutoSize(true);
    field->setText("Native: Hi! Привет 안녕");
    field->setPosition(12, 149);
    skyframe.nativeOverlay().stage().addChild(field);

    EXPECT_TRUE(gpu::testkit::matchesGolden(*scene.frame(), "text_families"));
}

} // namespace
} // namespace text
