/*
 * Checks how a launch image is chosen from the platform and screen size, and how an app root then
 * puts it on screen. The first test feeds a table of devices straight to chooseLaunchImage. The
 * fixture tests put a file into a scratch folder, launch a root that shows its launch image, and
 * inspect the root's view and log. The file must be written before launch(), because the splash is
 * expected as soon as launch() returns.
 */
#include "framework/skyframe/LaunchImage.h"

#include "platform/runtime/File.h"
#include "tests/framework/skyframe/RootFixture.h"
#include "tests/support/ScratchFolder.h"

#include "framework/skyframe/StartupCommand.h"
#include "framework/skyframe/StartupCompleteCommand.h"
#include "platform/image/ImageCodec.h"
#include "platform/native/Bitmap.h"
#include "platform/native/Sprite.h"

#include <gtest/gtest.h>

#include <fstream>
#include <optional>

namespace framework {
namespace {

TEST(LaunchImage, IsChosenByPlatformAndScreenWidth) {
    struct Case {
        const char* platform;
        double width;
        double height;
        std::optional<LaunchImage> expected;
    };
    // Width decides on AND: 1440 takes the large image and 1439 the plain one, 720 the plain one
    // and 719 the small one. The 800 x 1280 row shows that the longer side does not count. A turn
    // of -90 swings an image above its origin, so the y beside it brings it back down. An IOS
    // width outside the known ones, such as 1334, gives no image.
    const Case cases[] = {
        {"IOS", 2048, 1536, LaunchImage{"Default-LandscapeLeft@2x.png", 0, 0, false}},
        {"IOS", 1024, 768, LaunchImage{"Default-Landscape.png", 0, 0, false}},
        {"IOS", 1136, 640, LaunchImage{"Default-568h@2x.png", -90, 640, false}},
        {"IOS", 960, 640, LaunchImage{"Default@2x.png", -90, 640, false}},
        {"IOS", 480, 320, LaunchImage{"Default.png", -90, 320, false}},
        {"IOS", 1334, 750, std::nullopt},
        {"AND", 1440, 900, LaunchImage{"Default-LandscapeLeft@2x.png", 0, 0, true}},
        {"AND", 1439, 900, LaunchImage{"Default-Landscape.png", 0, 0, true}},
        {"AND", 800, 1280, LaunchImage{"Default-Landscape.png", 0, 0, true}},
        {"AND", 720, 480, LaunchImage{"Default-Landscape.png", 0, 0, true}},
        {"AND", 719, 480, LaunchImage{"Default.png", -90, 320, true}},
    };
    native::Stage stage(64, 48);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.platform) + " " + std::to_string(int(c.width)));
        const runtime::Capabilities facts =
            testkit::mobileCapabilities(c.platform, c.width, c.height);
        // The lambda holds its own copy of the facts, so the device does not depend on the loop's
        // local.
        Device device([facts] { return facts; });
        device.init(stage);
        EXPECT_EQ(chooseLaunchImage(device), c.expected);
    }
}

class NoConfig : public inject::Configuration {
public:
    void configure(inject::Context&) override {}
};

class NoBoot : public StartupCommand {
public:
    using StartupCommand::StartupCommand;
};

class NoPostBoot : public StartupCompleteCommand {
public:
    using StartupCompleteCommand::StartupCompleteCommand;
};

// An app root that shows its launch image, as an app's does.
class SplashRoot : public SkyframeAppRoot {
public:
    using SkyframeAppRoot::SkyframeAppRoot;

protected:
    void initSplash() override { showLaunchImage(); }
};

class LaunchImageTest : public testkit::RootFixture {
protected:
    // The scratch folder serves as the application folder, so the root finds what a test wrote
    // there beforehand.
    std::unique_ptr<SkyframeAppRoot> launch() {
        return SkyframeAppRoot::launch<SplashRoot>(
            appRuntime(runtime::File(folder.root())),
            onDevice(AppClasses::of<NoConfig, NoBoot, NoPostBoot>(),
                     testkit::desktopCapabilities()));
    }

    // A 4 x 2 PNG under `name` in the application folder.
    void writeImage(const std::string& name) {
        // The sides differ on purpose: a square image would not show whether width and height were
        // swapped when stretching.
        auto bitmap = native::BitmapData::create(4, 2, false, 0xFF336699);
        const image::EncodeResult png = image::encodePng(*bitmap);
        // A failed assertion leaves only this helper, not the test that called it.
        ASSERT_TRUE(png.isOk()) << png.error().message();
        // The temporary stream closes at the end of the statement, so the bytes are on disk before
        // a root is launched.
        std::ofstream(folder.at(name), std::ios::binary)
            .write(reinterpret_cast<const char*>(png.value().data()),
                   std::streamsize(png.value().size()));
    }

    ::testkit::ScratchFolder folder;
};

// The desktop's screen is its stage, 64 wide: the small, turned image, stretched so that it
// covers the screen (its own width along the screen's height).
TEST_F(LaunchImageTest, ShowsTheImageThatFitsTheScreenBeneathEverything) {
    writeImage("Default.png");
    auto root = launch();
    native::Bitmap* splash = root->splashOrNull();
    ASSERT_NE(splash, nullptr);
    EXPECT_EQ(root->view().getChildAt(0).get(), splash);
    EXPECT_EQ(splash->rotation(), -90);
    EXPECT_EQ(splash->y(), 320);
    // Turned by -90, the image's width runs along the screen's height: 48 / 4 = 12 and 64 / 2 =
    // 32. Unturned it would be 16 and 24.
    EXPECT_DOUBLE_EQ(splash->scaleX(), testkit::STAGE_HEIGHT / 4.0);
    EXPECT_DOUBLE_EQ(splash->scaleY(), testkit::STAGE_WIDTH / 2.0);

    // Held weakly, so that the test itself does not keep the pixels alive and can see
    // removeSplash() free them.
    std::weak_ptr<native::BitmapData> pixels = splash->bitmapData();
    root->removeSplash();
    EXPECT_EQ(root->splashOrNull(), nullptr);
    EXPECT_EQ(root->view().numChildren(), 0);
    EXPECT_TRUE(pixels.expired());
    // Removing a splash that is already gone does nothing.
    root->removeSplash();
    EXPECT_EQ(root->view().numChildren(), 0);
}

TEST_F(LaunchImageTest, SkipsAMissingOrBrokenFileWithOneLine) {
    struct Case {
        const char* name;
        const char* contents;
        const char* level;
    };
    // The missing case has to come first, since the folder is shared and the broken file stays in
    // it.
    const Case cases[] = {
        {"missing", nullptr, "INFO"},
        {"broken", "not an image", "WARNING"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.contents != nullptr) {
            folder.write("Default.png", c.contents);
        }
        // Both launches write to the same log; without clearing, the second would also count the
        // first one's line.
        logs.clear();
        auto root = launch();
        EXPECT_EQ(root->splashOrNull(), nullptr);
        EXPECT_EQ(root->view().numChildren(), 0);
        EXPECT_EQ(logs.countContaining("Launch image"), 1);
        EXPECT_EQ(logs.count("WARNING"), std::string(c.level) == "WARNING" ? 1 : 0);
    }
}

} // namespace
} // namespace framework
