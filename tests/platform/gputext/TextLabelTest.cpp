// When a GPU text label draws its texture, what becomes of it, and how its box is measured.

#include "tests/platform/gpu/SceneFixture.h"
#include "tests/platform/text/TextTestSupport.h"

#include "platform/gpu/Sprite.h"
#include "platform/gputext/TextLabel.h"

#include <gtest/gtest.h>

#include <memory>

namespace gputext {
namespace {

struct LabelFixture : ::testing::Test {
    gpu::testkit::Scene scene{160, 60};
    std::shared_ptr<TextLabel> label = std::make_shared<TextLabel>(text::testkit::engine());

    void SetUp() override {
        ASSERT_TRUE(scene.window.isReady()) << scene.window.error();
        scene.skyframe->stage().setColor(0xFFFFFF);
        text::TextFormat format;
        format.size = 20;
        format.color = 0x0000C0;
        label->setFormat(format);
        label->setText("Hello");
        label->setPosition(4, 4);
        scene.skyframe->stage().addChild(label);
    }
    void resetRenderer(Uint32 type) {
        SDL_Event event{};
        event.type = type;
        ASSERT_TRUE(scene.skyframe->handleEvent(event));
    }
};

bool samePixels(const native::BitmapData& a, const native::BitmapData& b) {
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            if (a.getPixel32(x, y) != b.getPixel32(x, y)) {
                return false;
            }
        }
    }
    return true;
}

TEST_F(LabelFixture, DrawsItsTextureOnceWhenFirstPainted) {
    EXPECT_EQ(label->texture(), nullptr) << "nothing is drawn before it is painted";
    scene.frame();
    const gpu::TexturePtr drawn = label->texture();
    ASSERT_NE(drawn, nullptr);
    const uint64_t generation = drawn->generation();
    scene.frame();
    EXPECT_EQ(label->texture(), drawn);
    EXPECT_EQ(drawn->generation(), generation);
}

// The same text, format and box again change nothing: no layout, no drawing, no new texture.
TEST_F(LabelFixture, SettingTheSameTextOrFormatAgainDrawsNothingNew) {
    scene.frame();
    const gpu::TexturePtr drawn = label->texture();
    ASSERT_NE(drawn, nullptr);
    const uint64_t generation = drawn->generation();
    const text::TextFormat format = label->format();
    label->setText("Hello");
    label->setFormat(format);
    label->setAutoSize(true);
    label->setWordWrap(false);
    scene.frame();
    EXPECT_EQ(label->texture(), drawn);
    EXPECT_EQ(drawn->generation(), generation);
    EXPECT_FALSE(drawn->isReleased());
}

// Each change of what the label shows draws it anew, once however many changes came before
// the frame, and releases the texture it drew before.
TEST_F(LabelFixture, AChangeDrawsOnceAtTheNextFrameAndReleasesTheOldTexture) {
    scene.frame();
    const gpu::TexturePtr first = label->texture();
    const double width = label->boxWidth();
    label->setText("Hello there");
    text::TextFormat format = label->format();
    format.color = 0xC00000;
    label->setFormat(format);
    EXPECT_GT(label->boxWidth(), width) << "measured at once";
    EXPECT_EQ(label->texture(), first) << "drawn at the next frame, not at each change";
    scene.frame();
    const gpu::TexturePtr second = label->texture();
    ASSERT_NE(second, nullptr);
    EXPECT_NE(second, first);
    EXPECT_TRUE(first->isReleased());

    label->setHtmlText("Hello there"); // the same words read as HTML are a change of source
    scene.frame();
    EXPECT_NE(label->texture(), second);
    EXPECT_TRUE(second->isReleased());
}

