/*
 * Loads a tiny PNG through StraightImageLoader and checks the bitmap it delivers: when smoothing
 * is on, that the pixels survive the loader, and that content of another kind is refused. A loader
 * is given a frame signal, and loadOnce() listens, starts the load and dispatches that signal once
 * to bring the result out.
 */
#include "framework/loaders/StraightImageLoader.h"

#include "platform/native/Shape.h"
#include "tests/support/ScratchFolder.h"

#include <gtest/gtest.h>

namespace framework {
namespace {

// One small PNG in a scratch folder of its own.
class PictureFile {
public:
    // Transparent but for one green pixel at (1, 1), which a later test looks for. EXPECT is used
    // because gtest's ASSERT macros return from the function and cannot stand in a constructor.
    PictureFile() {
        auto picture = native::BitmapData::create(2, 2, true, 0);
        picture->setPixel32(1, 1, 0xFF00FF00);
        EXPECT_TRUE(image::writePngFile(*picture, path()).isOk());
    }
    std::string path() const { return _folder.file("art.png"); }

private:
    ::testkit::ScratchFolder _folder;
};

// Lets a test hand the loader content that did not come from the decoder.
class ExposedLoader : public StraightImageLoader {
public:
    using StraightImageLoader::StraightImageLoader;
    using StraightImageLoader::takeContent;
};

// The listener is added before load() so that the completion cannot be missed. The result stays
// null if one dispatch was not enough, which callers check.
std::shared_ptr<native::Bitmap> loadOnce(StraightImageLoader& loader, signals::Signal<>& frames) {
    std::shared_ptr<native::Bitmap> result;
    loader.onComplete().add(signals::ListenerKey(&result, 0),
                            [&](std::shared_ptr<native::Bitmap> b) { result = std::move(b); });
    loader.load();
    frames.dispatch();
    return result;
}

TEST(StraightImageLoader, SmoothsOnlyWhenTheParameterIsTheBooleanTrue) {
    PictureFile file;
    struct Case {
        const char* what;
        std::optional<image::ParamValue> smoothing;
        bool expected;
    };
    // The text case is spelled as std::string because a bare literal is a pointer, and pointers
    // convert to bool.
    const Case cases[] = {{"true", true, true},
                          {"false", false, false},
                          {"the text true", std::string("true"), false},
                          {"the number 1", 1.0, false},
                          {"no parameter", std::nullopt, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        image::ImageRequest request{file.path(), {}};
        // Without a value the key is left out altogether, which differs from passing false.
        if (c.smoothing.has_value()) {
            request.params.emplace("SMOOTHING", *c.smoothing);
        }
        signals::Signal<> frames;
        StraightImageLoader loader(request, frames);
        const auto bitmap = loadOnce(loader, frames);
        ASSERT_NE(bitmap, nullptr);
        EXPECT_EQ(bitmap->smoothing(), c.expected);
    }
}

TEST(StraightImageLoader, HandsOutTheDecodedBitmapThatOutlivesTheLoader) {
    PictureFile file;
    signals::Signal<> frames;
    auto loader = std::make_unique<StraightImageLoader>(
        image::ImageRequest{file.path(), {{"SMOOTHING", true}}}, frames, "art");
    const auto bitmap = loadOnce(*loader, frames);
    ASSERT_NE(bitmap, nullptr);
    EXPECT_EQ(bitmap, loader->content());
    loader->destroy();
    // A second destroy() must do no harm, and neither call may dispose the pixels already given
    // out.
    loader->destroy();
    loader.reset();
    ASSERT_NE(bitmap->bitmapData(), nullptr);
    EXPECT_FALSE(bitmap->bitmapData()->isDisposed());
    EXPECT_EQ(bitmap->bitmapData()->getPixel32(1, 1), 0xFF00FF00u);
}

TEST(StraightImageLoader, RefusesContentThatIsNotABitmap) {
    signals::Signal<> frames;
    // load() is not called here, so the file need not exist; the content goes straight to
    // takeContent().
    ExposedLoader loader({"unused.png", {}}, frames);
    const auto failure = loader.takeContent(std::make_shared<native::Shape>());
    ASSERT_FALSE(failure.isOk());
    EXPECT_EQ(failure.error().message(), "The loaded content is not a bitmap.");
    // Refused content is not kept.
    EXPECT_EQ(loader.content(), nullptr);
}

} // namespace
} // namespace framework
