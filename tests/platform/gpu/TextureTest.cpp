// Textures held by handle: released, filled again, restored after a lost renderer.

#include "SceneFixture.h"

#include "platform/gpu/Image.h"
#include "platform/gpu/Quad.h"
#include "platform/gpu/Sprite.h"
#include "platform/native/Sprite.h"
#include "platform/native/Stage.h"
#include "tests/platform/base/RecordingSink.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <utility>
#include <vector>

namespace gpu {
namespace {

using testkit::solidBitmap;

uint32_t rgbAt(const native::BitmapData& frame, int x, int y) {
    return frame.getPixel32(x, y) & 0xFFFFFF;
}

struct TextureFixture : ::testing::Test {
    testkit::Scene scene{32, 16};
    void SetUp() override {
        ASSERT_TRUE(scene.window.isReady()) << scene.window.error();
        scene.skyframe->stage().setColor(0x000000);
    }
    RenderDevice& device() { return scene.skyframe->device(); }
    Stage& stage() { return scene.skyframe->stage(); }
    // The page drawn twice: a plain image at the left, a flattened sprite's image at the right.
    std::pair<std::shared_ptr<Image>, std::shared_ptr<Sprite>>
    showPageDirectlyAndThroughACache(const TexturePtr& page) {
        auto left = std::make_shared<Image>(page);
        stage().addChild(left);
        auto group = std::make_shared<Sprite>();
        group->addChild(std::make_shared<Image>(page));
        group->setX(16);
        group->flatten();
        stage().addChild(group);
        return {left, group};
    }
};

// One view built once: a plain image at the left, a flattened sprite holding an image of the
// same page at the right. Unloading the page blanks both; loading it again (new pixels in the
// same handle) shows both again.
TEST_F(TextureFixture, AViewBuiltOnceFollowsItsPageThroughUnloadAndReload) {
    const TexturePtr page = device().createTexture(*solidBitmap(8, 8, 0xFFFF0000)).valueOr(nullptr);
    ASSERT_NE(page, nullptr);
    showPageDirectlyAndThroughACache(page);
    auto frame = scene.frame();
    EXPECT_EQ(rgbAt(*frame, 4, 4), 0xFF0000u);
    EXPECT_EQ(rgbAt(*frame, 20, 4), 0xFF0000u);

    page->release();
    EXPECT_TRUE(page->isReleased());
    frame = scene.frame();
    EXPECT_EQ(rgbAt(*frame, 4, 4), 0x000000u);
    EXPECT_EQ(rgbAt(*frame, 20, 4), 0x000000u);

    ASSERT_TRUE(device().reload(*page, *solidBitmap(8, 8, 0xFF00FF00), 1.0).isOk());
    frame = scene.frame();
    EXPECT_EQ(rgbAt(*frame, 4, 4), 0x00FF00u);
    EXPECT_EQ(rgbAt(*frame, 20, 4), 0x00FF00u);
}

// The painter tells of every draw asked of a released page, through a cache as well as
// directly, and of no other: not of a live page, nor of a released one that is hidden.
TEST_F(TextureFixture, TellsOfEachDrawOfAReleasedTextureAndOfNoOther) {
    const TexturePtr page = device().createTexture(*solidBitmap(8, 8, 0xFFFF0000)).valueOr(nullptr);
    ASSERT_NE(page, nullptr);
    std::vector<const Texture*> drawn;
    scene.skyframe->painter().onReleasedTextureDrawn().add(
        signals::ListenerKey(this, 0), [&](const Texture& texture) { drawn.push_back(&texture); });
    const auto [left, group] = showPageDirectlyAndThroughACache(page);
    scene.frame();
    EXPECT_TRUE(drawn.empty());

    page->release();
    scene.frame();
    EXPECT_EQ(drawn, (std::vector<const Texture*>{page.get(), page.get()}));

    drawn.clear();
    left->setVisible(false);
    group->setVisible(false);
    scene.frame();
    EXPECT_TRUE(drawn.empty()) << "hidden views draw nothing";

    left->setVisible(true);
    ASSERT_TRUE(device().reload(*page, *solidBitmap(8, 8, 0xFF00FF00), 1.0).isOk());
    scene.frame();
    EXPECT_TRUE(drawn.empty());
}

// Both reset events make every live texture again from its own copy (the bitmap it came from
// is long gone), then report the stage's context; the native overlay is drawn again whole.
TEST_F(TextureFixture, RestoresEveryTextureFromItsOwnCopyAfterALostRenderer) {
    for (Uint32 type : {Uint32(SDL_RENDER_TARGETS_RESET), Uint32(SDL_RENDER_DEVICE_RESET)}) {
        SCOPED_TRACE(type);
        stage().removeChildren();
        scene.skyframe->nativeOverlay().stage().removeChildren();
        auto bitmap = solidBitmap(8, 8, 0xFF0000FF);
        const TexturePtr texture = device().createTexture(*bitmap).valueOr(nullptr);
        bitmap->dispose();
        const TexturePtr solid = device().createSolidTexture(8, 8, 0xFFFFFF00).valueOr(nullptr);
        stage().addChild(std::make_shared<Image>(texture));
        auto yellow = std::make_shared<Image>(solid);
        yellow->setX(8);
        stage().addChild(yellow);
        auto square = std::make_shared<native::Sprite>();
        square->graphics().beginFill(0x00FF00);
        square->graphics().drawRect(24, 0, 8, 8);
        scene.skyframe->nativeOverlay().stage().addChild(square);
        scene.frame();

        std::vector<std::string> log;
        texture->onRestored().add(signals::ListenerKey(&log, 0),
                                  [&](Texture&) { log.push_back("texture"); });
        stage().onContextCreated().add(signals::ListenerKey(&log, 1),
                                       [&] { log.push_back("stage"); });
        SDL_Texture* before = texture->sdlTexture();
        SDL_Event event{};
        event.type = type;
        EXPECT_TRUE(scene.skyframe->handleEvent(event));
        EXPECT_EQ(log, (std::vector<std::string>{"texture", "stage"}));
        EXPECT_NE(texture->sdlTexture(), before);

        const auto frame = scene.frame();
        EXPECT_EQ(rgbAt(*frame, 4, 4), 0x0000FFu);
        EXPECT_EQ(rgbAt(*frame, 12, 4), 0xFFFF00u);
        EXPECT_EQ(rgbAt(*frame, 28, 4), 0x00FF00u);
        stage().onContextCreated().remove(signals::ListenerKey(&log, 1));
    }
}

// Textures built in code: a bitmap its maker keeps (the art background's picture) is shared,
// not copied, and lives as long as the texture; a 2 x 2 colour stretched over a view comes back
// from its colour. Both come back after a lost renderer with the pixels they had.
TEST_F(TextureFixture, MakesTexturesFromAKeptBitmapOrAColourAgainAfterALostRenderer) {
    auto picture = solidBitmap(8, 8, 0xFF0000FF);
    picture->fillRect({0, 0, 4, 8}, 0xFFFF0000);
    std::weak_ptr<native::BitmapData> weakPicture = picture;
    TexturePtr kept = device().createTextureKeeping(picture).valueOr(nullptr);
    ASSERT_NE(kept, nullptr);
    const TexturePtr colour = device().createSolidTexture(2, 2, 0xFF00FF00).valueOr(nullptr);
    ASSERT_NE(colour, nullptr);
    stage().addChild(std::make_shared<Image>(kept));
    auto band = std::make_shared<Image>(colour);
    band->setPosition(8, 0);
    band->setWidth(24);
    band->setHeight(16);
    stage().addChild(band);
    picture.reset();
    EXPECT_FALSE(weakPicture.expired()) << "the texture shares its bitmap";

    SDL_Texture* before = kept->sdlTexture();
    SDL_Event event{};
    event.type = SDL_RENDER_DEVICE_RESET;
    ASSERT_TRUE(scene.skyframe->handleEvent(event));
    EXPECT_NE(kept->sdlTexture(), before);
    const auto frame = scene.frame();
    EXPECT_EQ(rgbAt(*frame, 1, 4), 0xFF0000u);
    EXPECT_EQ(rgbAt(*frame, 6, 4), 0x0000FFu);
    EXPECT_EQ(rgbAt(*frame, 9, 1), 0x00FF00u);
    EXPECT_EQ(rgbAt(*frame, 30, 14), 0x00FF00u);

    kept->release();
    EXPECT_TRUE(weakPicture.expired()) << "a released texture lets its bitmap go";
}

// The maker released the bitmap it kept while the texture lived: nothing is left to make the
// texture from, so the lost renderer leaves it released and says why, and the rest come back.
TEST_F(TextureFixture, LeavesATextureWhoseKeptBitmapWasReleasedReleasedAfterALostRenderer) {
    auto picture = solidBitmap(8, 8, 0xFF0000FF);
    const TexturePtr kept = device().createTextureKeeping(picture).valueOr(nullptr);
    const TexturePtr colour = device().createSolidTexture(2, 2, 0xFFFFFF00).valueOr(nullptr);
    ASSERT_NE(kept, nullptr);
    ASSERT_NE(colour, nullptr);
    stage().addChild(std::make_shared<Image>(kept));
    auto yellow = std::make_shared<Image>(colour);
    yellow->setPosition(16, 0);
    stage().addChild(yellow);
    scene.frame();
    picture->dispose();

    int restored = 0;
    kept->onRestored().add(signals::ListenerKey(&restored, 0), [&](Texture&) { ++restored; });
    const uint64_t generation = kept->generation();
    platform::testkit::RecordingSink sink;
    SDL_Event event{};
    event.type = SDL_RENDER_TARGETS_RESET;
    ASSERT_TRUE(scene.skyframe->handleEvent(event));
    EXPECT_TRUE(kept->isReleased());
    EXPECT_GT(kept->generation(), generation);
    EXPECT_EQ(restored, 0);
    EXPECT_EQ(sink.messages, std::vector<std::string>{"texture source bitmap is released"});
    const auto frame = scene.frame();
    EXPECT_EQ(rgbAt(*frame, 4, 4), 0x000000u);
    EXPECT_EQ(rgbAt(*frame, 17, 1), 0xFFFF00u);
}

// A texture with a pixel source keeps no copy: after a lost renderer it asks the source again
// and shows what the source gives now. A failing source, or one that gives another size, leaves
// its texture released with one report each, and the rest come back.
TEST_F(TextureFixture, MakesATextureFromItsPixelSourceAgainAfterALostRenderer) {
    std::shared_ptr<const native::BitmapData> next = solidBitmap(8, 8, 0xFF00FF00);
    int asked = 0;
    const PixelSource source =
        [&]() -> platform::Expected<std::shared_ptr<const native::BitmapData>> {
        ++asked;
        if (next == nullptr) {
            return platform::Error("the file is gone");
        }
        return next;
    };
    const TexturePtr page =
        device().createTextureWithSource(*solidBitmap(8, 8, 0xFFFF0000), source).valueOr(nullptr);
    ASSERT_NE(page, nullptr);
    const TexturePtr resized =
        device().createTextureWithSource(*solidBitmap(4, 4, 0xFFFF0000), source).valueOr(nullptr);
    ASSERT_NE(resized, nullptr);
    const TexturePtr colour = device().createSolidTexture(2, 2, 0xFFFFFF00).valueOr(nullptr);
    stage().addChild(std::make_shared<Image>(page));
    auto yellow = std::make_shared<Image>(colour);
    yellow->setPosition(16, 0);
    stage().addChild(yellow);
    EXPECT_EQ(rgbAt(*scene.frame(), 4, 4), 0xFF0000u);
    EXPECT_EQ(asked, 0) << "the first upload takes the bitmap handed in";

    platform::testkit::RecordingSink sink;
    SDL_Event event{};
    event.type = SDL_RENDER_DEVICE_RESET;
    ASSERT_TRUE(scene.skyframe->handleEvent(event));
    EXPECT_EQ(asked, 2);
    EXPECT_FALSE(page->isReleased());
    EXPECT_TRUE(resized->isReleased());
    EXPECT_EQ(sink.messages,
              std::vector<std::string>{"texture source gives 8x8 pixels, not the texture's 4x4"});
    auto frame = scene.frame();
    EXPECT_EQ(rgbAt(*frame, 4, 4), 0x00FF00u);
    EXPECT_EQ(rgbAt(*frame, 17, 1), 0xFFFF00u);

    next = nullptr;
    sink.messages.clear();
    ASSERT_TRUE(scene.skyframe->handleEvent(event));
    EXPECT_TRUE(page->isReleased());
    EXPECT_EQ(sink.messages, std::vector<std::string>{"the file is gone"});
    frame = scene.frame();
    EXPECT_EQ(rgbAt(*frame, 4, 4), 0x000000u);
    EXPECT_EQ(rgbAt(*frame, 17, 1), 0xFFFF00u);

    // Filled again with a source of its own, the handle keeps no copy either.
    next = solidBitmap(8, 8, 0xFF0000FF);
    ASSERT_TRUE(device().reload(*page, *solidBitmap(8, 8, 0xFFFF0000), 1.0, source).isOk());
    EXPECT_EQ(rgbAt(*scene.frame(), 4, 4), 0xFF0000u);
    ASSERT_TRUE(scene.skyframe->handleEvent(event));
    EXPECT_EQ(rgbAt(*scene.frame(), 4, 4), 0x0000FFu);
}

// A picture taller than one band of the upload comes up whole, its last short band too, from
// its pixels as from a solid colour.
TEST_F(TextureFixture, UploadsAPictureOfManyBandsWhole) {
    auto picture = solidBitmap(1024, 81, 0xFFFF0000);
    picture->fillRect({0, 64, 1024, 17}, 0xFF0000FF);
    const TexturePtr texture = device().createTexture(*picture).valueOr(nullptr);
    const TexturePtr solid = device().createSolidTexture(1024, 81, 0xFF00FF00).valueOr(nullptr);
    ASSERT_NE(texture, nullptr);
    ASSERT_NE(solid, nullptr);
    auto top = std::make_shared<Image>(texture);
    top->setY(-60);
    stage().addChild(top);
    auto frame = scene.frame();
    EXPECT_EQ(rgbAt(*frame, 4, 3), 0xFF0000u);
    EXPECT_EQ(rgbAt(*frame, 4, 4), 0x0000FFu);

    stage().removeChildren();
    auto end = std::make_shared<Image>(texture);
    end->setPosition(8, -72);
    stage().addChild(end);
    auto bottom = std::make_shared<Image>(solid);
    bottom->setPosition(16, -72);
    stage().addChild(bottom);
    frame = scene.frame();
    EXPECT_EQ(rgbAt(*frame, 12, 8), 0x0000FFu);
    EXPECT_EQ(rgbAt(*frame, 12, 9), 0x000000u);
    EXPECT_EQ(rgbAt(*frame, 20, 8), 0x00FF00u);
    EXPECT_EQ(rgbAt(*frame, 20, 9), 0x000000u);
}

TEST_F(TextureFixture, IgnoresResetsWhenLostContextHandlingIsOff) {
    scene.skyframe->setHandlesLostContext(false);
    const TexturePtr texture = device().createSolidTexture(4, 4, 0xFFFFFFFF).valueOr(nullptr);
    SDL_Texture* before = texture->sdlTexture();
    SDL_Event event{};
    event.type = SDL_RENDER_DEVICE_RESET;
    EXPECT_FALSE(scene.skyframe->handleEvent(event));
    EXPECT_EQ(texture->sdlTexture(), before);
}

TEST_F(TextureFixture, RefusesBadSourcesWithAReason) {
    auto disposed = solidBitmap(4, 4, 0xFFFFFFFF);
    disposed->dispose();
    const int tooBig = device().maxTextureSize() + 1;
    struct Case {
        const char* what;
        std::function<TextureResult()> make;
    };
    const std::array<Case, 6> cases{{
        {"a released bitmap", [&] { return device().createTexture(*disposed); }},
        {"a released bitmap to keep", [&] { return device().createTextureKeeping(disposed); }},
        {"no bitmap to keep", [&] { return device().createTextureKeeping(nullptr); }},
        {"an empty size", [&] { return device().createSolidTexture(0, 4, 0xFFFFFFFF); }},
        {"a side over the limit",
         [&] { return device().createSolidTexture(tooBig, 1, 0xFFFFFFFF); }},
        {"too few pixels", [&] { return device().createTexture(std::vector<uint32_t>(3), 2, 2); }},
    }};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const TextureResult made = c.make();
        ASSERT_FALSE(made.isOk());
        EXPECT_FALSE(made.error().message().empty());
    }
}

TEST_F(TextureFixture, SizesAreInUnitsOfTheTexturesScale) {
    const TexturePtr page = device().createSolidTexture(64, 32, 0xFFFFFFFF, 2.0).valueOr(nullptr);
    const SubTexture region(page, {8, 8, 16, 8});
    EXPECT_DOUBLE_EQ(page->unitWidth(), 32);
    EXPECT_DOUBLE_EQ(region.width(), 8);
    EXPECT_DOUBLE_EQ(Image(region).height(), 4);
    // A region reaching past the page is cut to it.
    EXPECT_EQ(SubTexture(page, {60, 0, 16, 16}).region(), (IntRect{60, 0, 4, 16}));
}

TEST(Atlas, CutsNamedRegionsAndListsSequencesInOrder) {
    testkit::Scene scene(8, 8);
    ASSERT_TRUE(scene.window.isReady()) << scene.window.error();
    const TexturePtr page =
        scene.skyframe->device().createSolidTexture(64, 64, 0xFFFFFFFF).valueOr(nullptr);
    const Atlas atlas(page, {{"walk0002", {16, 0, 16, 16}},
                             {"walk0001", {0, 0, 16, 16}},
                             {"wall", {32, 0, 8, 8}},
                             {"outside", {60, 60, 8, 8}},
                             {"empty", {0, 0, 0, 5}}});
    EXPECT_EQ(atlas.names("walk"), (std::vector<std::string>{"walk0001", "walk0002"}));
    EXPECT_EQ(atlas.getTextures("walk").at(1).region(), (IntRect{16, 0, 16, 16}));
    EXPECT_EQ(atlas.rejected(), (std::vector<std::string>{"outside", "empty"}));
    EXPECT_FALSE(atlas.getTexture("outside").has_value());
    EXPECT_EQ(atlas.getTexture("wall")->page(), page);
}

} // namespace
} // namespace gpu