// After a lost renderer the texture is made again from the bitmap the text was drawn into: the
// same handle, a new SDL texture, the same picture, and the text is not drawn again.
TEST_F(LabelFixture, ComesBackAfterALostRendererWithoutBeingDrawnAgain) {
    auto group = std::make_shared<gpu::Sprite>();
    auto inFlattened = std::make_shared<TextLabel>(text::testkit::engine());
    inFlattened->setText("Flat");
    group->addChild(inFlattened);
    group->setPosition(90, 4);
    group->flatten();
    scene.skyframe->stage().addChild(group);
    const auto before = scene.frame();
    for (Uint32 type : {Uint32(SDL_RENDER_TARGETS_RESET), Uint32(SDL_RENDER_DEVICE_RESET)}) {
        SCOPED_TRACE(type);
        const gpu::TexturePtr drawn = label->texture();
        const uint64_t generation = drawn->generation();
        SDL_Texture* sdl = drawn->sdlTexture();
        resetRenderer(type);
        EXPECT_EQ(label->texture(), drawn);
        EXPECT_NE(drawn->sdlTexture(), sdl);
        EXPECT_EQ(drawn->generation(), generation + 1) << "made again once, not drawn anew";
        const auto after = scene.frame();
        EXPECT_EQ(label->texture(), drawn);
        EXPECT_TRUE(samePixels(*before, *after));
    }
}

TEST_F(LabelFixture, ReleasesItsTextureWhenItGoes) {
    scene.frame();
    const gpu::TexturePtr drawn = label->texture();
    ASSERT_NE(drawn, nullptr);
    label->removeFromParent();
    label.reset();
    EXPECT_TRUE(drawn->isReleased());
}

TEST_F(LabelFixture, AnEmptyTextHasNoTextureAndDrawsNothing) {
    scene.frame();
    const gpu::TexturePtr drawn = label->texture();
    label->setText("");
    const auto frame = scene.frame();
    EXPECT_EQ(label->texture(), nullptr);
    EXPECT_TRUE(drawn->isReleased());
    EXPECT_TRUE(label->status().isOk());
    EXPECT_EQ(frame->getColorBoundsRect(0xFFFFFF, 0xFFFFFF, false), native::IntRect{});
}

// Malformed HTML still shows, as the text it is, and says why.
TEST_F(LabelFixture, ShowsMalformedHtmlAsPlainTextWithTheReason) {
    label->setHtmlText("<b Hi");
    EXPECT_EQ(label->layout().text(), "<b Hi");
    EXPECT_FALSE(label->status().isOk());
    scene.frame();
    EXPECT_NE(label->texture(), nullptr);
}

// The box as TextField measures it: auto-size follows the text (its width too when lines do
// not wrap); a fixed box keeps its size; the bounds take in the whole box.
TEST(TextLabel, MeasuresItsBoxAsSetOrFromItsText) {
    const text::TextEngine& engine = text::testkit::engine();
    text::TextFormat format;
    format.size = 20;
    const char* words = "one two three four five six seven";
    const double oneLine = engine.layoutText(words, format).height();
    const double unwrapped = engine.layoutText(words, format).width();
    struct Case {
        const char* name;
        bool autoSize;
        bool wordWrap;
        double boxWidth;
        double width; // 0: the text's own width
        bool isTallerThanOneLine;
    };
    const Case cases[] = {
        {"auto-sized on one line", true, false, 80, 0, false},
        {"auto-sized and wrapped", true, true, 80, 80, true},
        {"a fixed box", false, true, 80, 80, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TextLabel label(engine);
        label.setFormat(format);
        label.setText(words);
        label.setAutoSize(c.autoSize);
        label.setWordWrap(c.wordWrap);
        label.setBoxWidth(c.boxWidth);
        label.setBoxHeight(30);
        EXPECT_NEAR(label.boxWidth(), c.width > 0 ? c.width : unwrapped, 1e-9);
        if (c.autoSize) {
            EXPECT_EQ(label.boxHeight() > oneLine * 1.5, c.isTallerThanOneLine);
        } else {
            EXPECT_EQ(label.boxHeight(), 30);
        }
        EXPECT_GE(label.width(), label.boxWidth());
    }
}

TEST(TextLabel, IsInitialisedOnceWhenFirstAddedToAStage) {
    auto stage = std::make_shared<gpu::Stage>(100, 100);
    auto holder = std::make_shared<gpu::Sprite>();
    auto label = std::make_shared<TextLabel>(text::testkit::engine());
    int initialised = 0;
    label->onInitialize().add(signals::ListenerKey(&initialised, 0), [&] { ++initialised; });
    holder->addChild(label);
    EXPECT_FALSE(label->isInitialized()) << "a parent off the stage is not enough";
    stage->addChild(holder);
    EXPECT_TRUE(label->isInitialized());
    holder->removeFromParent();
    stage->addChild(holder);
    EXPECT_EQ(initialised, 1);
}

} // namespace
} // namespace gputext
